/*
 * Turns the window's size into a stage scale and the visible and full bounds, then announces the
 * change at once or after a delay. The application must give initialBounds a height before the
 * scaled path runs, or update() throws.
 */
#include "lumo/display/BoundsManager.h"

#include "lumo/errors/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/device/FullScreen.h"
#include "platform/display/ClassicStage.h"

namespace quarrow::inline lumo {

BoundsManager& BoundsManager::instance() {
    return Runtime::get<BoundsManager>();
}

void BoundsManager::setStageScale(double scale) {
    _stageScale = scale;
    // Reaches only the children present now; one added later keeps its own scale until the next
    // call.
    for (const Ref<DisplayObject>& child : ClassicStage::instance().children()) {
        child->setScale(scale);
        child->setPosition(stageOffset());
    }
}

void BoundsManager::setDefaultBounds(int top, int bottom) {
    _defaultTop = top;
    _defaultBottom = bottom;
}

void BoundsManager::setScaleMode(bool autoScale) {
    setStageScale(autoScale ? 1 : ClassicStage::instance().stageWidth() / initialBounds->rect().width);
}

void BoundsManager::autoSetFullscreenBounds() {
    // The highest priority lets the bounds be recomputed before resize listeners of lower priority
    // read them.
    ClassicStage::instance().on(DisplayEvent::RESIZE, this, &BoundsManager::update,
                                {.priority = std::numeric_limits<int>::max()});
    update();
}

void BoundsManager::update() {
    const Rect window{0, 0, ClassicStage::instance().stageWidth(), ClassicStage::instance().stageHeight()};
    const Rect& initial = initialBounds->rect();

    if (FullScreen::instance().active() && !scaleFullscreen) {
        setStageScale(1);
        visibleBounds->setBounds(window);
        fullBounds->setBounds(window);
    } else if (initial.height == 0) {
        throw Error("initialBounds are not initialized");
    } else {
        // A window of 1200 by 1000 over an initial height of 500 gives scale 2 and full bounds of
        // 600 by 500. The scale must be set first, as the next lines divide by it.
        setStageScale(window.height / initial.height);
        visibleBounds->setBounds({0, _defaultTop, window.width / _stageScale, _defaultBottom});
        fullBounds->setBounds({0, 0, window.width / _stageScale, window.height / _stageScale});
    }
    announce();
    fullScreenDelta =
        Point{visibleBounds->rect().width - initial.width, visibleBounds->rect().height - initial.height} / 2;
}

void BoundsManager::announce() {
    // Read before the timer is discarded: a pending announcement stays deferred even if the delay
    // is now 0. Each change restarts the wait, so a burst ends in one event.
    const bool wasScheduled = _pendingAnnouncement && _pendingAnnouncement->running();
    disposeAndReset(_pendingAnnouncement);
    if (delayUpdateBounds > 0 || wasScheduled) {
        _pendingAnnouncement =
            MainLoop::instance().after(delayUpdateBounds, {this, [this] { dispatch(BOUNDS_UPDATED); }});
    } else {
        dispatch(BOUNDS_UPDATED);
    }
}

}
