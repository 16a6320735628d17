/*
 * Turns colour transforms, tints and glows into tracks of single numbers that a Tween can move.
 * Each channel or glow setting has an Accessor whose address identifies it, so tweens compete
 * channel by channel. The accessors keep no state: they read the display object's present
 * transform or filters at each call. A tween writes its tracks in the order in which they were
 * added, which the glow relies on.
 */
#include "platform/tween/ColorTracks.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tween.h"

namespace quarrow::inline platform {
namespace {

DisplayObject& displayed(Object& object) {
    return static_cast<DisplayObject&>(object);
}

template <double ColorTransform::*channel>
constexpr Accessor CHANNEL{[](Object& object) { return displayed(object).colorTransform().*channel; },
                           [](Object& object, double value) {
                               // The whole transform is read back before one channel changes, so
                               // tracks for other channels written in the same step are kept.
                               ColorTransform transform = displayed(object).colorTransform();
                               transform.*channel = value;
                               displayed(object).setColorTransform(transform);
                           }};

template <double ColorTransform::*... channels>
void addChannels(Tween& tween, const ColorTransform& end) {
    (tween.addTrack({.accessor = &CHANNEL<channels>, .end = end.*channels}), ...);
}

void addColorChannels(Tween& tween, const ColorTransform& end) {
    using C = ColorTransform;
    // Alpha is left out, so a tint does not compete with a tween of the alpha channels;
    // addColorTransformTracks() adds those two itself.
    addChannels<&C::redMultiplier, &C::greenMultiplier, &C::blueMultiplier, &C::redOffset, &C::greenOffset,
                &C::blueOffset>(tween, end);
}

Ref<GlowFilter> glowOf(Object& object) {
    for (const Ref<Filter>& filter : displayed(object).filters()) {
        if (auto glow = filter.as<GlowFilter>()) {
            return glow;
        }
    }
    return nullptr;
}

/// Reads 0 and ignores writes while the object has no glow.
template <auto setting>
constexpr Accessor GLOW{[](Object& object) {
                            const auto glow = glowOf(object);
                            return glow ? static_cast<double>((*glow).*setting) : 0;
                        },
                        [](Object& object, double value) {
                            if (const auto glow = glowOf(object)) {
                                auto& field = (*glow).*setting;
                                // An integer setting gets its number through toInt32(), a double
                                // gets it unchanged.
                                field = detail::tweenValue<std::remove_reference_t<decltype(field)>>(value);
                            }
                        }};

/// The filter exists exactly while its strength is above 0, so this track has to come before the others.
void setGlowStrength(Object& object, double strength) {
    const auto glow = glowOf(object);
    Filters filters = displayed(object).filters();
    // Eases such as BackIn can carry the strength below 0, which removes the filter just as 0
    // does.
    if (strength <= 0) {
        std::erase(filters, glow);
    } else if (glow) {
        glow->strength = strength;
    } else {
        filters.push_back(make<GlowFilter>(Glow{.strength = strength, .quality = 2}));
    }
    displayed(object).setFilters(std::move(filters));
}

// Glow strength is tweened through this one address, so that two glow tweens compete for it.
constexpr Accessor GLOW_STRENGTH{GLOW<&Glow::strength>.get, setGlowStrength};

void addGlowReach(Tween& tween, double strength, double blur) {
    tween.addTrack({.accessor = &GLOW_STRENGTH, .end = strength});
    tween.addTrack({.accessor = &GLOW<&Glow::blurX>, .end = blur});
    tween.addTrack({.accessor = &GLOW<&Glow::blurY>, .end = blur});
}

}

void addColorTransformTracks(Tween& tween, const ColorTransform& end) {
    addColorChannels(tween, end);
    addChannels<&ColorTransform::alphaMultiplier, &ColorTransform::alphaOffset>(tween, end);
}

void addTintTracks(Tween& tween, std::uint32_t color, double amount) {
    addColorChannels(tween, ColorTransform::tint(color, amount));
}

void addGlowTracks(Tween& tween, const GlowLook& end) {
    const double color = end.color;
    addGlowReach(tween, end.strength, end.blur);
    tween.addTrack({.accessor = &GLOW<&Glow::alpha>, .end = end.alpha});
    // The start is fixed to the end. Read from an object without a glow it would be 0, and moving
    // a packed colour as one number would pass through unrelated colours.
    tween.addTrack({.accessor = &GLOW<&Glow::color>, .start = color, .end = color});
}

void addGlowRemovalTracks(Tween& tween) {
    // Once the strength reaches 0 the filter is gone, and the blur writes that follow do nothing.
    addGlowReach(tween, 0, 0);
}

}
