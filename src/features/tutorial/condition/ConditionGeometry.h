#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <optional>
#include <string_view>

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline features {

class TutorialController;

/// Where the conditions measure their targets and place the hand and arrows, in the reference frame.
namespace ConditionGeometry {

/// In the GPU root, or in the classic layer's root.
Rect gpuRect(const DisplayObject& object);
Rect classicRect(const DisplayObject& object);
/// The rectangle grown by the border on each side: x for the left and right, y for the top and bottom.
inline Rect grown(const Rect& rect, Point border) {
    return rect.inflated(border.x, border.y);
}

/// The hand's point on a target: at the centre, or at three quarters of the width of a rectangle more than twice as
/// wide as high, moved by the offset in whole pixels.
Point handPoint(const Rect& target, std::optional<Point> hintOffset);
void placeHand(TutorialController& engine, const Rect& target, std::optional<Point> hintOffset, Angle rotation);
/// The same on an object of the classic layer, which the hand then follows as it moves.
void placeHandOn(TutorialController& engine, const Ref<DisplayObject>& target, std::optional<Point> hintOffset,
                 Angle rotation);

struct ArrowPlace {
    Point point;
    double degrees;
};
/// The arrow at an alignment of ALIGN_COORDS ("TL", "T", "TR", "L", "C", "BUTTON", "R", "BL", "B", "BR").
std::optional<Point> alignCoords(std::string_view alignment);
ArrowPlace arrowAt(const Rect& target, Point pair);

/// A screen element by class and dotted path, through the type converter.
Ref<DisplayObject> screenElement(const TutorialController& engine, const std::string& containerClass,
                                 const std::string& path);

}

}
