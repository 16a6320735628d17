#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline platform {
class Texture;
}

namespace quarrow::inline ui {

struct FlareCourse;

/// What the bursts have in common: a flare, five layers of particles, perhaps a turning wheel of rays. A burst plays
/// once, and removes and disposes of itself when it stops.
class FlareBurst : public TimelineSprite {
public:
    void turn() override;
    void stop() override;

protected:
    FlareBurst(int duration, TimelineOptions options) : TimelineSprite(duration, options) {}

    void addFlare(const Ref<Texture>& texture, Rgb color, const FlareCourse& course);
    /// The particles move during that share of the burst.
    void addParticles(const Ref<Texture>& dot, const Ref<Texture>& highlight, double share);
    void addWheel(const Ref<DisplayObject>& wheel) { _wheel = addChild(wheel); }

private:
    Ref<DisplayObject> _wheel;
};

}
