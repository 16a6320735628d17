#pragma once

#include <array>

namespace quarrow::inline domain {

class BoSaga;
class BoSeason;

/// How likely a bonus grid is to be 5, 10, 15 or 20 cells wide.
struct BonusGridSizeProba {
    using Row = std::array<double, 4>;

    /// `gridIndex` is the grid's place in its spot.
    [[nodiscard]] static const Row& getValue(const BoSaga& saga, const BoSeason& season, int gridIndex);
};

}
