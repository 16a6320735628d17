#pragma once

#include "domain/puzzle/ReferenceGrid.h"
#include "pack/campaign/Pacing.h"

namespace quarrow::pack {

/// A grid that has been given a record.
struct RecordedGrid {
    int id = 0;
    int difficulty = 0;
};

/// Appends records to the game data's list of grids.
class GridRecords {
public:
    explicit GridRecords(Json& list) : _list(list) {}

    /// The picture is framed by margins up to the next of the sizes that a record can have.
    RecordedGrid addPicture(int id, const ReferenceGrid& picture);
    RecordedGrid addRandom(int id, GridShape shape, double hardness, int variant);

private:
    Json& _list;
    RecipeBook _recipes;
};

}
