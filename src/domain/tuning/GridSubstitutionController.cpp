/*
 * Decides whether a random grid gives way to a drawn one, and picks that one from the group or
 * world pools. getSubstituteGrid() first rules out the steps that cannot be replaced, then lets
 * the test letter refuse or force a pool, and only otherwise asks winsSubstitution() for a roll. A
 * null result means that there is no substitute.
 */
#include "domain/tuning/GridSubstitutionController.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/puzzle/DifficultyComputer.h"
#include "domain/session/BaseSessionModel.h"
#include "domain/tuning/GridSubstitutionHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselRandTest.h"
#include "platform/core/RandomSource.h"

namespace quarrow::inline domain {
namespace {

/// Of one draw; the rest goes to the map's world.
constexpr double SYMBOL_BOUND = 0.15;
// The bounds are cumulative: a draw of 0.1 gives a symbol, 0.3 a picture and 0.7 the world's pool,
// so the shares are 15, 25 and 60 percent.
constexpr double PICTURE_BOUND = 0.4;

Ref<BoGrid> drawFromGroup(int group, const Ref<BoGrid>& replaced) {
    BoGridsByGroup& pools = StaticData::instance().gridsByGroup();
    // The count and the lookup have to use the same group and width, or the index could miss the
    // pool.
    const int index = RandomSource::instance().below(pools.getGridCountOfGroup(group, replaced->width()));
    return BoGrid::createGridFrom(replaced, pools.getGridOfGroupByIndex(group, index, replaced->width()));
}

Ref<BoGrid> drawFromWorld(std::string_view pack, const Ref<BoGrid>& replaced) {
    const Ref<BoWorld> world = StaticData::instance().worlds().fromName(BoWorld::packToWorld(pack));
    BoGridsByWorld& pools = StaticData::instance().gridsByWorld();
    const int index = RandomSource::instance().below(pools.getGridCountOfWorld(world, replaced->width()));
    return BoGrid::createGridFrom(replaced, pools.getGridOfWorldByIndex(world, index, replaced->width()));
}

Ref<BoGrid> drawFromAnyPool(std::string_view pack, const Ref<BoGrid>& replaced) {
    const double draw = randomUnit();
    if (draw >= PICTURE_BOUND) {
        return drawFromWorld(pack, replaced);
    }
    return drawFromGroup(draw < SYMBOL_BOUND ? BoGridsByGroup::GROUP_SYMBOL : BoGridsByGroup::GROUP_PICTURE, replaced);
}

/// Whichever comes closer to the difficulty that the replaced grid aims at; in a tie, the picture.
Ref<BoGrid> pictureOrInverse(const Ref<BoGrid>& picture, const Ref<BoGrid>& replaced) {
    const Ref<BoDataGrid> copy = picture ? picture->record()->clone() : nullptr;
    // Without a picture, or a copy of its record to invert, there is nothing to compare, and the
    // argument goes back as it came, null included.
    if (!copy) {
        return picture;
    }
    const Ref<BoGrid> inverse = BoGrid::createGridFrom(replaced, copy->inverse());
    const auto distanceOf = [&](const Ref<BoGrid>& grid) {
        // The distance counts both ways: when aiming at 50, a picture of 60 loses to an inverse of
        // 45, as 10 is more than 5.
        return std::abs(DifficultyComputer::compute(grid->grid()).difficulty - replaced->expectedDifficulty());
    };
    return distanceOf(picture) <= distanceOf(inverse) ? picture : inverse;
}

}

Ref<BoGrid> GridSubstitutionController::getSubstituteGrid(const std::vector<Ref<BoGrid>>& grids, int gridIndex,
                                                          std::string_view world) const {
    // The last grid is never replaced: of five, indices 0 to 3 qualify. The signed size makes the
    // bound -1 for an empty list, which refuses any index instead of wrapping.
    if (!settingsContext().F_GRID_SUBSTITUTION || lock || gridIndex < 0 || gridIndex >= std::ssize(grids) - 1) {
        return nullptr;
    }
    const Ref<BoGrid>& replaced = grids[static_cast<std::size_t>(gridIndex)];
    const std::optional<std::string> letter = TamselRandTest::instance().getVal(TamselRandTest::RANDOM_PIXEL_ART);
    if (replaced->type() != BoDataGrid::TYPE_RANDOM || letter == "b") {
        return nullptr;
    }
    // The letters c, d and e fix the pool and skip both the roll and the comparison with the
    // inverse. An unset letter matches none of them and reaches the last line.
    if (letter == "c") {
        return drawFromGroup(BoGridsByGroup::GROUP_PICTURE, replaced);
    }
    if (letter == "d") {
        return drawFromGroup(BoGridsByGroup::GROUP_SYMBOL, replaced);
    }
    if (letter == "e") {
        return drawFromWorld(world, replaced);
    }
    return winsSubstitution(replaced->width()) ? pictureOrInverse(drawFromAnyPool(world, replaced), replaced) : nullptr;
}

bool GridSubstitutionController::winsSubstitution(int gridWidth) const {
    const Ref<BoMap>& map = _sessionModel->currentMap();
    if (!map || _sessionModel->userInfo()->ppBoughtFb <= 0) {
        return false;
    }
    const bool isLegendary = StaticData::instance().sagas().getSagaFromId(map->sagaId())->isHardcore();
    // A missing probability counts as 0, which no draw falls below.
    return randomUnit() < GridSubstitutionHelper::getLowProba(gridWidth, map->seasonId(), isLegendary).value_or(0);
}

}
