#pragma once

#include "domain/puzzle/Grid.h"
#include "domain/puzzle/GridClues.h"
#include "domain/puzzle/ReferenceGrid.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "ui/effects/pickups/IdleRegistry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace quarrow::inline features {

/// Lays out the cells and the clues of a grid. Its origin is the top left corner of cell (0, 0); the row clues lie to
/// the left of it and the column clues above. Clue slot 0 is the one next to the cells.
class BasicBoard : public Sprite {
public:
    static constexpr int NB_CASES_BORDER2 = 5;

    /// That of the newest board; empty when there is none.
    static Ref<IdleRegistry> idleRegistry();

    /// The gaps between two cells, and between two blocks of five.
    virtual int BORDER_1() const { return 0; }
    virtual int BORDER_2() const { return 2; }

    int getBlocSize() const { return _blocSize; }
    int blocPositionX(int column) const;
    int blocPositionY(int row) const { return blocPositionX(row); }
    int boardWidth() const { return blocPositionX(_grid.width() - 1) + _blocSize; }
    int boardHeight() const { return blocPositionY(_grid.height() - 1) + _blocSize; }

    /// Neither is clamped to the grid.
    Point getBlocFloatingCoordsAtPosition(Point position) const;
    Point getBlocCoordsAtPosition(Point position) const;

    virtual Rect vClueRect(int column, int k = 0) const;
    virtual Rect hClueRect(int row, int k = 0) const;
    /// The bounds of what is drawn in the slot. The line has to show clues.
    Rect vClueRectWithoutMargins(int column, int k) const;
    Rect hClueRectWithoutMargins(int row, int k) const;
    /// Whether the line shows its clues: hidden ones, and those of a line given empty, have no glyphs to measure.
    bool showsClues(Orientation orientation, int index) const;
    /// The display index of the first clue group.
    int cluesIndex() const;

    /// The most clues that any line has, the most that a line of this grid could have, and their ratio.
    int cluesSize() const;
    int maxClues() const;
    double extraClueSizeFactor() const { return double(maxClues()) / std::max(1, cluesSize()); }

    void disableHClues(int row, bool animate = true) { disableCluesGroup(_rowClues.at(row), animate); }
    void disableVClues(int column, bool animate = true) { disableCluesGroup(_columnClues.at(column), animate); }
    /// Makes the line's clues opaque and, for 0xFF0000, red for good.
    void setHCluesColor(int row, Rgb color) { colorClues(_rowClues.at(row), color); }
    void setVCluesColor(int column, Rgb color) { colorClues(_columnClues.at(column), color); }

    virtual bool hideHClues() const;
    virtual bool hideVClues() const;
    /// Takes every clue off the board.
    void hideClues();

    void dispose() override;

protected:
    /// The two looks of a line's clues. Both are empty for a line that shows none.
    struct ClueGroups {
        Ref<Sprite> normal;
        Ref<Sprite> disabled;
        /// The opacity at which the normal look rests.
        double restingAlpha = 1;
    };

    /// Both have to outlive the board.
    BasicBoard(const Grid& grid, const GridClues& clues) : _grid(grid), _clues(clues) {}

    void construct() override;
    virtual Ref<DisplayObject> createBloc(int column, int row, CellCode state) = 0;
    virtual double computeScale(int baseSize) const;
    virtual int clueSize() const;
    virtual int clueStep() const;
    virtual Ref<Sprite> hCluesToSprite(int row, const std::string& font);
    virtual Ref<Sprite> vCluesToSprite(int column, const std::string& font);
    /// False when the line has no clues on the board.
    virtual bool disableCluesGroup(ClueGroups& groups, bool animate);

    /// Visits the lines that show clues: the rows, then the columns.
    void forEachClueLine(const std::function<void(ClueGroups&)>& visit);

    const Grid& _grid;
    const GridClues& _clues;
    std::string clueFont = "tms_";
    double _blocScale = 1;
    std::vector<ClueGroups> _rowClues;
    std::vector<ClueGroups> _columnClues;
    /// The clues of the line whose group is being built; empty at other times.
    LineClues _cluesInProgress;

private:
    void addClueLine(Orientation orientation, int index);
    Ref<Sprite> createGridClueGroup(const std::string& font, const std::function<Rect(int)>& slotAt) const;
    Ref<Sprite> createClue(int value, const std::string& font, const Rect& slot) const;
    double slotOffset(int k) const;
    void highlight(const Sprite& group);
    static void colorClues(ClueGroups& groups, Rgb color);

    int _blocSize = -1;
    Ref<IdleRegistry> _ownIdleRegistry;
};

}
