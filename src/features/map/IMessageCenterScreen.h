/*
 * Lets code work with the message buttons and their counter through an interface, without knowing
 * the concrete screen; the widgets are named by forward declarations alone.
 */
#pragma once

#include "platform/core/Ref.h"

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline ui {
class PictoButton;
}

namespace quarrow::inline features {

/// A screen that carries the buttons of the message centre.
class IMessageCenterScreen {
public:
    // Allows deletion through a pointer to this interface.
    virtual ~IMessageCenterScreen() = default;

    virtual Ref<PictoButton> mcEmptyButton() const = 0;
    virtual Ref<PictoButton> mcFullButton() const = 0;
    virtual void addMsgCounter(const Ref<DisplayObject>& counter) = 0;
    virtual void removeMsgCounter() = 0;
    virtual void refreshLayout() = 0;
};

}
