/*
 * Sets centred dots along a curve at a fixed spacing and hands each to the fade, if there is one.
 */
#include "features/map/CurveHelper.h"

#include "lumo/display/Images.h"
#include "platform/display/Image.h"
#include "ui/effects/helpers/FadeSequenceHelper.h"

namespace quarrow::inline features::CurveHelper {
namespace {

constexpr int DOT_SPACING = 8;

}

std::optional<Point> gpuDisplayCurve(const BezierCurve& curve, const Ref<Texture>& texture, Sprite& container,
                                     const Ref<FadeSequenceHelper>& fade, std::optional<Point> previous) {
    for (const Point point : curve.getPoints(DOT_SPACING, previous)) {
        const Ref<Image> dot = container.addChild(createImage(texture));
        dot->centerPivot();
        dot->setPosition(point);
        if (fade) {
            fade->add(dot);
        }
        previous = point;
    }
    // A curve that yields no points returns the value passed in, so a chain of curves keeps its
    // spacing across it.
    return previous;
}

}
