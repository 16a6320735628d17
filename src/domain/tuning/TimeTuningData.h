#pragma once

#include "domain/tuning/Tuning.h"

#include <optional>

namespace quarrow::inline domain {

/// The relative time that players of a velocity class take on a kind of grid. Of the untimed grids only those that
/// give stars have one.
[[nodiscard]] std::optional<double> timeTuningData(bool legendary, int velocity, bool timed, TunedGridType gridType);

}
