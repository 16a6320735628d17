#pragma once

#include "platform/library/Clip.h"

namespace quarrow::inline ui {

/// Makes a check box of a clip with the frames "checked" and "unchecked": a press toggles it, sends
/// CommonEvent::CHANGE and calls back.
class CheckboxHelper final : public EventDispatcher {
public:
    explicit CheckboxHelper(const Ref<Clip>& checkbox, bool initialState = false)
        : _checkbox(checkbox), _initialState(initialState) {}

    bool checked() const;
    void setChecked(bool value, bool notify = true);

    void setCallBack(const Callback<bool>& callback) { _callBack = callback; }
    void resetCallBack() { _callBack = {}; }

    void dispose() override;

private:
    void construct() override;
    void toggle() { setChecked(!checked()); }

    Ref<Clip> _checkbox;
    Callback<bool> _callBack;
    bool _initialState;
};

}
