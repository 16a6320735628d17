#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline domain {
class BoBooster;
}

namespace quarrow::inline features {

/// The booster pictures of the message centre, which the starter gem offer row shows.
class MessageViewFactory final : public Object {
public:
    static MessageViewFactory& instance();

    /// A new picture, or none for a booster that has no picture of its own (sonar, tutor, other selectors).
    static Ref<DisplayObject> boosterToMsgCenterPicto(const BoBooster& booster, bool isGift = false);

private:
    friend Maker;
    MessageViewFactory() = default;
};

}
