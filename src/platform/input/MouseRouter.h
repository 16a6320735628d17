#pragma once

#include "platform/input/MouseEvents.h"

#include <set>
#include <vector>

namespace quarrow::inline platform {

class DisplayObject;

/// The classic layer's half of the InputRouter: turns pointer input into mouse and touch events. Positions are on the
/// classic stage.
class MouseRouter {
public:
    /// What the classic layer made of a piece of input.
    enum class Outcome {
        Ignored,
        /// It is over something that can be clicked.
        OverControl,
        /// A listener has stopped it.
        Stopped
    };

    static Ref<DisplayObject> targetAt(Point position);

    Outcome move(Point position, int finger);
    Outcome press(Point position, int finger);
    Outcome release(Point position, int finger);
    void sendRightButton(const EventType<MouseData>& type, Point position);
    void leave();

    bool isDown(int finger) const { return _fingersDown.contains(finger); }
    Point position() const { return _position; }

private:
    /// Finds the target and, for the mouse, sends the events for entering and leaving.
    Ref<DisplayObject> pointAt(Point position, int finger);
    void hover(const Ref<DisplayObject>& target);
    /// True when a listener stopped the event.
    bool send(const Ref<DisplayObject>& target, const EventType<MouseData>& type, Point position, int finger = 0,
              bool bubbles = true) const;

    Point _position;
    std::set<int> _fingersDown;
    Weak<DisplayObject> _pressed;
    /// The object under the mouse and its ancestors below the stage, innermost first.
    std::vector<Weak<DisplayObject>> _hovered;
};

}
