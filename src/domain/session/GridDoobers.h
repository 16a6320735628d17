#pragma once

#include "domain/gamedata/BoDistribModel.h"
#include "domain/gamedata/StarTimeData.h"

#include <limits>
#include <optional>
#include <vector>

namespace quarrow::inline domain {

class BoGrid;
class ReferenceGrid;
class TuningController;

/// The pick-ups (doobers) hidden at random under a solution's filled cells: health or seconds, never both.
class GridDoobers {
public:
    /// A grid without a distribution model gets none.
    GridDoobers(const ReferenceGrid& solution, const BoGrid& grid, const TuningController& tuning,
                const std::optional<StarTimeData>& starTimes);

    /// 0 for a cell without one.
    [[nodiscard]] int dpValue(int column, int row) const { return _dpValues.at(indexOf(column, row)); }
    [[nodiscard]] int timeValue(int column, int row) const { return _timeValues.at(indexOf(column, row)); }

    /// The numbers aimed at, even where the cells ran out.
    [[nodiscard]] int nbBonusDP() const { return _nbBonusDP; }
    [[nodiscard]] int nbBonusTime() const { return _nbBonusTime; }
    /// Not a number without health pick-ups.
    [[nodiscard]] double avgDP() const { return _avgDP; }

private:
    struct Placement;

    void placeHealth(Placement& placement, const Distribution& model);
    void placeTime(Placement& placement, const Distribution& model);
    [[nodiscard]] std::size_t indexOf(int column, int row) const {
        return static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(_width);
    }

    int _width;
    std::vector<int> _dpValues;
    std::vector<int> _timeValues;
    int _nbBonusDP = 0;
    int _nbBonusTime = 0;
    double _avgDP = std::numeric_limits<double>::quiet_NaN();
};

}
