#pragma once

#include "platform/core/Geometry.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quarrow::inline domain {

/// A quadratic Bezier curve from `a` to `b`. All inline, so that the content tools can use it without the game.
struct BezierCurve {
    static constexpr int LENGTH_CHORDS = 200;
    /// Bounds the work on a curve that damaged data makes absurdly long.
    static constexpr double MAX_SAMPLES = 100'000;

    Point a;
    Point b;
    Point ctrl;

    [[nodiscard]] Point getPointOnCurve(double t) const {
        return a * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + b * (t * t);
    }

    [[nodiscard]] double length() const {
        double sum = 0;
        Point previous = a;
        for (int chord = 1; chord <= LENGTH_CHORDS; ++chord) {
            const Point next = getPointOnCurve(static_cast<double>(chord) / LENGTH_CHORDS);
            sum += previous.distanceTo(next);
            previous = next;
        }
        return sum;
    }

    /// Points at least `spacing` apart, the first at least that far from `last`. The end point is never among them.
    [[nodiscard]] std::vector<Point> getPoints(int spacing, std::optional<Point> last = std::nullopt) const {
        std::vector<Point> points;
        const double step = 1 / std::min(length(), MAX_SAMPLES);
        for (double t = 0; t < 1; t += step) {
            const Point point = getPointOnCurve(t);
            if (!last || last->distanceTo(point) >= spacing) {
                last = points.emplace_back(point);
            }
        }
        return points;
    }
};

}
