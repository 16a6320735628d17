/*
 * Computes with inclusive first and last positions, then turns them back into a start and a
 * length.
 */
#include "lumo/utils/Interval.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

Interval spanning(int first, int last) {
    // Both ends count: 3 to 5 has length 3.
    return {first, last - first + 1};
}

}

std::string Interval::toString() const {
    return fmt::format("Interval [{}-{}]", left, right());
}

bool Interval::intersect(Interval a, Interval b) {
    return b.left <= a.right() && a.left <= b.right();
}

std::optional<Interval> Interval::intersection(Interval a, Interval b) {
    if (!intersect(a, b)) {
        return std::nullopt;
    }
    // An empty interval at 4 met with [2-6] gives {4, 1}, since its right end equals its left.
    return spanning(std::max(a.left, b.left), std::min(a.right(), b.right()));
}

std::optional<Interval> Interval::beetween(Interval a, Interval b) {
    // For [1-3] and [7-9] the gap is 4 to 6. For [1-3] and [4-6] first is 4 and last is 3, so
    // there is none.
    const int first = std::min(a.right(), b.right()) + 1;
    const int last = std::max(a.left, b.left) - 1;
    if (first > last) {
        return std::nullopt;
    }
    return spanning(first, last);
}

Interval Interval::unionOf(Interval a, Interval b) {
    return spanning(std::min(a.left, b.left), std::max(a.right(), b.right()));
}

}
