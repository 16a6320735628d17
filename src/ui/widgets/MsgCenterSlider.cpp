/*
 * Shows a scroll thumb whose skin has one frame for each state, and keeps its height across state
 * changes. Every change of frame goes through show(), which stretches the pieces again, because
 * the new frame brings its own.
 */
#include "ui/widgets/MsgCenterSlider.h"

#include "lumo/loader/Classes.h"
#include "platform/display/ClassicStage.h"
#include "platform/input/MouseEvents.h"

#include <algorithm>

namespace quarrow::inline ui {

void MsgCenterSlider::construct() {
    Sprite::construct();
    _skin = addChild(Classes::getClip("sliderSkin"));
    if (_skin->totalFrames() < PRESSED) {
        throw std::invalid_argument("skin missing frames, must have 3 frames");
    }
    _skin->gotoAndStop(NORMAL);
    // Read once the normal frame is showing, so that the thumb starts at the skin's natural
    // height.
    _height = height();
    // Its pieces change with the frame, so they cannot be what the pointer is over.
    setMouseChildren(false);

    // With the button held, crossing the thumb's edge leaves the pressed look in place until the
    // release.
    const auto unlessDragging = [this](Frame frame) {
        return [this, frame](const MouseData& mouse) {
            if (!mouse.buttonDown) {
                show(frame);
            }
        };
    };
    on(MouseEvent::MOUSE_DOWN, this, [this] { show(PRESSED); });
    on(MouseEvent::MOUSE_OVER, this, unlessDragging(HOVERED));
    on(MouseEvent::MOUSE_OUT, this, unlessDragging(NORMAL));

    const auto release = [this] { show(NORMAL); };
    ClassicStage& stage = ClassicStage::instance();
    // The pointer may be off the thumb when the button is let go, so the stage is listened to.
    // Running the release twice for one event ends in the same state.
    stage.on(MouseEvent::MOUSE_UP, this, release, {.capture = true});
    stage.on(MouseEvent::MOUSE_UP, this, release);
    stage.on(MouseEvent::RELEASE_OUTSIDE, this, release);
}

void MsgCenterSlider::setHeight(double height) {
    _height = height;
    stretch();
}

void MsgCenterSlider::show(Frame frame) {
    if (!disposed()) {
        _skin->gotoAndStop(frame);
        stretch();
    }
}

void MsgCenterSlider::stretch() {
    const Ref<DisplayObject> middle = _skin->child("_mid");
    const Ref<DisplayObject> bottom = _skin->child("_down");
    // A height of 100 with caps of 10 and 12 leaves 78; a height of 15 would leave -7, so the
    // middle stays at 1.
    middle->setHeight(std::max(1.0, _height - bottom->height() - _skin->child("_up")->height()));
    bottom->setY(middle->y() + middle->height() - 1);
}

}
