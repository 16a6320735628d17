#pragma once

#include "domain/puzzle/ReferenceGrid.h"
#include "pack/campaign/description/Campaign.h"
#include "pack/draw/Illustrations.h"

// Picture puzzles: drawn by hand or traced from an illustration.
namespace quarrow::pack {

ReferenceGrid gridOf(const Drawing& drawing);

/// The number of cells that line logic leaves undecided.
int undecidedCells(const ReferenceGrid& solution);

/// Gives away as few cells as it takes for line logic to solve the rest, which leaves the picture as it is.
ReferenceGrid withGivens(const ReferenceGrid& picture);

/// The picture in the middle of a square of this side, inside margins that the game crops away.
ReferenceGrid framed(const ReferenceGrid& picture, int side);

/// The puzzle of one of a map's treasures, ready to be solved.
ReferenceGrid treasurePuzzle(const Campaign& campaign, const Illustrations& illustrations, const MapPlan& map,
                             const Treasure& treasure);

}
