/*
 * Swaps two skins on each click and announces the change.
 */
#include "ui/widgets/dropdown/DropDownButton.h"

#include "platform/input/MouseEvents.h"

namespace quarrow::inline ui {

void DropDownButton::construct() {
    Sprite::construct();
    _sprOn->setPosition(_sprOff->position());
    addChild(currentFrame());
    setButtonMode(true);
    on(MouseEvent::CLICK, this, &DropDownButton::toggle);
}

void DropDownButton::forceRelease() {
    if (_isOn) {
        toggle();
    }
}

void DropDownButton::toggle() {
    // currentFrame depends on _isOn, so the old skin must go before the flip. Listeners are told
    // last and see the new state.
    removeChild(currentFrame());
    _isOn = !_isOn;
    addChild(currentFrame());
    dispatch(EVENT_STATE_CHANGED);
}

}
