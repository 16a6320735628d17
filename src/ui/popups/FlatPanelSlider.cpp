/*
 * Turns raw stage mouse events into drag events by switching between two sets of listeners. One
 * set waits for a press, the other follows the pointer until the release, and every switch drops
 * the old set first.
 */
#include "ui/popups/FlatPanelSlider.h"

#include "platform/display/ClassicStage.h"

namespace quarrow::inline ui {
namespace {

constexpr ListenOptions CAPTURE{.capture = true};

}

void FlatPanelSlider::awaitPress() {
    unregisterListerners();
    ClassicStage::instance().on(MouseEvent::MOUSE_DOWN, this, &FlatPanelSlider::onPress, CAPTURE);
}

void FlatPanelSlider::onPress(const MouseData& mouse) {
    _refPoint = locate(mouse);
    _delta = {};
    unregisterListerners();
    ClassicStage& stage = ClassicStage::instance();
    stage.on(MouseEvent::MOUSE_MOVE, this, &FlatPanelSlider::onMove, CAPTURE);
    for (const auto& end : {MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_UP, MouseEvent::RELEASE_OUTSIDE}) {
        stage.on(end, this, &FlatPanelSlider::onRelease, CAPTURE);
    }
    dispatch(EV_START);
}

void FlatPanelSlider::onMove(const MouseData& mouse) {
    const Point at = locate(mouse);
    // Stage y grows downwards, so the y terms are swapped: in stage units, a press at y 100 and a
    // move to y 80 give +20.
    _delta = {at.x - _refPoint.x, _refPoint.y - at.y};
    dispatch(EV_MOVE);
}

void FlatPanelSlider::onRelease() {
    // Re-arming comes before EV_STOP, so that a listener which answers it by calling
    // unregisterListerners() or dispose() has the last word.
    awaitPress();
    dispatch(EV_STOP);
}

Point FlatPanelSlider::locate(const MouseData& mouse) const {
    return _refContainer ? _refContainer->globalToLocal(mouse.stage) : mouse.stage;
}

void FlatPanelSlider::unregisterListerners() {
    ClassicStage::instance().offAll(this);
}

void FlatPanelSlider::dispose() {
    unregisterListerners();
    EventDispatcher::dispose();
}

}
