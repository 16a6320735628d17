#pragma once

#include "domain/gamedata/BezierCurve.h"
#include "platform/core/Json.h"

namespace quarrow::inline domain {

/// A piece of decor that turns from grey to colour when its treasure is found.
struct MapTile {
    static constexpr std::string_view baseName = "various_tile_";

    Point position;
    std::string id;

    [[nodiscard]] std::string activeName() const { return std::string(baseName) + "colored_" + id; }
    [[nodiscard]] std::string lockedName() const { return std::string(baseName) + "grey_" + id; }
};

/// A map's layout, in reference pixels.
class MapPositions {
public:
    /// The spot where a step's pin stands.
    struct Step {
        static constexpr std::string_view TYPE_STAR = "star";
        static constexpr std::string_view TYPE_TREASURE = "treasure";
        static constexpr std::string_view TYPE_DISABLED = "disabled";

        /// The spot's index in the layout.
        int id = 0;
        int stepId = 0;
        std::string type;
        int x = 0;
        int y = 0;

        [[nodiscard]] Point point() const { return {static_cast<double>(x), static_cast<double>(y)}; }
    };

    /// The way between two spots.
    struct Path {
        Step stepA;
        Step stepB;
        std::vector<BezierCurve> curves;
    };

    explicit MapPositions(const Json& positions);

    [[nodiscard]] const std::vector<Step>& steps() const { return _steps; }
    [[nodiscard]] const std::vector<Path>& curves() const { return _curves; }
    [[nodiscard]] const std::vector<MapTile>& tiles() const { return _tiles; }

    [[nodiscard]] std::optional<Step> getStepById(int index) const;
    [[nodiscard]] std::optional<Step> getStepByStepId(int stepId) const;
    [[nodiscard]] std::optional<MapTile> getTile(int index) const;
    /// The first path that starts or ends at the spot.
    [[nodiscard]] std::optional<Path> getPathFromStep(const Step& step) const;

private:
    [[nodiscard]] Step pathEnd(const Json& path, std::string_view key) const;

    std::vector<Step> _steps;
    std::vector<Path> _curves;
    std::vector<MapTile> _tiles;
};

}
