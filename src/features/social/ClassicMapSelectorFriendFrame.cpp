/*
 * Skins a friend's portrait frame and puts an empty picture holder behind it, clipped by the
 * skin's mask.
 */
#include "features/social/ClassicMapSelectorFriendFrame.h"

#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"

namespace quarrow::inline features {

void ClassicMapSelectorFriendFrame::declareSkinFields(SkinFields& fields) {
    fields.add("_avatarFrame", _avatarFrame);
    fields.add("_mask", _mask);
    fields.add("_btnSend", _btnSend);
    fields.add("_tick", _tick);
}

void ClassicMapSelectorFriendFrame::construct() {
    Sprite::construct();
    Skinner::applySkin(this, Classes::getClip("MapSelectorFrameSkin"));
    addChildAt(_pictureHolder, 0);
    // The holder takes the mask's position, so a picture added at its origin lines up with the
    // mask's own.
    _pictureHolder->setPosition(_mask->position());
    _pictureHolder->setMask(_mask);
    _tick->setVisible(false);
    _btnSend->setVisible(false);
}

}
