#pragma once

#include <cstdint>

namespace quarrow::inline domain {

/// The finishing times, in seconds, that earn one, two and three stars.
struct StarTimeData {
    static constexpr double STAR2_COEF = 0.75;
    static constexpr double STAR3_COEF = 0.55;

    int star1Time = 0;
    int star2Time = 0;
    int star3Time = 0;
    /// The time limit that goes with times made from a reference time; 0 for none.
    int starTimeLimit = 0;

    [[nodiscard]] static StarTimeData fromRefTime(int refTime, bool timeLimited);

    /// `star` is 1, 2 or 3.
    [[nodiscard]] int getStarTime(int star) const;
    /// A score is a finishing time in tenths of a second. It is unsigned, so -1 for "no score" earns no star.
    [[nodiscard]] int getStarsWon(std::uint32_t score) const;

    bool operator==(const StarTimeData&) const = default;
};

}
