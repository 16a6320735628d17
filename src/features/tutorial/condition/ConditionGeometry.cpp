/*
 * Turns a target's rectangle into the points and angles at which the tutorial layer draws its hand
 * and arrows. Conditions measure with gpuRect() or classicRect(), according to where the target
 * lives, then pass the rectangle to handPoint() or arrowAt(). Nothing is kept between calls, and a
 * missing layer or screen controller makes the placing and lookup functions do nothing or return
 * null.
 */
#include "features/tutorial/condition/ConditionGeometry.h"

#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TamselTypeConverter.h"
#include "features/tutorial/TutorialController.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/GpuStage.h"
#include "ui/screens/ScreenController.h"

#include <cmath>

namespace quarrow::inline features::ConditionGeometry {
namespace {

// Each pair runs from -1 at the left or top to 1 at the right or bottom, with 0 in the middle;
// arrowAt() relies on this range to stay on the rectangle.
constexpr std::array<std::pair<std::string_view, Point>, 10> ALIGN_COORDS{{
    {"TL", {-1, -1}},
    {"T", {0, -1}},
    {"TR", {1, -1}},
    {"L", {-1, 0}},
    {"C", {0, 0}},
    {"BUTTON", {0, 0}},
    {"R", {1, 0}},
    {"BL", {-1, 1}},
    {"B", {0, 1}},
    {"BR", {1, 1}},
}};

}

Rect gpuRect(const DisplayObject& object) {
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    return root ? object.boundsIn(*root) : object.globalBounds();
}

Rect classicRect(const DisplayObject& object) {
    const Ref<Sprite>& root = settingsContext().nativeStage;
    return root ? object.boundsIn(*root) : object.globalBounds();
}

// For x 100, width 300 and height 100, 300 exceeds 200, so the hand is at 25 + 300 = 325, three
// quarters across. At width 200 exactly it stays at the centre, 200. Offsets are cut towards zero:
// -2.7 moves it by -2.
Point handPoint(const Rect& target, std::optional<Point> hintOffset) {
    const Point offset = hintOffset.value_or(Point{});
    const double dx = std::trunc(offset.x);
    const double dy = std::trunc(offset.y);
    const double x = target.width > 2 * target.height ? dx + 0.25 * target.x + 0.75 * target.right()
                                                      : dx + 0.5 * (target.x + target.right());
    return {x, dy + 0.5 * (target.y + target.bottom())};
}

void placeHand(TutorialController& engine, const Rect& target, std::optional<Point> hintOffset, Angle rotation) {
    if (ITutorialLayer* layer = engine.tutoLayer().get()) {
        const Point point = handPoint(target, hintOffset);
        layer->setHandPosition(point.x, point.y, rotation);
    }
}

// Hands over a function rather than a point, so the layer can work the point out again from new
// bounds. The offset is captured by value because the function outlives this call.
void placeHandOn(TutorialController& engine, const Ref<DisplayObject>& target, std::optional<Point> hintOffset,
                 Angle rotation) {
    if (ITutorialLayer* layer = engine.tutoLayer().get()) {
        layer->setHandOn(
            target, [hintOffset](const Rect& bounds) { return handPoint(bounds, hintOffset); }, rotation);
    }
}

// The match is exact and case-sensitive; an unknown name gives no pair, and the conditions then
// place no arrow.
std::optional<Point> alignCoords(std::string_view alignment) {
    for (const auto& [name, pair] : ALIGN_COORDS) {
        if (name == alignment) {
            return pair;
        }
    }
    return std::nullopt;
}

// Halving the pair turns it into weights of the two edges. "R" is (1, 0), so hx is 0.5: x is the
// right edge, y the middle, and the angle 180. "T" gives the top middle and 180 - 90 = 90.
ArrowPlace arrowAt(const Rect& target, Point pair) {
    const double hx = pair.x / 2;
    const double hy = pair.y / 2;
    const double x = (0.5 - hx) * target.x + (0.5 + hx) * target.right();
    const double y = (0.5 - hy) * target.y + (0.5 + hy) * target.bottom();
    const double degrees = 180 + std::atan2(hy, hx) * 180 / std::numbers::pi;
    return {{x, y}, degrees};
}

Ref<DisplayObject> screenElement(const TutorialController& engine, const std::string& containerClass,
                                 const std::string& path) {
    const Ref<ScreenController> screens = engine.screenController();
    if (!screens || path.empty()) {
        return nullptr;
    }
    const TamselTypeConverter& converter = engine.typeConverter();
    return screens->getScreenElementById(converter.convertClassName(containerClass), converter.convertClassName(path))
        .as<DisplayObject>();
}

}
