#pragma once

#include "domain/puzzle/ReferenceGrid.h"
#include "domain/session/DataSession.h"
#include "features/board/BasicBoard.h"
#include "features/board/Bloc.h"
#include "features/board/BoardLine.h"
#include "features/board/BoosterSelectorHelper.h"
#include "features/board/BubbleTip.h"
#include "features/board/Reticle.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <optional>
#include <vector>

namespace quarrow::inline features {

/// The board of the grid in play: its cells stacked by state, its lines, the feedback of a drag and the fades of its
/// clues.
class Board : public BasicBoard {
public:
    enum Mode { MODE_GAME = 1, MODE_SOLVER = 2 };

    static constexpr double VALIDATED_HINTS_ANIM_DELAY = 0.9;
    static constexpr double VALIDATED_HINTS_ANIM_DURATION = 0.2;
    static constexpr double VALIDATED_HINTS_ALPHA = 0.25;

    /// Makes the booster selector overlay of each new board.
    using SelectorFactory = std::function<Ref<BoosterSelectorHelper>(const Ref<Board>&)>;
    static SelectorFactory& boosterSelectorHelperClass();

    explicit Board(const Ref<DataSession>& dataSession, Mode mode = MODE_GAME)
        : BasicBoard(dataSession->currentGrid(), dataSession->clues()), _dataSession(dataSession), _mode(mode) {}

    int blocWidth() const { return getBlocSize() + BORDER_1(); }
    int blocHeight() const { return blocWidth(); }
    const Ref<DataSession>& dataSession() const { return _dataSession; }
    Mode mode() const { return _mode; }
    int nbColumns() const { return _grid.width(); }
    int nbRows() const { return _grid.height(); }

    /// Empty outside the grid.
    Ref<Bloc> getBloc(int x, int y) const;
    Ref<Bloc> getBloc(Point cell) const { return getBloc(toInt32(cell.x), toInt32(cell.y)); }
    /// Row after row.
    const std::vector<Ref<Bloc>>& blocs() const { return _blocs; }
    /// Restacks the cells: a higher code draws over a lower one.
    void sortBlocs();
    Point getPositionAtBlocCoords(Point cell) const;
    /// The run of filled cells through a cell, from its first cell to its last; none when that cell is not filled.
    std::optional<Rect> getAlignedPlainBlocs(int x0, int y0, Point direction) const;

    Selection& selector() { return _selector; }
    const Ref<Reticle>& reticle() const { return _reticle; }
    /// Empty on the small grids of the tutorial map.
    Ref<BubbleTip> bubbleTip() const;

    void setAlphaHClues(int row, double value) { setAlphaOf(_rowClues.at(row), value); }
    void setAlphaVClues(int column, double value) { setAlphaOf(_columnClues.at(column), value); }
    void setAlphaAllClues(double value);
    /// Pops the given cells in along a spiral, and slides the clues into place.
    void appearClues(double delay = 0, double duration = 0.5, double speed = 1000, double distance = 100);
    bool hideHClues() const override;
    bool hideVClues() const override;

    Rect getBoundsWithoutBubbleTip(const DisplayObject& targetSpace);
    /// The cells and every slot of the clues that show, in the board's coordinates: what a player reads on the board,
    /// whatever else lies over it for a while.
    Rect cellsAndClueSlots() const;
    const std::vector<Ref<BoardLine>>& marges() const { return _marges; }

    /// -1 when no child is a T.
    template <class T>
    int getLastIndexOfType() const {
        int index = numChildren() - 1;
        while (index >= 0 && !childAt(index).template is<T>()) {
            --index;
        }
        return index;
    }

    /// `diff` is the room that the clues take to the left and above.
    void setBoosterSelectorMode(int type, Point diff);
    void unsetBoosterSelectorMode() { _boosterSelectorHelper->unsetBoosterSelectorMode(); }
    void closeBoosterSelectorMode() { _boosterSelectorHelper->closeBoosterSelectorMode(); }
    int getCurrentActionSelectorMode() const { return _boosterSelectorHelper->currentActionSelectorMode(); }
    Ref<Sprite> actionBoosterSelector() const { return _boosterSelectorHelper->actionSelector(); }
    Ref<Sprite> actionHoverBoosterSelector() const { return _boosterSelectorHelper->actionHoverSelector(); }
    const auto& actionSelectorParts() const { return _boosterSelectorHelper->actionSelectorParts(); }
    const auto& selectorArrows() const { return _boosterSelectorHelper->selectorArrows(); }
    int actionSelectionBlocWidth() const { return _boosterSelectorHelper->actionSelectionBlocWidth; }
    int actionSelectionBlocHeight() const { return _boosterSelectorHelper->actionSelectionBlocHeight; }

    void dispose() override;

protected:
    void construct() override;
    Ref<DisplayObject> createBloc(int column, int row, CellCode state) override;
    bool disableCluesGroup(ClueGroups& groups, bool animate) override;
    virtual void drawMarge(int width, int height);

    Ref<DataSession> _dataSession;
    std::vector<Ref<BoardLine>> _marges;

private:
    static void setAlphaOf(ClueGroups& groups, double value);
    static void slideIn(const std::vector<ClueGroups>& lines, Point from, double delay, double spread, double seconds);
    void drawTextInfos();
    void pop(const Ref<Bloc>& bloc);

    Mode _mode;
    std::vector<Ref<Bloc>> _blocs;
    std::vector<Ref<Bloc>> _displayBlocs;
    Selection _selector{this};
    Ref<Reticle> _reticle;
    Ref<BubbleTip> _bubbleTip;
    Ref<BoosterSelectorHelper> _boosterSelectorHelper;
};

}
