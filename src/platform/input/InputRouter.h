#pragma once

#include "platform/input/KeyEvents.h"
#include "platform/input/MouseRouter.h"
#include "platform/input/TouchProcessor.h"

namespace quarrow::inline platform {

/// Where all input enters, from the window or from a test. It offers pointer input to the classic layer, hands what is
/// not taken there to the GPU scene, and keeps the keyboard focus. Events are sent inside the call.
class InputRouter {
public:
    static InputRouter& instance();

    // Positions are in the window. Finger 0 is also the mouse with its left button.
    void move(Point position, int finger = 0);
    void press(Point position, int finger = 0);
    void release(Point position, int finger = 0);
    void rightPress(Point position);
    void rightRelease(Point position);
    /// The mouse has left the window.
    void leave();

    /// Both return false when a listener has prevented the key's default action.
    bool keyDown(const KeyData& key);
    bool keyUp(const KeyData& key);
    void type(const std::string& text);

    /// Drops every touch in progress on the GPU scene, without events. A finger that is down counts again from its next
    /// press. May be called from a listener.
    void clearTouches() { _touches.clear(); }

    /// Where the mouse last was, on the classic stage.
    Point mousePosition() const { return _mouse.position(); }

    /// None when keys go straight to the classic stage, as they do once the object has left it. A press on another
    /// object takes the focus away; an object that wants it takes it in its MOUSE_DOWN listener.
    Ref<DisplayObject> focus() const;
    void setFocus(const Ref<DisplayObject>& object);

private:
    bool sendKey(const EventType<KeyData>& type, const KeyData& key);
    Ref<DisplayObject> keyTarget() const;

    MouseRouter _mouse;
    TouchProcessor _touches;
    Weak<DisplayObject> _focus;
};

}
