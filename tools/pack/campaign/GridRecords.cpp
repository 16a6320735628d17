/*
 * Writes the JSON records of campaign grids onto the end of a list held by reference, and returns
 * each id with its difficulty. A picture carries its cells in the record, while a random grid
 * carries the scale and the number of filled cells that RecipeBook chose for it. Both need a size
 * code, and a size that the game lacks throws before anything is appended.
 */
#include "pack/campaign/GridRecords.h"

#include "domain/gamedata/BoDataGrid.h"
#include "domain/puzzle/DifficultyComputer.h"
#include "pack/campaign/Pictures.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::pack {
namespace {

constexpr int RANDOM_TYPE = 1;
constexpr int PICTURE_TYPE = 2;

// The code is the one-based place in SIZES, so the first size there has code 1.
int sizeCodeOf(int width, int height) {
    const auto* size = std::ranges::find(BoDataGrid::SIZES, GridSize{width, height});
    if (size == BoDataGrid::SIZES.end()) {
        throw std::runtime_error(fmt::format("the game has no grids of {}x{} cells", width, height));
    }
    return static_cast<int>(size - BoDataGrid::SIZES.begin()) + 1;
}

}

RecordedGrid GridRecords::addPicture(int id, const ReferenceGrid& picture) {
    const int side = picture.size5();
    _list.push_back({{"id", id},
                     {"type", PICTURE_TYPE},
                     {"size", sizeCodeOf(side, side)},
                     {"grid_data", {{"grid", framed(picture, side).toObject()}}}});
    return {id, DifficultyComputer::compute(picture).difficulty};
}

RecordedGrid GridRecords::addRandom(int id, GridShape shape, double hardness, int variant) {
    // Done before the recipe is fetched, so that an impossible size fails without measuring any
    // grids.
    const int sizeCode = sizeCodeOf(shape.width, shape.height);
    const RandomRecipe& recipe = _recipes.recipe(shape, hardness, variant);
    // The game cuts the scale to two decimals, and would read 0.29 as 0.28.
    const double scale = (recipe.scalePercent + 0.5) / 100;
    _list.push_back({{"id", id},
                     {"type", RANDOM_TYPE},
                     {"size", sizeCode},
                     {"difficulty", recipe.difficulty},
                     {"ref_time", referenceSeconds(recipe.difficulty)},
                     {"grid_data", {{"scale", scale}, {"threshold", recipe.filledCells}}}});
    return {id, recipe.difficulty};
}

}
