/*
 * Turns a labelled clip into a check box without keeping a flag of its own: the clip's current
 * frame is the state, which checked() reads and setChecked() writes.
 */
#include "ui/widgets/CheckboxHelper.h"

#include "platform/events/CommonEvents.h"
#include "platform/input/MouseEvents.h"

namespace quarrow::inline ui {
namespace {

constexpr std::string_view CHECKED = "checked";
constexpr std::string_view UNCHECKED = "unchecked";

}

void CheckboxHelper::construct() {
    _checkbox->on(MouseEvent::MOUSE_DOWN, this, &CheckboxHelper::toggle);
    _checkbox->setButtonMode(true);
    setChecked(_initialState);
}

bool CheckboxHelper::checked() const {
    return _checkbox && _checkbox->currentFrameLabel() == CHECKED;
}

void CheckboxHelper::setChecked(bool value, bool notify) {
    if (!_checkbox) {
        return;
    }
    _checkbox->gotoAndStop(value ? CHECKED : UNCHECKED);
    if (notify) {
        dispatch(CommonEvent::CHANGE);
        _callBack(value);
    }
}

void CheckboxHelper::dispose() {
    if (_checkbox) {
        // The field is cleared along with the listeners, so after disposal checked() answers false
        // and setChecked() returns at once.
        std::exchange(_checkbox, nullptr)->offAll(this);
    }
    resetCallBack();
    EventDispatcher::dispose();
}

}
