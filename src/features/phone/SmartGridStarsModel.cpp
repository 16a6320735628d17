/*
 * Turns a count of mistakes into stars by table lookup; a count outside zero to four leaves none.
 */
#include "features/phone/SmartGridStarsModel.h"

#include <array>

namespace quarrow::inline features {
namespace {

/// Stars by mistakes, from none to four.
constexpr std::array STARS_BY_HITS{3, 2, 2, 1, 1};

}

void SmartGridStarsModel::setHits(int hits) {
    _hits = hits;
    _stars = hits >= 0 && hits < int(STARS_BY_HITS.size()) ? STARS_BY_HITS.at(std::size_t(hits)) : 0;
    dispatch(CHANGE);
}

}
