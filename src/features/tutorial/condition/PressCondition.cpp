/*
 * Keeps the press flag and button that isComplete() reads; without a button, or with one off the
 * stage, the step is complete even unpressed.
 */
#include "features/tutorial/condition/PressCondition.h"

#include "platform/display/DisplayObject.h"

namespace quarrow::inline features {

void PressCondition::startWith(const Ref<DisplayObject>& button) {
    _pressed = false;
    _button = button;
}

void PressCondition::press() {
    _pressed = true;
    update();
}

bool PressCondition::isComplete() const {
    return _pressed || !_button || !_button->stage();
}

void PressCondition::dispose() {
    _listeners.clear();
    _button = nullptr;
    TutorialCondition::dispose();
}

}
