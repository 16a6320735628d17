/*
 * Turns the position, kind and time limit of a grid into the texts and pictures of its mission.
 * The constructor settles the kind once, and a positive limit makes the grid timed; together these
 * two pick the artwork from one table.
 */
#include "features/gridflow/mission/GridTransitionFormater.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"

#include <array>

namespace quarrow::inline features {
namespace {

struct MissionArt {
    std::string_view character;
    std::string_view picture;
};

struct KindArt {
    MissionArt untimed;
    MissionArt timed;
};

/// By kind of grid.
constexpr std::array<KindArt, 3> MISSION_ART{{
    {{"missions.Character", "mb.illus.MissionPreliminary"}, {"missions.TimeChar", "mb.illus.MissionPreliminaryTimed"}},
    {{"missions.CharacterTreasure", "mb.illus.MissionTreasure"},
     {"missions.TimeCharTreasure", "mb.illus.MissionTreasureTimed"}},
    {{"missions.CharacterStar", "mb.illus.MissionStar"}, {"missions.TimeCharStar", "mb.illus.MissionStarTimed"}},
}};

// The kind is used as an index, so the rows of the table must follow the order of the Kind enum;
// at() throws for a kind beyond the third row.
const MissionArt& artOf(std::size_t kind, bool timed) {
    return timed ? MISSION_ART.at(kind).timed : MISSION_ART.at(kind).untimed;
}

// 59 seconds give "seconds", 60 to 119 "minute", and 120 or more "minutes".
std::string unitOf(double seconds) {
    if (seconds >= 2 * DateHelpers::SECONDS_PER_MINUTE) {
        return _("minutes");
    }
    return seconds >= DateHelpers::SECONDS_PER_MINUTE ? _("minute") : _("seconds");
}

}

// The preliminary flag wins over treasure, and a grid with neither is a Star.
GridTransitionFormater::GridTransitionFormater(int gridIndex, int gridsCount, const Ref<Bitmap>& gridSnapshot,
                                               int gridSize, double timeLimit, bool preliminary, bool treasure)
    : _gridIndex(gridIndex),
      _gridsCount(gridsCount),
      _gridSnapshot(gridSnapshot),
      _gridSize(gridSize),
      _timeLimit(timeLimit),
      _kind(preliminary ? Preliminary : (treasure ? Treasure : Star)) {}

// The last index is the count less 1: of 3 grids, index 0 reads as 1 of 3 and index 2 as the final
// grid.
std::string GridTransitionFormater::missionTitle() const {
    return _gridIndex + 1 == _gridsCount ? _("Final grid") : Z_("Grid\u00A0%1 of %2", _gridIndex + 1, _gridsCount);
}

std::string GridTransitionFormater::description() const {
    // The grid at the index counts as still to do: index 1 of 3 leaves 2.
    const int left = _gridsCount - _gridIndex;
    return left > 1 ? Z_("%1\u00A0grids left to finish the Level!", left)
                    : Z_("%1\u00A0grid left to finish the Level!", left);
}

std::string GridTransitionFormater::missionDescription() const {
    if (!isTimed()) {
        return _("Complete the Grid!");
    }
    const std::string limit =
        DateHelpers::timestampToString(toInt32(_timeLimit), {.divideBy = 1, .noWhiteSpace = true});
    return Z_("Complete the Grid in less than %1\u00A0%2!", limit, unitOf(_timeLimit));
}

Ref<Clip> GridTransitionFormater::missionCharacter() const {
    return GridFlowParts::symbol(artOf(_kind, isTimed()).character);
}

Ref<DisplayObject> GridTransitionFormater::picture() {
    const auto holder = make<Sprite>();
    holder->addChild(Classes::getInstance(artOf(_kind, isTimed()).picture).as<Image>());
    return holder;
}

}
