#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// The toggle that opens and closes a drop-down list. It starts closed.
class DropDownButton final : public Sprite {
public:
    static constexpr EventType<> EVENT_STATE_CHANGED{"evStateChanged"};

    DropDownButton(const Ref<DisplayObject>& sprOn, const Ref<DisplayObject>& sprOff)
        : _sprOn(sprOn), _sprOff(sprOff) {}

    bool isOn() const { return _isOn; }
    bool isOff() const { return !_isOn; }
    /// The skin on show.
    const Ref<DisplayObject>& currentFrame() const { return _isOn ? _sprOn : _sprOff; }
    /// Closes as a click would.
    void forceRelease();

private:
    void construct() override;
    void toggle();

    Ref<DisplayObject> _sprOn;
    Ref<DisplayObject> _sprOff;
    bool _isOn = false;
};

}
