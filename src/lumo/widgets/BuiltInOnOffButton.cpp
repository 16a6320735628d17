/*
 * Keeps both states as children and shows one at a time; the visibility of the on state is the
 * only record of the value.
 */
#include "lumo/widgets/BuiltInOnOffButton.h"

#include "platform/events/CommonEvents.h"
#include "platform/input/MouseEvents.h"

namespace quarrow::inline lumo {

BuiltInOnOffButton::BuiltInOnOffButton(const Ref<Sprite>& onState, const Ref<Sprite>& offState, bool clickable)
    : _onState(addChild(onState)), _offState(addChild(offState)) {
    // Taken with both states in place, so the narrower one is centred on the wider.
    const double fullWidth = bounds().width;
    for (const Ref<Sprite>& state : {_onState, _offState}) {
        state->setX((fullWidth - state->width()) / 2);
    }
    _offState->setVisible(false);
    if (clickable) {
        on(MouseEvent::MOUSE_DOWN, this, [this] { setOn(!isOn()); });
    }
}

void BuiltInOnOffButton::setOn(bool value) {
    if (value != isOn()) {
        _onState->setVisible(value);
        _offState->setVisible(!value);
        dispatch(CommonEvent::CHANGE);
    }
}

}
