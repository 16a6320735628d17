#pragma once

#include "platform/tween/ColorTracks.h"
#include "platform/tween/Tween.h"

#include <concepts>

namespace quarrow::inline platform {

/// Describes a tween of a T in one expression. The tween is already on its clock and takes its first step with the next
/// frame; the builder converts to a Ref for keeping it or for putting it into a timeline.
template <class T>
class TweenBuilder {
public:
    TweenBuilder(AnimationClock& clock, T* target)
        : _tween(make<Tween>(clock, const_cast<Object*>(detail::objectBehind(target)))) {}

    /// From the value that the property has when the tween starts.
    template <class Base, class Value>
    TweenBuilder& to(Property<Base, Value> property, std::type_identity_t<Value> end) {
        return add(property, {.accessor = nullptr, .end = detail::tweenNumber(end)});
    }

    /// By that much from where it stands when the tween starts.
    template <class Base, class Value>
    TweenBuilder& by(Property<Base, Value> property, std::type_identity_t<Value> amount) {
        return add(property, {.accessor = nullptr, .end = detail::tweenNumber(amount), .relative = true});
    }

    /// Sets the property at once, and leads it back to the value that it had.
    template <class Base, class Value>
    TweenBuilder& from(Property<Base, Value> property, std::type_identity_t<Value> start) {
        return addFrom(property, detail::tweenNumber(start), std::nullopt);
    }

    /// Sets the property at once, and leads it to the end value.
    template <class Base, class Value>
    TweenBuilder& fromTo(Property<Base, Value> property, std::type_identity_t<Value> start,
                         std::type_identity_t<Value> end) {
        return addFrom(property, detail::tweenNumber(start), detail::tweenNumber(end));
    }

    TweenBuilder& moveTo(Point end) { return to(prop::x, end.x).to(prop::y, end.y); }

    /// Moves along a quadratic Bezier curve.
    TweenBuilder& curveTo(Point control, Point end) {
        add(prop::x, {.accessor = nullptr, .end = end.x, .control = control.x});
        return add(prop::y, {.accessor = nullptr, .end = end.y, .control = control.y});
    }

    TweenBuilder& colorTransform(const ColorTransform& end) {
        addColorTransformTracks(displayTween(), end);
        return *this;
    }

    /// Covers the object with a 0xRRGGBB colour; an amount below 1 lets its own colours show through.
    TweenBuilder& tint(std::uint32_t color, double amount = 1) {
        addTintTracks(displayTween(), color, amount);
        return *this;
    }
    TweenBuilder& removeTint() { return tint(0, 0); }

    /// Grows a glow filter from nothing, or changes the one that the object has. At strength 0 the filter is removed.
    TweenBuilder& glow(const GlowLook& end) {
        addGlowTracks(displayTween(), end);
        return *this;
    }
    TweenBuilder& removeGlow() {
        addGlowRemovalTracks(displayTween());
        return *this;
    }

    /// Without it the tween takes no time: the values jump when it starts.
    TweenBuilder& over(double seconds) { return with(&Tween::setDuration, seconds); }
    TweenBuilder& delay(double seconds) { return with(&Tween::setDelay, seconds); }
    /// Ease::QuadOut by default, on every clock.
    TweenBuilder& ease(Ease ease) { return with(&Tween::setEase, ease); }
    /// Values only at whole beats of the tween's time (see Tween::setBeat).
    TweenBuilder& beat(double seconds) { return with(&Tween::setBeat, seconds); }
    /// How many more times it runs after the first.
    TweenBuilder& repeat(int count) { return with(&Tween::setRepeat, count); }
    /// Repeats until it is killed, or its target or the owner of a callback is disposed.
    TweenBuilder& forever() { return repeat(Tween::FOREVER); }
    /// Makes every second run go backwards.
    TweenBuilder& yoyo() { return with(&Tween::setYoyo, true); }

    TweenBuilder& onStart(const Callback<>& callback) { return with(&Tween::onStart, callback); }
    TweenBuilder& onUpdate(const Callback<>& callback) { return with(&Tween::onUpdate, callback); }
    TweenBuilder& onComplete(const Callback<>& callback) { return with(&Tween::onComplete, callback); }
    TweenBuilder& onReverseComplete(const Callback<>& callback) { return with(&Tween::onReverseComplete, callback); }

    template <class Kind, detail::Grip grip>
    requires std::derived_from<Tween, Kind>
    operator detail::Pointer<Kind, grip>() const { return _tween; }

private:
    template <class Base, class Value>
    TweenBuilder& add(Property<Base, Value> property, Tween::Track track) {
        for (const Accessor* accessor : accessorsOf(property)) {
            if (accessor) {
                track.accessor = accessor;
                _tween->addTrack(track);
            }
        }
        return *this;
    }

    template <class Base, class Value>
    TweenBuilder& addFrom(Property<Base, Value> property, double start, std::optional<double> end) {
        for (const Accessor* accessor : accessorsOf(property)) {
            if (accessor) {
                _tween->addTrackFrom(*accessor, start, end);
            }
        }
        return *this;
    }

    template <class Base, class Value>
    static std::array<const Accessor*, 2> accessorsOf(Property<Base, Value> property) {
        static_assert(std::is_base_of_v<Base, T>, "The target does not have this property");
        return {property.first, property.second};
    }

    Tween& displayTween() {
        static_assert(std::is_base_of_v<DisplayObject, T>, "The target is not a display object");
        return *_tween;
    }

    template <class Setter, class Value>
    TweenBuilder& with(Setter setter, const Value& value) {
        ((*_tween).*setter)(value);
        return *this;
    }

    Ref<Tween> _tween;
};

}
