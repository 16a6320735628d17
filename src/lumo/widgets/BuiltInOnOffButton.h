#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

/// Shows one of two states, at first the one for on. Sends CommonEvent::CHANGE at every change, also from code.
class BuiltInOnOffButton : public Sprite {
public:
    BuiltInOnOffButton(const Ref<Sprite>& onState, const Ref<Sprite>& offState, bool clickable = true);

    bool isOn() const { return _onState->visible(); }
    void setOn(bool value);

private:
    Ref<Sprite> _onState;
    Ref<Sprite> _offState;
};

}
