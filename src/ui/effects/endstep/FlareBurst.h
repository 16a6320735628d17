#pragma once

#include "ui/effects/endstep/Sprays.h"
#include "ui/effects/timeline/Algebraic.h"
#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

struct FlareCourse;

/// When the five particle layers of a burst show, and the ratio at which they have spread.
struct ParticleTiming {
    std::array<LBound, 5> windows;
    double spreadAt;
};

/// What the bursts have in common: a flare, five layers of particles, perhaps a turning wheel of rays. A burst plays
/// once, and removes and disposes of itself when it stops.
class FlareBurst : public TimelineSprite {
public:
    void turn() override;
    void stop() override;

    /// The progress that its flares follow.
    virtual double flareRatio() const { return ratio(); }

protected:
    /// Of the bursts that end a step.
    static constexpr int LONG_FRAMES = 97;
    static constexpr TimelineOptions LONG_OPTIONS{.autorun = false, .once = true, .sync = true};
    static constexpr ParticleTiming LONG_TIMING{{{{0, 0.55}, {0.025, 0.375}, {0.065, 0.4}, {0.075, 0.4}, {0.1, 0.45}}},
                                                0.5};

    FlareBurst(int duration, TimelineOptions options) : TimelineSprite(duration, options) {}

    void addFlare(const Ref<Texture>& texture, Rgb color, const FlareCourse& course);
    void addParticles(const SprayTextures& textures, const ParticleTiming& timing);
    void addWheel(const Ref<DisplayObject>& wheel) { _wheel = addChild(wheel); }

private:
    Ref<DisplayObject> _wheel;
};

}
