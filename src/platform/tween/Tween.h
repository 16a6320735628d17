#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Property.h"

#include <optional>

namespace quarrow::inline platform {

/// Moves properties of one target over time; without a target it is a delayed call. Made by tween() in Tweens.h.
class Tween final : public Animation {
public:
    /// One number on its way.
    struct Track {
        const Accessor* accessor;
        /// None takes the value that the target has when the tween starts.
        std::optional<double> start{};
        double end = 0;
        /// Whether `end` counts from the start.
        bool relative = false;
        /// Bends the way into a quadratic Bezier curve.
        std::optional<double> control{};
        /// Set while a later tween has taken the number over.
        bool taken = false;
    };

    Tween(AnimationClock& clock, Object* target) : Animation(clock), _target(target) {}

    double duration() const override { return _duration; }
    void setDuration(double seconds) { _duration = seconds > 0 ? seconds : 0; }
    void setEase(Ease ease) { _ease = ease; }
    /// Takes its values only at whole beats of its own time, as a film shows only its frames, and its end on time. A
    /// tween that repeats on a beat that divides its duration shows the same values at every round, however long its
    /// frames happen to be, so that a picture made from them comes back too.
    void setBeat(double seconds) { _beat = seconds > 0 ? seconds : 0; }

    void addTrack(const Track& track);
    /// Gives the target the start value at once; without an end, the tween leads back to the value it had.
    void addTrackFrom(const Accessor& accessor, double start, std::optional<double> end);

    Object* target() const override { return _target.object(); }

private:
    void construct() override;
    void begin(Pass pass) override;
    void renderRun(double time, Pass pass) override;
    bool spent() const override;
    Tween* asTween() override { return this; }

    void yieldTo(const Tween& newcomer);
    /// The time at which the values are taken.
    double onBeat(double time) const;

    Weak<Object> _target;
    std::vector<Track> _tracks;
    double _duration = 0;
    double _beat = 0;
    Ease _ease = Ease::QuadOut;
};

}
