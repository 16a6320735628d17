/*
 * Turns mouse events on a sprite into button states and swaps the object on show to match.
 * makeButton sets up the listeners, and SimpleButton hands it its own show, which keeps the object
 * of the current state as a child. The constructor only stores the three objects; construct adds
 * the listeners and puts the first state on show.
 */
#include "platform/input/SimpleButton.h"

#include "platform/input/MouseEvents.h"

namespace quarrow::inline platform {

void makeButton(Sprite& button, const Callback<ButtonState>& show) {
    button.setButtonMode(true);
    button.setMouseChildren(false);
    // MOUSE_UP leads to Over and not to Up, because the pointer is still on the button when it is
    // let go.
    const std::pair<EventType<MouseData>, ButtonState> reactions[] = {{MouseEvent::MOUSE_OUT, ButtonState::Up},
                                                                      {MouseEvent::MOUSE_OVER, ButtonState::Over},
                                                                      {MouseEvent::MOUSE_DOWN, ButtonState::Down},
                                                                      {MouseEvent::MOUSE_UP, ButtonState::Over}};
    for (const auto& reaction : reactions) {
        button.on(reaction.first, &button, [show, state = reaction.second] { show(state); });
    }
    // An object that is taken away from under the pointer gets no MOUSE_OUT.
    button.on(DisplayEvent::ADDED_TO_STAGE, &button, [show] { show(ButtonState::Up); });
}

SimpleButton::SimpleButton(Ref<DisplayObject> up, Ref<DisplayObject> over, Ref<DisplayObject> down,
                           const Ref<DisplayObject>& hit)
    : _states{std::move(up), std::move(over), std::move(down)} {
    setHitArea(hit);
}

void SimpleButton::construct() {
    Sprite::construct();
    makeButton(*this, {this, &SimpleButton::show});
    show(ButtonState::Up);
}

void SimpleButton::show(ButtonState state) {
    const Ref<DisplayObject> shown = _states.at(static_cast<std::size_t>(state));
    // A state without an object leaves the last one on show, and an object that serves two states
    // is not taken out and put back between them.
    if (!shown || shown->parent() == this) {
        return;
    }
    for (const Ref<DisplayObject>& other : _states) {
        removeChild(other);
    }
    // At the bottom, so that other children of the button stay in front of its state.
    addChildAt(shown, 0);
}

}
