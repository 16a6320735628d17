/*
 * Picks the size weights for one grid of a spot. The quest's letter and the season's order form a
 * key that selects a table, and the grid's place selects a row, where later grids lean towards
 * larger sizes.
 */
#include "domain/progress/bonus/BonusGridSizeProba.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace quarrow::inline domain {
namespace {

struct SizeTable {
    /// The quest's letter and the season's order.
    std::string_view key;
    /// A spot of the main quest has no fifth grid.
    std::array<BonusGridSizeProba::Row, 5> rows;
};

// Each row written here adds up to 1. The third grid under "m1" is 10 or 15 wide with equal
// chance.
constexpr std::array<SizeTable, 4> BONUS_GRID_SIZE_PROBA{{
    {"m1", {{{0.5, 0.5, 0, 0}, {0.35, 0.5, 0.15, 0}, {0, 0.5, 0.5, 0}, {0, 0.3, 0.6, 0.1}}}},
    {"m2", {{{0.4, 0.5, 0.1, 0}, {0.2, 0.5, 0.3, 0}, {0, 0.4, 0.5, 0.1}, {0, 0.25, 0.55, 0.2}}}},
    {"l1", {{{0.25, 0.6, 0.15, 0}, {0, 0.4, 0.5, 0.1}, {0, 0.2, 0.55, 0.25}, {0, 0, 0.6, 0.4}, {0, 0, 0.4, 0.6}}}},
    {"l2", {{{0.2, 0.5, 0.3, 0}, {0, 0.3, 0.5, 0.2}, {0, 0.1, 0.55, 0.35}, {0, 0, 0.4, 0.6}, {0, 0, 0.2, 0.8}}}},
}};

}

const BonusGridSizeProba::Row& BonusGridSizeProba::getValue(const BoSaga& saga, const BoSeason& season, int gridIndex) {
    const std::string key = fmt::format("{}{}", saga.isHardcore() ? 'l' : 'm', season.order());
    auto table = std::ranges::find(BONUS_GRID_SIZE_PROBA, key, &SizeTable::key);
    // A season without a table, such as "m3", is logged and uses the table of "m1".
    if (table == BONUS_GRID_SIZE_PROBA.end()) {
        Log::debug("!! No bonus grid size proba defined for " + key);
        table = BONUS_GRID_SIZE_PROBA.begin();
    }
    return table->rows.at(static_cast<std::size_t>(gridIndex));
}

}
