#pragma once

#include "pack/base/SourceError.h"
#include "platform/core/Geometry.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

// The campaign as content/campaign describes it; see docs/campaign.md. Nothing in this folder needs the game's
// libraries, so the tools that draw the maps can read it too.
namespace quarrow::pack {

/// A grid drawn as text: X filled, . empty, O given filled, - given empty.
struct Drawing {
    Location where;
    std::vector<std::string> rows;
};

struct DrawnGrid {
    int id = 0;
    Drawing drawing;
};

struct GridShape {
    int width = 0;
    int height = 0;

    auto operator<=>(const GridShape&) const = default;
};

struct GridPlan {
    /// Which of its map's sizes the grid has. A Picture is a treasure's puzzle; the others are random.
    enum Role { Small, Usual, Large, Picture };

    Role role = Usual;
    bool timed = false;
};

/// What is filled inside the outline when an illustration becomes a puzzle.
enum class TraceStyle {
    Seams, ///< All but the lines where two colours meet.
    Main,  ///< The commonest colour.
    Dark,  ///< The darker colours.
    Light, ///< The lighter colours.
    Solid, ///< Everything.
};

struct Treasure {
    Location where;
    std::string illustration;
    std::string label;
    TraceStyle style = TraceStyle::Seams;

    /// The item's name, which is also that of its picture file.
    std::string itemName() const { return "treasure_" + illustration; }
};

struct StepPlan {
    int id = 0;
    std::string title;
    std::vector<GridPlan> grids;
    /// When there are any, the step is a lesson and plays these instead.
    std::vector<DrawnGrid> lessonGrids;

    bool hasTreasure() const { return grids.back().role == GridPlan::Picture; }
};

struct MapPlan {
    static constexpr int MAPS_PER_SEASON = 12;

    Location where;
    int id = 0;
    /// The map under whose id this one is played, or 0.
    int replaces = 0;
    int sagaId = 0;
    /// From 1, running on across seasons.
    int order = 0;
    std::string pack;
    std::string title;
    /// By GridPlan::Role.
    std::vector<GridShape> sizes;
    /// The corners of the line that the path rounds off, in reference pixels.
    std::vector<Point> route;
    std::vector<StepPlan> steps;
    std::vector<Treasure> treasures;

    int season() const { return (order - 1) / MAPS_PER_SEASON + 1; }
    std::string world() const { return pack.substr(0, pack.find('_')); }
};

/// Pictures that may stand in for random grids.
struct Pool {
    Location where;
    std::vector<DrawnGrid> grids;
    std::vector<std::string> illustrations;
};

struct World {
    std::string name;
    std::string label;
    std::string treasureNote;
    Pool pool;
};

struct Campaign {
    /// Reads the folder "campaign" of the content folder.
    explicit Campaign(const std::filesystem::path& contentDirectory);

    /// Throws for a name that is not a world's.
    const World& world(const std::string& name) const;

    std::filesystem::path directory;
    std::vector<World> worlds;
    std::vector<MapPlan> maps;
    /// By the name of the illustration that they show.
    std::map<std::string, Drawing> pictures;
    /// By group number.
    std::map<int, Pool> groups;
};

}
