#pragma once

#include "features/gridflow/ShieldedSprite.h"
#include "platform/library/Clip.h"
#include "ui/effects/clip/TimedClipController.h"
#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline features {

/// What stands behind the word "Congratulations!": a burst of light, and Velanne jumping into view and out again.
class CheerScenery : public Object {
public:
    /// The callback comes when the burst has ended.
    virtual void play(const Callback<>& onBurstEnd) = 0;
    virtual void fadeOut(double seconds) = 0;
};

/// The scenery as clips of the classic layer.
class ClipCheerScenery final : public CheerScenery {
public:
    ClipCheerScenery(Sprite& parent, Point wordCenter, const ShieldFunction& shield);

    void play(const Callback<>& onBurstEnd) override;
    void fadeOut(double seconds) override;
    void dispose() override;

private:
    Ref<TimedClipController> _burst;
    Ref<TimedClipController> _character;
    Callback<> _onBurstEnd;
};

/// The scenery in the GPU scene. Its burst plays on through a fade.
class GpuCheerScenery final : public CheerScenery {
public:
    GpuCheerScenery(Sprite& layer, Point wordCenter);

    void play(const Callback<>& onBurstEnd) override;
    void fadeOut(double seconds) override;

private:
    Ref<TimelineSprite> _burst;
    Ref<TimelineSprite> _character;
};

}
