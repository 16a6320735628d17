/*
 * Places a touch in an object's coordinates and picks out the touches that belong to an object,
 * judged by each touch's target and not by where the touch is now.
 */
#include "platform/input/TouchEvents.h"

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {

Point Touch::locationIn(const Ref<DisplayObject>& space) const {
    return space->globalToLocal(global);
}

Point Touch::movementIn(const Ref<DisplayObject>& space) const {
    // Both points go through the space's transform as it is now, so a movement of the space itself
    // between the two events does not count.
    return locationIn(space) - space->globalToLocal(previousGlobal);
}

bool Touch::isOver(const Ref<DisplayObject>& object) const {
    const auto container = object.as<Sprite>();
    // A hover over nothing has no target and so is over no object.
    return target && (container ? container->contains(target) : object == target);
}

std::optional<Touch> TouchData::touchOver(const Ref<DisplayObject>& object, std::optional<TouchPhase> phase) const {
    const auto found = touchesOver(object, phase);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Touch> TouchData::touchesOver(const Ref<DisplayObject>& object, std::optional<TouchPhase> phase) const {
    auto found = touches;
    std::erase_if(found, [&](const Touch& touch) { return (phase && touch.phase != phase) || !touch.isOver(object); });
    return found;
}

}
