#pragma once

#include "pack/campaign/description/Campaign.h"

// How hard the random grids are, and how long a person is given for a grid.
namespace quarrow::pack {

/// What a random grid record needs.
struct RandomRecipe {
    /// The noise's scale in hundredths, which is all that the game reads of it.
    int scalePercent = 0;
    int filledCells = 0;
    int difficulty = 0;
};

/// From 0 at the start of the main quest to 1 at the end of the legendary one.
double hardnessOf(const MapPlan& map, std::size_t stepIndex);

/// A harder grid is sparser and cut from finer noise, so that it has more and shorter runs. Its target is whatever such
/// grids typically score, which is measured once for each kind.
class RecipeBook {
public:
    /// `variant` is any number; neighbouring ones give grids of slightly different density.
    const RandomRecipe& recipe(GridShape shape, double hardness, int variant);

private:
    std::map<std::tuple<GridShape, int, int>, RandomRecipe> _measured;
};

/// The seconds in which an unhurried player solves a grid of this difficulty: the time for one star.
int referenceSeconds(int difficulty);
int timeLimitSeconds(int difficulty);

}
