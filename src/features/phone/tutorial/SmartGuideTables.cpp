/*
 * Fills the guide tables with hand-written entries that say which lines to explain and which cells
 * open and close each guide. addSmartGuides() lists the cells with the row and column helpers and
 * wraps each AutoGuide through guide(). Where an entry holds several guides, the start cells of a
 * later one repeat the end cells of those before it, which chains them. Nothing is drawn here:
 * frames and arrows are worked out from the solution when a guide's layer is constructed.
 */
#include "features/phone/tutorial/SmartGuideTables.h"

#include "features/phone/tutorial/TutorialGuideProceduralLayer.h"
#include "features/tutorial/lessons/TutorialData.h"

#include <initializer_list>

namespace quarrow::inline features {
namespace {

/// The cells of a whole row, or of a whole column.
Cells row(int index, int width) {
    // The width is the grid's own, given by hand: row(1, 3) gives (0, 1), (1, 1) and (2, 1).
    Cells cells;
    for (int x = 0; x < width; ++x) {
        cells.push_back({double(x), double(index)});
    }
    return cells;
}

Cells column(int index, int height) {
    // The index is the x of each cell here: column(1, 3) gives (1, 0), (1, 1) and (1, 2).
    Cells cells;
    for (int y = 0; y < height; ++y) {
        cells.push_back({double(index), double(y)});
    }
    return cells;
}

Cells rows(std::initializer_list<int> indexes, int width) {
    Cells cells;
    for (const int index : indexes) {
        cells = std::move(cells) + row(index, width);
    }
    return cells;
}

Cells columns(std::initializer_list<int> indexes, int height) {
    Cells cells;
    for (const int index : indexes) {
        cells = std::move(cells) + column(index, height);
    }
    return cells;
}

using Def = TutorialGuideLayerDefinition;

Def guide(const AutoGuide& lines) {
    // Stores the lines for later; no board or session is needed until the layer is created.
    return TutorialGuideAutoProceduralLayerDefinition(lines);
}

}

// Assigning by key replaces what the key held, so a key must stand here once. Designated
// initializers must follow the order of AutoGuide's members: the lines, start, end, then the
// message and switches. A line index outside the solution is skipped without an error, so a wrong
// number shows as a missing drawing.
void addSmartGuides(TutorialGuide::Tables& tables) {
    // Step 1: single lines, one clue or two.
    tables["1131_3643"] = {guide({.columns = {0}, .end = column(0, 3)})};
    tables["1131_3644"] = {guide({.columns = {0}, .end = column(0, 4)})};
    tables["1131_3645"] = {guide({.columns = {0}, .end = column(0, 5)})};
    tables["1131_3646"] = {guide({.rows = {0}, .end = row(0, 4)})};
    tables["1131_3647"] = {guide({.rows = {0}, .end = row(0, 5)})};
    // Two cells of column 1 close the first guide and open the one for row 0, which crosses that
    // column at (1, 0).
    tables["1131_3648"] = {guide({.columns = {1}, .end = Cells{{1, 0}, {1, 1}}}),
                           guide({.rows = {0}, .start = Cells{{1, 0}, {1, 1}}, .end = row(0, 2)})};
    // The last guide starts from five different cells, not six, as the row and the column share
    // (1, 0).
    tables["1131_3649"] = {guide({.rows = {0}, .end = row(0, 3)}),
                           guide({.columns = {1}, .start = row(0, 3), .end = column(1, 3)}),
                           guide({.columns = {0, 2}, .start = row(0, 3) + column(1, 3)})};

    // Step 2: a full line, then what it leaves.
    tables["1132_3650"] = {guide({.rows = {0}, .end = row(0, 3)}),
                           guide({.columns = {0}, .start = row(0, 3), .end = column(0, 3)}),
                           guide({.rows = {1, 2}, .columns = {1, 2}, .start = row(0, 3) + column(0, 3)})};
    tables["1132_3651"] = {guide({.columns = {0, 2}, .end = columns({0, 2}, 3)}),
                           guide({.columns = {1}, .start = columns({0, 2}, 3), .message = " "})};
    tables["1132_3652"] = {guide({.rows = {1}, .end = row(1, 3)}), guide({.columns = {1}, .start = row(1, 3)})};
    tables["1132_3653"] = {guide({.columns = {1, 3}, .end = columns({1, 3}, 3)}),
                           guide({.columns = {0, 2, 4}, .start = columns({1, 3}, 3)})};
    // With the arrows off, the runs of both columns are still framed.
    tables["1132_3654"] = {guide({.columns = {1, 2}, .end = columns({1, 2}, 3), .showArrows = false})};
    tables["1132_3655"] = {guide({.columns = {0}, .end = column(0, 4)}), guide({.rows = {2}, .start = column(0, 4)})};

    // Step 3: rows and columns together.
    tables["1133_3656"] = {guide({.rows = {0}, .columns = {0}, .end = row(0, 3) + column(0, 3)})};
    tables["1133_3657"] = {guide({.rows = {0, 2}, .end = rows({0, 2}, 3)}),
                           guide({.columns = {0, 2}, .start = rows({0, 2}, 3)})};
    tables["1133_3658"] = {guide({.rows = {2}, .end = row(2, 3)}), guide({.columns = {0, 2}, .start = row(2, 3)})};

    // Step 4: full lines first.
    tables["1134_3659"] = {guide({.rows = {1}, .end = row(1, 4)}), guide({.rows = {2, 3}, .start = row(1, 4)})};
    tables["1134_3660"] = {guide({.rows = {1}, .end = row(1, 4)}), guide({.columns = {0, 3}, .start = row(1, 4)})};
    tables["1134_3661"] = {guide({.rows = {1}, .end = row(1, 4)}), guide({.columns = {0, 3}, .start = row(1, 4)})};

    // Steps 5 to 9: one deduction a grid, without frames where the clues say it all.
    tables["1135_3662"] = {guide({.columns = {0, 2, 3}, .end = columns({0, 2, 3}, 2)})};
    tables["1135_3663"] = {guide({.rows = {1}, .end = row(1, 4)}), guide({.columns = {0, 2, 3}, .start = row(1, 4)})};
    tables["1135_3664"] = {guide({.rows = {0, 3}, .end = rows({0, 3}, 4)})};
    tables["1136_3665"] = {guide({.rows = {0, 2, 4}, .end = rows({0, 2, 4}, 5)})};
    // Without start cells, a line counts as solved here only if the solution leaves nothing in it
    // to fill.
    tables["1136_3666"] = {guide({.rows = {0, 4}, .columns = {0, 4}})};
    // With the frames off, only arrows tie the clues of row 4 to its runs.
    tables["1136_3667"] = {guide({.rows = {4}, .end = row(4, 5), .showRects = false})};
    tables["1137_3668"] = {guide({.rows = {4}, .columns = {0}, .end = row(4, 5) + column(0, 5)})};
    tables["1137_3669"] = {guide({.rows = {0, 1}, .end = rows({0, 1}, 5)})};
    tables["1138_3671"] = {guide({.columns = {0}, .end = column(0, 5)})};
    tables["1138_3672"] = {guide({.columns = {0}, .end = column(0, 5)})};
    // The second argument is the length of a row, not the number of rows: these are 2 cells long,
    // though their indexes reach 4.
    tables["1138_3673"] = {guide({.rows = {0, 3, 4}, .end = rows({0, 3, 4}, 2)})};
    tables["1138_3674"] = {guide({.rows = {0, 4}, .end = rows({0, 4}, 3)}),
                           guide({.columns = {1}, .start = rows({0, 4}, 3)})};
    tables["1139_3676"] = {guide({.rows = {0, 1}, .end = rows({0, 1}, 5)})};
    tables["1139_3677"] = {guide({.rows = {0, 1}, .end = rows({0, 1}, 5), .showArrows = false})};
    tables["1139_3678"] = {guide({.rows = {0, 2}, .end = rows({0, 2}, 5)}),
                           guide({.rows = {1}, .start = rows({0, 2}, 5)})};
}

}
