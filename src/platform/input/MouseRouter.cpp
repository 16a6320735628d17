/*
 * Finds the object under a pointer, sends it the classic layer's events and sums up the result as
 * an Outcome. Moves, presses, releases and right-button events all pass through pointAt(), which
 * for finger 0 updates the hover first, so out, roll and over events precede them. _fingersDown,
 * _pressed and _hovered carry the state from one call to the next.
 */
#include "platform/input/MouseRouter.h"

#include "platform/display/ClassicStage.h"
#include "platform/input/Cursors.h"

#include <algorithm>
#include <ranges>

namespace quarrow::inline platform {
namespace {

using namespace MouseEvent;
using Lineage = std::vector<Weak<DisplayObject>>;

constexpr int MOUSE_FINGER = 0;

/// The object and its ancestors below the stage.
Lineage lineageOf(Ref<DisplayObject> object) {
    // Runs from the object outwards. It is empty for null and for the stage itself, which
    // therefore get no roll, over or out events.
    Lineage lineage;
    for (; object && !object.is<Stage>(); object = object->parent()) {
        lineage.emplace_back(object);
    }
    return lineage;
}

bool isShown(const Weak<DisplayObject>& object) {
    return object && object->stage();
}

bool isInButton(const Ref<DisplayObject>& object) {
    return std::ranges::any_of(lineageOf(object), [](const auto& part) { return part->buttonMode(); });
}

MouseRouter::Outcome outcomeOf(const Ref<DisplayObject>& target, bool stopped) {
    if (stopped) {
        return MouseRouter::Outcome::Stopped;
    }
    // A click listener counts only on the target itself, button mode also on an ancestor. The
    // stage is not a control even when it listens for clicks.
    const bool isControl = !target.is<Stage>() && (target->hasListener(CLICK) || isInButton(target));
    return isControl ? MouseRouter::Outcome::OverControl : MouseRouter::Outcome::Ignored;
}

}

Ref<DisplayObject> MouseRouter::targetAt(Point position) {
    ClassicStage& stage = ClassicStage::instance();
    const auto target = stage.pointerTargetAt(position);
    return target ? target : Ref<DisplayObject>(&stage);
}

MouseRouter::Outcome MouseRouter::move(Point position, int finger) {
    const auto target = pointAt(position, finger);
    // TOUCH_MOVE needs a finger that is down. Stopping it does not hold back MOUSE_MOVE, as |=
    // evaluates both sides.
    bool stopped = isDown(finger) && send(target, TOUCH_MOVE, position, finger);
    if (finger == MOUSE_FINGER) {
        stopped |= send(target, MOUSE_MOVE, position);
    }
    return outcomeOf(target, stopped);
}

MouseRouter::Outcome MouseRouter::press(Point position, int finger) {
    const auto target = pointAt(position, finger);
    // Judged first: a control that a listener disposes of has still taken the press.
    const Outcome unlessStopped = outcomeOf(target, false);
    // Inserted before the events go out, so that they carry buttonDown as true; the hover events
    // from pointAt() above still carry false.
    _fingersDown.insert(finger);
    bool stopped = send(target, TOUCH_BEGIN, position, finger);
    if (finger == MOUSE_FINGER) {
        _pressed = target;
        stopped |= send(target, MOUSE_DOWN, position);
    }
    return stopped ? Outcome::Stopped : unlessStopped;
}

MouseRouter::Outcome MouseRouter::release(Point position, int finger) {
    // Removed first, so that the hover events, TOUCH_END, MOUSE_UP and CLICK all report the finger
    // as up.
    _fingersDown.erase(finger);
    const auto target = pointAt(position, finger);
    bool stopped = send(target, TOUCH_END, position, finger);
    if (finger == MOUSE_FINGER) {
        // Taken out before MOUSE_UP is sent, and held by a Ref so that the object lasts until its
        // CLICK or RELEASE_OUTSIDE.
        const Ref<DisplayObject> pressed = std::exchange(_pressed, nullptr);
        stopped |= send(target, MOUSE_UP, position);
        if (pressed) {
            send(pressed, pressed == target ? CLICK : RELEASE_OUTSIDE, position);
        }
    }
    return outcomeOf(target, stopped);
}

void MouseRouter::sendRightButton(const EventType<MouseData>& type, Point position) {
    send(pointAt(position, MOUSE_FINGER), type, position);
}

void MouseRouter::leave() {
    // Null has an empty lineage, so hovered objects that are still shown get their out events, and
    // the over-button state is cleared.
    hover(nullptr);
}

Ref<DisplayObject> MouseRouter::pointAt(Point position, int finger) {
    auto target = targetAt(position);
    if (finger == MOUSE_FINGER) {
        _position = position;
        hover(target);
    }
    return target;
}

void MouseRouter::hover(const Ref<DisplayObject>& target) {
    Cursors::instance().setOverButton(isInButton(target));
    const Lineage entered = lineageOf(target);
    // Replaced before any event is sent, so a listener that causes another hover is compared with
    // the new lineage. Going from A to B, both inside P, left is {A, P} and entered is {B, P}: A
    // gets MOUSE_OUT and ROLL_OUT, B gets ROLL_OVER and MOUSE_OVER, and P, being in both, gets no
    // roll event.
    const Lineage left = std::exchange(_hovered, entered);
    const bool sameTarget = !left.empty() && !entered.empty() && left.front() == target;
    const auto roll = [this](const auto& objects, const Lineage& except, const EventType<MouseData>& type) {
        for (const Weak<DisplayObject>& object : objects) {
            // Checked anew for each object, because a listener called earlier in the loop may have
            // removed it.
            if (isShown(object) && std::ranges::count(except, object) == 0) {
                send(object, type, _position, MOUSE_FINGER, false);
            }
        }
    };

    if (!sameTarget && !left.empty() && isShown(left.front())) {
        send(left.front(), MOUSE_OUT, _position);
    }
    roll(left, entered, ROLL_OUT);
    // Reversed so that containers are entered before their children; ROLL_OUT runs from the
    // innermost object outwards.
    roll(entered | std::views::reverse, left, ROLL_OVER);
    if (!sameTarget && !entered.empty()) {
        send(target, MOUSE_OVER, _position);
    }
}

bool MouseRouter::send(const Ref<DisplayObject>& target, const EventType<MouseData>& type, Point position, int finger,
                       bool bubbles) const {
    // The local point is computed for this target, and buttonDown is read from _fingersDown at the
    // moment of sending, so callers must update that set first.
    const MouseData data{position, target->globalToLocal(position), isDown(finger), finger};
    Event event(type, data);
    target->send(event, bubbles);
    return event.stopped();
}

}
