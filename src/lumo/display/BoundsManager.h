#pragma once

#include "lumo/display/Bounds.h"
#include "platform/core/Timer.h"

namespace quarrow::inline lumo {

/// The visible part of the classic stage and its scale, for an edition whose stage follows the window by itself. The
/// mobile edition never installs it, and only reads its two ratios, which then stay 1.
class BoundsManager final : public EventDispatcher {
public:
    static constexpr EventType<> BOUNDS_UPDATED = Bounds::BOUNDS_UPDATED;

    static BoundsManager& instance();

    const Ref<Bounds> visibleBounds = make<Bounds>();
    const Ref<Bounds> fullBounds = make<Bounds>();
    /// For the application to set.
    const Ref<Bounds> initialBounds = make<Bounds>();
    const Ref<Bounds> miniGameBounds = make<Bounds>(Rect{0, 0, 640, 420});

    double projectToDeviceRatio = 1;
    bool scaleFullscreen = true;
    /// Milliseconds by which BOUNDS_UPDATED follows the last of a burst of changes.
    double delayUpdateBounds = 0;
    Point fullScreenDelta;

    double inverseProjectToDeviceRatio() const { return 1 / projectToDeviceRatio; }
    Point stageOffset() const { return {}; }
    double stageScale() const { return _stageScale; }
    /// Scales every child of the stage and puts it at the stage offset.
    void setStageScale(double scale);

    void setDefaultBounds(int top, int bottom);
    void setScaleMode(bool autoScale);
    /// Updates now, and at every resize from now on.
    void autoSetFullscreenBounds();

private:
    friend Maker;
    BoundsManager() = default;

    void update();
    void announce();

    double _stageScale = 1;
    double _defaultTop = 25;
    double _defaultBottom = 505;
    Ref<Timer> _pendingAnnouncement;
};

}
