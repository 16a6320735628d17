/*
 * Blocks input at registered objects by adding a listener of very high priority for each touch and
 * mouse event. That listener stops the event, runs the target's callback and remembers whether a
 * touch ended there. The next target to be unregistered uses that memory to clear the input
 * router's touches.
 */
#include "ui/popups/TamselEventShield.h"

#include "platform/core/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "platform/input/InputRouter.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/TouchEvents.h"

#include <algorithm>
#include <limits>

namespace quarrow::inline ui {
namespace {

// Far above ordinary priorities, so the shield runs before a target's own listeners, with room for
// 1000 higher values.
constexpr int SHIELD_PRIORITY = std::numeric_limits<int>::max() - 1000;

constexpr std::array<EventName, 8> SHIELDED_EVENTS{
    MouseEvent::TOUCH_BEGIN, MouseEvent::TOUCH_END,  MouseEvent::TOUCH_MOVE, MouseEvent::MOUSE_DOWN,
    MouseEvent::MOUSE_UP,    MouseEvent::MOUSE_MOVE, MouseEvent::CLICK,      TouchEvent::TOUCH,
};

bool endsATouch(const Event& event) {
    // An event with touch data counts only if a touch over the listening target has ended. The
    // others are judged by their type alone.
    if (const auto* touches = event.find<TouchData>()) {
        return touches->touchOver(event.currentTargetAs<DisplayObject>(), TouchPhase::Ended).has_value();
    }
    const EventName& type = event.type();
    return type == MouseEvent::TOUCH_END || type == MouseEvent::MOUSE_UP || type == MouseEvent::CLICK;
}

}

TamselEventShield& TamselEventShield::instance() {
    return Runtime::get<TamselEventShield>();
}

void TamselEventShield::registerTarget(const Ref<EventDispatcher>& target, const Listener& callback) {
    if (!target || find(target) != _objects.end()) {
        return;
    }
    // Targets are held weakly, so entries whose object has been destroyed stay in the list until
    // this sweep. Until then count() leaves them out.
    std::erase_if(_objects, [](const EventShieldParams& each) { return !each.target; });
    _objects.push_back({target, callback});
    for (const EventName& type : SHIELDED_EVENTS) {
        target->addListener(type, {this, &TamselEventShield::swallow}, {.priority = SHIELD_PRIORITY});
    }
}

void TamselEventShield::unregisterTarget(const Ref<EventDispatcher>& target) {
    const auto found = find(target);
    // The null test is needed as well as the search, since a null target would match an entry
    // whose object is gone.
    if (!target || found == _objects.end()) {
        return;
    }
    _objects.erase(found);
    target->offAll(this);
    if (std::exchange(_pendingProcessorCleanup, false)) {
        InputRouter::instance().clearTouches();
    }
}

void TamselEventShield::clear() {
    // Walks a copy, because unregisterTarget() erases from `_objects` and would invalidate the
    // loop's iterator.
    for (const EventShieldParams& each : std::vector(_objects)) {
        unregisterTarget(each.target);
    }
}

int TamselEventShield::count() const {
    return static_cast<int>(std::ranges::count_if(_objects, [](const auto& each) { return each.target != nullptr; }));
}

std::vector<TamselEventShield::EventShieldParams>::iterator
TamselEventShield::find(const Ref<EventDispatcher>& target) {
    return std::ranges::find_if(_objects, [&](const EventShieldParams& each) { return each.target == target; });
}

void TamselEventShield::swallow(Event& event) {
    event.stopImmediatePropagation();
    if (const auto found = find(event.currentTarget()); found != _objects.end()) {
        // The callback runs from a copy, since it may unregister its own target and so destroy the
        // entry that holds it.
        Listener(found->callback)(event);
    }
    _pendingProcessorCleanup = _pendingProcessorCleanup || endsATouch(event);
}

}
