#pragma once

#include <optional>

namespace quarrow::inline domain {

/// How likely a preliminary random grid is to be replaced by a picture. There are values only for the widths 5, 10, 15
/// and 20 and the seasons 1 and 2.
struct GridSubstitutionHelper {
    [[nodiscard]] static std::optional<double> getLowProba(int gridSize, int seasonId, bool isLegendary);
    [[nodiscard]] static std::optional<double> getAvgProba(int gridSize, int seasonId, bool isLegendary);
    [[nodiscard]] static std::optional<double> getHighProba(int gridSize, int seasonId, bool isLegendary);
};

}
