/*
 * Keeps the list of touches and bubbles TOUCH events from their targets. A press looks for its
 * target once, and its moves and release go to that same object wherever the finger is, while a
 * hover looks for its target anew each time. The list holds either one hover or pressed touches
 * only: begin drops the hover, and hover does nothing while a finger is pressed. Each event
 * carries a copy of the list made by snapshot, so a listener may change the list itself.
 */
#include "platform/input/TouchProcessor.h"

#include "platform/display/GpuStage.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

constexpr int MOUSE_ID = 0;

Ref<DisplayObject> targetAt(Point position) {
    return GpuStage::instance().hitTest(position, true);
}

bool isHover(const Touch& touch) {
    return touch.phase == TouchPhase::Hover;
}

}

void TouchProcessor::hover(Point position) {
    // A hover beside a pressed finger would count as a second finger.
    if (!std::ranges::all_of(_touches, isHover)) {
        return;
    }
    // The new touch starts at this very position, so the first hover reports no movement.
    if (_touches.empty()) {
        _touches.push_back({.id = MOUSE_ID, .global = position});
    }
    Touch& touch = _touches.front();
    const auto target = targetAt(position);
    const auto left = std::exchange(touch.target, target);
    touch.previousGlobal = std::exchange(touch.global, position);

    // Taken before either event, so both objects get the same data. For the object that was left,
    // the touch in it already has its new target.
    const TouchData data = snapshot(MOUSE_ID);
    if (left && left != target) {
        left->bubble(TouchEvent::TOUCH, data);
    }
    // A listener of the object that was left may have cleared the touches, and then the new target
    // gets no event.
    if (target && !_touches.empty()) {
        target->bubble(TouchEvent::TOUCH, data);
    }
}

void TouchProcessor::begin(int id, Point position) {
    // A press whose id is still in the list replaces the old touch, which gets no event of its
    // own.
    std::erase_if(_touches, [id](const Touch& touch) { return touch.id == id || isHover(touch); });
    // A press over nothing is not kept. Pressed touches therefore have a target, which send uses
    // without a check.
    if (const auto target = targetAt(position)) {
        send(_touches.emplace_back(Touch{.id = id, .global = position, .target = target}), TouchPhase::Began, position);
    }
}

void TouchProcessor::move(int id, Point position) {
    if (Touch* touch = findPressed(id)) {
        send(*touch, TouchPhase::Moved, position);
    }
}

void TouchProcessor::end(int id, Point position) {
    if (Touch* touch = findPressed(id)) {
        send(*touch, TouchPhase::Ended, position);
    }
}

void TouchProcessor::withdraw(int id) {
    if (const Touch* touch = find(id)) {
        const auto target = touch->target;
        forget(id);
        // The touch may be a hover over nothing, which has no target.
        if (target) {
            target->bubble(TouchEvent::TOUCH, snapshot(std::nullopt));
        }
    }
}

Touch* TouchProcessor::find(int id) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

Touch* TouchProcessor::findPressed(int id) {
    Touch* touch = find(id);
    return touch && !isHover(*touch) ? touch : nullptr;
}

void TouchProcessor::forget(int id) {
    std::erase_if(_touches, [id](const Touch& touch) { return touch.id == id; });
}

/// All bookkeeping comes before the event, because a listener may clear the touches or throw.
void TouchProcessor::send(Touch& touch, TouchPhase phase, Point position) {
    touch.phase = phase;
    touch.previousGlobal = std::exchange(touch.global, position);
    // Copied, because forget destroys the touch that the reference stands for.
    const auto target = touch.target;
    const TouchData data = snapshot(touch.id);
    // The snapshot already holds the touch in its Ended phase, so listeners still see it although
    // the list no longer has it.
    if (phase == TouchPhase::Ended) {
        forget(touch.id);
    }
    target->bubble(TouchEvent::TOUCH, data);
}

TouchData TouchProcessor::snapshot(std::optional<int> changedId) const {
    TouchData data{_touches};
    for (Touch& touch : data.touches) {
        // Without a changed id this holds for every touch, so all of them become Stationary.
        if (touch.id != changedId) {
            touch.phase = TouchPhase::Stationary;
        }
    }
    return data;
}

}
