/*
 * Decides which of several pressed handlers may fire, and widens hit tests for touch. Handlers
 * register while they are pressed; the first one to call releaseInput() gets true, and the list is
 * emptied, so a later call by another gets false until it registers again. The hit tests are
 * static and share no state with that list.
 */
#include "ui/widgets/ButtonManager.h"

#include "platform/core/Runtime.h"
#include "platform/input/InputRouter.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

// Moves the touch instead of growing the target, so the margins swap sides: growth on the right
// means probing to the left. With margins.width = 12, a touch 10 beyond the right edge probes a
// point 2 inside it.
Ref<DisplayObject> hitCorners(const ButtonManager::HitFunction& hit, Point location, const Rect& margins) {
    const double left = location.x - margins.width;
    const double right = location.x + margins.x;
    const double top = location.y - margins.height;
    const double bottom = location.y + margins.y;
    for (const Point corner : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}) {
        if (Ref<DisplayObject> target = hit(corner)) {
            return target;
        }
    }
    return nullptr;
}

}

ButtonManager& ButtonManager::instance() {
    return Runtime::get<ButtonManager>();
}

void ButtonManager::registerPendingInput(const Ref<IInputHandler>& handler) {
    if (!has(handler)) {
        _pendingInput.emplace_back(handler);
    }
}

bool ButtonManager::releaseInput(const Ref<IInputHandler>& handler) {
    if (!has(handler)) {
        return false;
    }
    // The list is emptied before the others are told, so a handler that calls back in finds
    // nothing pending, and one that registers meanwhile is not lost.
    const auto pending = std::exchange(_pendingInput, {});
    std::for_each(pending.rbegin(), pending.rend(), [&](const Weak<IInputHandler>& other) {
        // Handlers are held weakly, so one may have gone since it registered.
        if (other && other != handler) {
            other->activationCanceled();
        }
    });
    InputRouter::instance().clearTouches();
    return true;
}

bool ButtonManager::has(const Ref<IInputHandler>& handler) const {
    return std::ranges::any_of(_pendingInput, [&](const Weak<IInputHandler>& other) { return other == handler; });
}

Ref<DisplayObject> ButtonManager::hitTestExpended(const HitFunction& hit, Point location, double tolerance) {
    const Ref<DisplayObject> target = hitCorners(hit, location, {tolerance, tolerance, tolerance, tolerance});
    // A small target can lie between the corners.
    return target ? target : hit(location);
}

Ref<DisplayObject> ButtonManager::hitTestExpendedRect(const HitFunction& hit, Point location, const Rect& margins,
                                                      double slice) {
    if (Ref<DisplayObject> target = hitCorners(hit, location, margins)) {
        return target;
    }
    // Halving the margins closes the gaps between the corners. With margins of 30 on every side
    // and the default slice of 20, the probed box is 60, 30 and then 15 wide, after which the
    // touch point itself is tried last.
    if (margins.x + margins.width <= slice && margins.y + margins.height <= slice) {
        return hit(location);
    }
    return hitTestExpendedRect(hit, location, {margins.x / 2, margins.y / 2, margins.width / 2, margins.height / 2});
}

}
