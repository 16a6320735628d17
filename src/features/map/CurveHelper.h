#pragma once

#include "domain/gamedata/BezierCurve.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace quarrow::inline ui {
class FadeSequenceHelper;
}

namespace quarrow::inline features::CurveHelper {

/// Lays the texture along the curve as a row of dots. Gives the last dot, from which the next curve keeps the spacing.
std::optional<Point> gpuDisplayCurve(const BezierCurve& curve, const Ref<Texture>& texture, Sprite& container,
                                     const Ref<FadeSequenceHelper>& fade, std::optional<Point> previous = {});

}
