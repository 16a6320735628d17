/*
 * Derives the star times from a reference time and counts the stars that a score earns against
 * them.
 */
#include "domain/gamedata/StarTimeData.h"

#include "platform/core/Numbers.h"

#include <array>
#include <stdexcept>

namespace quarrow::inline domain {
namespace {

constexpr int MAX_STARS = 3;
constexpr std::int64_t SCORE_PER_SECOND = 10;

}

StarTimeData StarTimeData::fromRefTime(int refTime, bool timeLimited) {
    // A limited reference time of 100 gives star times of 100, 75 and 55 and a limit of 100.
    return {refTime, roundToInt(refTime * STAR2_COEF), roundToInt(refTime * STAR3_COEF), timeLimited ? refTime : 0};
}

int StarTimeData::getStarTime(int star) const {
    if (star < 1 || star > MAX_STARS) {
        throw std::out_of_range("invalid star index");
    }
    return std::array{star1Time, star2Time, star3Time}[static_cast<std::size_t>(star - 1)];
}

int StarTimeData::getStarsWon(std::uint32_t score) const {
    int stars = 0;
    // Seconds are scaled to the score's tenths, in 64 bits so that the product cannot overflow.
    // With times 100, 75 and 55, a score of 750 still earns two stars and 751 earns one.
    while (stars < MAX_STARS && score <= getStarTime(stars + 1) * SCORE_PER_SECOND) {
        ++stars;
    }
    return stars;
}

}
