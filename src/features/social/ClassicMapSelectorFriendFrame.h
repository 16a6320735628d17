#pragma once

#include "lumo/display/Skinner.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// The framed portrait of a friend on an episode's card.
class ClassicMapSelectorFriendFrame final : public Sprite, public Skinnable {
public:
    /// Where the portrait goes; empty at first.
    const Ref<Sprite>& pictureHolder() const { return _pictureHolder; }

    void declareSkinFields(SkinFields& fields) override;

private:
    void construct() override;

    Ref<DisplayObject> _avatarFrame;
    Ref<DisplayObject> _mask;
    Ref<DisplayObject> _btnSend;
    Ref<DisplayObject> _tick;
    Ref<Sprite> _pictureHolder = make<Sprite>();
};

}
