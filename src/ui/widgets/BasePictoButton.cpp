/*
 * Turns touches into state pictures and a trigger. A press registers the button with the
 * ButtonManager, and it triggers only if releaseInput then grants it the input: at once with
 * hitDown, otherwise when the finger lifts over the touch area.
 */
#include "ui/widgets/BasePictoButton.h"

#include "domain/tutorial/TutorialGate.h"
#include "platform/core/MainLoop.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline ui {
namespace {

constexpr double AUTO_RELEASE_MS = 40;

}

void BasePictoButton::construct() {
    Sprite::construct();
    registerListener();
}

void BasePictoButton::registerListener() {
    on(TouchEvent::TOUCH, this, &BasePictoButton::onTouch);
}

void BasePictoButton::unregisterListener() {
    off(TouchEvent::TOUCH, this, &BasePictoButton::onTouch);
}

void BasePictoButton::setSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected) {
        // Without an active picture, a selected button shows its up picture.
        showState(selected && stateImg(State::Active) ? State::Active : State::Up);
    }
}

void BasePictoButton::setId(std::string id) {
    _id = std::move(id);
    showState(State::Up);
}

bool BasePictoButton::hasMoreThanNormalState() const {
    return stateImg(State::Up) || stateImg(State::Over) || stateImg(State::Active);
}

void BasePictoButton::showState(State state) {
    // The delayed autoRelease may arrive after disposal, so that is checked before stateImg is
    // asked. A state without a picture leaves the previous one showing.
    if (const Ref<Object> picture = disposed() ? nullptr : stateImg(state)) {
        setCurrentDisplayedState(picture);
    }
}

bool BasePictoButton::isAllowed() {
    return alwaysAllowed || TutorialGate::instance().isButtonAllowed(this);
}

bool BasePictoButton::isHit(const Touch& touch, const Ref<DisplayObject>& space) {
    return static_cast<bool>(hitTest(touch.locationIn(space), true));
}

void BasePictoButton::onTouch(const TouchData& event) {
    if (_selected || !isAllowed()) {
        return;
    }
    const std::optional<Touch> touch = ScreenController::getTouchFrom(event, touchArea());
    if (!touch) {
        showState(State::Up);
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Hover:
        showState(State::Over);
        break;
    case TouchPhase::Began:
        onPress(*touch);
        break;
    case TouchPhase::Moved:
        showState(isHit(*touch, this) && ButtonManager::instance().has(this) ? State::Down : State::Up);
        break;
    case TouchPhase::Ended:
        onRelease(*touch);
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void BasePictoButton::onPress(const Touch& touch) {
    ButtonManager::instance().registerPendingInput(this);
    showState(State::Down);
    // The input is given back during the press, so a hitDown button does not wait for the finger
    // to lift.
    if (hitDown && ButtonManager::instance().releaseInput(this) && isHit(touch, touchArea())) {
        bubble(ButtonEvent::TRIGGERED);
        onTriggered();
    }
}

void BasePictoButton::onRelease(const Touch& touch) {
    showState(State::Up);
    // releaseInput is asked first, so the pending input is given up even when the finger ends
    // elsewhere. The hitDown test keeps a button that triggered on the press from triggering
    // twice.
    if (ButtonManager::instance().releaseInput(this) && !hitDown && isHit(touch, touchArea())) {
        onTriggered();
        bubble(ButtonEvent::TRIGGERED);
    }
}

void BasePictoButton::onTriggered() {
    if (hitDown) {
        // Returns a hitDown button to its up picture after 40 ms, even if the finger stays down.
        MainLoop::instance().after(AUTO_RELEASE_MS, {this, &BasePictoButton::autoRelease});
    }
}

}
