#pragma once

#include <optional>
#include <string>

namespace quarrow::inline lumo {

/// A run of consecutive integers. An empty interval still occupies its `left` when compared with others.
struct Interval {
    int left = 0;
    int length = 0;

    [[nodiscard]] constexpr int right() const { return length == 0 ? left : left + length - 1; }
    [[nodiscard]] std::string toString() const;
    bool operator==(const Interval&) const = default;

    static bool intersect(Interval a, Interval b);
    static std::optional<Interval> intersection(Interval a, Interval b);
    /// The gap strictly between the two, in either order; none when they touch or overlap.
    static std::optional<Interval> beetween(Interval a, Interval b);
    /// The smallest interval that covers both, whether or not they meet.
    static Interval unionOf(Interval a, Interval b);
};

}
