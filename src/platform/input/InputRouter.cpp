/*
 * Offers each pointer event to the classic layer first and uses the returned Outcome to decide
 * whether the GPU scene's touches begin, move, end or are withdrawn. Keys go to the focused object
 * or the classic stage, and then to the scene unless stopped.
 */
#include "platform/input/InputRouter.h"

#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"

namespace quarrow::inline platform {
namespace {

using Outcome = MouseRouter::Outcome;

Point toScene(Point position) {
    return GpuStage::instance().toWindow().inverted().apply(position);
}

bool sceneIsRunning() {
    return GpuStage::instance().isRunning();
}

}

InputRouter& InputRouter::instance() {
    return Runtime::get<InputRouter>();
}

void InputRouter::move(Point position, int finger) {
    const Outcome outcome = _mouse.move(position, finger);
    if (_mouse.isDown(finger)) {
        // A finger that is down moves its touch even over a control, so a drag begun in the scene
        // carries on across a button. Hovering below is stricter and needs Outcome::Ignored.
        if (outcome != Outcome::Stopped && sceneIsRunning()) {
            _touches.move(finger, toScene(position));
        }
    } else if (finger == 0) {
        if (outcome == Outcome::Ignored && sceneIsRunning()) {
            _touches.hover(toScene(position));
        } else {
            _touches.withdraw(finger);
        }
    }
}

void InputRouter::press(Point position, int finger) {
    if (finger == 0) {
        // Brings the hover state and MOUSE_MOVE up to date at the place of the press, which may
        // come without a move before it.
        if (!_mouse.isDown(finger)) {
            move(position, finger);
        }
        // Done before the press is sent, so that a MOUSE_DOWN listener can take the focus without
        // losing it again here.
        if (_focus && _focus != MouseRouter::targetAt(position)) {
            setFocus(nullptr);
        }
    }
    if (_mouse.press(position, finger) == Outcome::Ignored && sceneIsRunning()) {
        _touches.begin(finger, toScene(position));
    } else {
        _touches.withdraw(finger);
    }
}

void InputRouter::release(Point position, int finger) {
    // A release without a press, or a second one, sends nothing.
    if (!_mouse.isDown(finger)) {
        return;
    }
    // Only a stopped release withdraws the touch; one over a control still ends it, as the touch
    // may have begun elsewhere in the scene.
    if (_mouse.release(position, finger) != Outcome::Stopped && sceneIsRunning()) {
        _touches.end(finger, toScene(position));
    } else {
        _touches.withdraw(finger);
    }
}

void InputRouter::rightPress(Point position) {
    move(position);
    _mouse.sendRightButton(MouseEvent::RIGHT_MOUSE_DOWN, position);
}

void InputRouter::rightRelease(Point position) {
    _mouse.sendRightButton(MouseEvent::RIGHT_MOUSE_UP, position);
}

void InputRouter::leave() {
    // With the button held, leaving the window changes nothing, so a drag can continue.
    if (!_mouse.isDown(0)) {
        _mouse.leave();
        _touches.withdraw(0);
    }
}

bool InputRouter::keyDown(const KeyData& key) {
    return sendKey(KeyEvent::KEY_DOWN, key);
}

bool InputRouter::keyUp(const KeyData& key) {
    return sendKey(KeyEvent::KEY_UP, key);
}

void InputRouter::type(const std::string& text) {
    keyTarget()->bubble(KeyEvent::TEXT_INPUT, text);
}

bool InputRouter::sendKey(const EventType<KeyData>& type, const KeyData& key) {
    Event event(type, key);
    bool allowed = keyTarget()->send(event, true);
    // Stopping and preventing are separate: a key whose default action was prevented still reaches
    // the scene, and either side can turn the result to false.
    if (!event.stopped() && sceneIsRunning()) {
        allowed &= GpuStage::instance().dispatch(type, key);
    }
    return allowed;
}

Ref<DisplayObject> InputRouter::keyTarget() const {
    const auto focused = focus();
    return focused ? focused : Ref<DisplayObject>(&ClassicStage::instance());
}

Ref<DisplayObject> InputRouter::focus() const {
    // An object off the stage is not reported but stays in _focus, so it counts again if it
    // returns.
    return _focus && _focus->stage() ? _focus : nullptr;
}

void InputRouter::setFocus(const Ref<DisplayObject>& object) {
    if (object == _focus) {
        return;
    }
    // _focus is replaced before FOCUS_OUT goes out, since a listener may set the focus itself. If
    // it picks a third object, the check below fails and this one gets no FOCUS_IN.
    if (const Ref<DisplayObject> former = std::exchange(_focus, object)) {
        former->bubble(FocusEvent::FOCUS_OUT);
    }
    if (object && object == _focus) {
        object->bubble(FocusEvent::FOCUS_IN);
    }
}

}
