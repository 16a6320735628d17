#pragma once

#include <string>

namespace quarrow::inline features {

/// The steps of a series of the tutorial map's grids, and how far a later series moves them.
struct StepShift {
    int first;
    int last;
    int by;
    /// A step whose grids the later series does not share, or none.
    int skipped = -1;
};

/// The tablet map's second series: its steps 1101 to 1110 again as 1116 to 1125, but for step 1105, whose grids step
/// 1120 does not play.
inline constexpr StepShift SECOND_SERIES{.first = 1101, .last = 1110, .by = 15, .skipped = 1105};
/// The phone map's second series: its steps 1131 to 1137 again as 7131 to 7137.
inline constexpr StepShift PHONE_SECOND_SERIES{.first = 1131, .last = 1137, .by = 6000};

/// A later series of the tutorial map that plays the same grids: the entries of the given steps, keyed "step_grid",
/// under their moved step ids.
template <class Table>
Table laterSeries(const Table& table, StepShift shift) {
    Table series;
    for (const auto& [key, value] : table) {
        const int step = std::stoi(key.substr(0, key.find('_')));
        if (step >= shift.first && step <= shift.last && step != shift.skipped) {
            series.emplace(std::to_string(step + shift.by) + key.substr(key.find('_')), value);
        }
    }
    return series;
}

}
