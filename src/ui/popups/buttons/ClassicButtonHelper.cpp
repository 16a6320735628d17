/*
 * Listens to the mouse on behalf of registered buttons and turns its events into frame changes and
 * callbacks. Four listeners sit on a button's content while it is registered; the one for the
 * release is put on the button itself at a press and taken off when the release is handled. The
 * handlers find their button again in the list from the event's current target.
 */
#include "ui/popups/buttons/ClassicButtonHelper.h"

#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicMbButton.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

// Just under 1, so that an alpha of 0.98 counts as faded and a tiny rounding below 1 does not.
constexpr double MIN_ACTIVE_ALPHA = 0.99;

}

void ClassicButtonHelper::registerButton(const Ref<Sprite>& button, const Callback<>& callback) {
    if (!button || std::ranges::find(_buttons, button, &Registration::button) != _buttons.end()) {
        return;
    }
    if (const auto label = button->childByName("_label").as<TextField>()) {
        label->setSelectable(false);
    }
    setButtonFrame(button, Mb::FRAME_UP);
    _buttons.push_back({button, callback});

    const Ref<Sprite> content = buttonToContent(button);
    content->on(MouseEvent::CLICK, this, &ClassicButtonHelper::onButtonClick);
    content->on(MouseEvent::MOUSE_DOWN, this, &ClassicButtonHelper::onButtonDown);
    content->on(MouseEvent::MOUSE_OUT, this, &ClassicButtonHelper::onButtonOut);
    content->on(MouseEvent::MOUSE_OVER, this, &ClassicButtonHelper::onButtonOver);
    content->setMouseChildren(false);
}

void ClassicButtonHelper::unregisterButton(const Ref<Sprite>& button) {
    if (button) {
        // The content has the four lasting listeners, the button the one for a release that may
        // still be due. For a plain sprite both are the same object.
        buttonToContent(button)->offAll(this);
        button->offAll(this);
        std::erase_if(_buttons, [button](const Registration& each) { return each.button == button; });
    }
}

Ref<Sprite> ClassicButtonHelper::buttonToContent(const Ref<Sprite>& button) const {
    const auto popupButton = button.as<ClassicMbButton>();
    return popupButton ? popupButton->contentRoot() : button;
}

void ClassicButtonHelper::setButtonFrame(const Ref<Sprite>& button, int frame) {
    if (!button) {
        return;
    }
    // A "_bg" clip goes before the button itself; when neither is a clip, there are no frames to
    // drive and nothing happens.
    const auto background = button->childByName("_bg").as<Clip>();
    if (const auto clip = background ? background : button.as<Clip>()) {
        clip->gotoAndStop(frame);
    }
}

ClassicButtonHelper::Registration ClassicButtonHelper::registrationOf(const Event& event) const {
    const auto listening = event.currentTargetAs<Sprite>();
    const auto found = std::ranges::find_if(_buttons, [&](const Registration& each) {
        // A release is heard on the button and the other events on its content, so either may be
        // the current target.
        return each.button == listening || buttonToContent(each.button) == listening;
    });
    return found != _buttons.end() ? *found : Registration{};
}

ClassicButtonHelper::Registration ClassicButtonHelper::opaqueRegistrationOf(const Event& event) const {
    const Registration found = registrationOf(event);
    return found.button && found.button->alpha() >= MIN_ACTIVE_ALPHA ? found : Registration{};
}

void ClassicButtonHelper::onButtonOver(Event& event) {
    setButtonFrame(opaqueRegistrationOf(event).button, Mb::FRAME_OVER);
}

void ClassicButtonHelper::onButtonOut(Event& event) {
    setButtonFrame(opaqueRegistrationOf(event).button, Mb::FRAME_UP);
}

void ClassicButtonHelper::onButtonDown(Event& event) {
    if (const Ref<Sprite> button = registrationOf(event).button) {
        setButtonFrame(button, Mb::FRAME_DOWN);
        button->on(MouseEvent::MOUSE_UP, this, &ClassicButtonHelper::onButtonUp);
    }
}

void ClassicButtonHelper::onButtonUp(Event& event) {
    if (const Ref<Sprite> button = opaqueRegistrationOf(event).button) {
        setButtonFrame(button, Mb::FRAME_OVER);
        button->off(MouseEvent::MOUSE_UP, this, &ClassicButtonHelper::onButtonUp);
    }
}

void ClassicButtonHelper::onButtonClick(Event& event) {
    // For a faded or unknown button this is the empty callback of a blank Registration, as for a
    // button registered without one.
    opaqueRegistrationOf(event).callback();
}

void ClassicButtonHelper::dispose() {
    // The loop runs over a copy, because unregisterButton erases from _buttons.
    for (const Registration& each : std::vector(_buttons)) {
        unregisterButton(each.button);
        each.button->dispose();
    }
    Object::dispose();
}

}
