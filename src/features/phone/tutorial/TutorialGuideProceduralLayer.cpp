/*
 * Draws a guide over the board in play: frames around runs, arrows from their clues, and checks
 * and crosses on solved lines. TutorialGuideProceduralLayer turns lists of rectangles, measured in
 * cells, into one picture. The auto layer first has LineGuideDrawing read the solution, which
 * yields those lists and draws marks and arrows into a side container; then it builds the picture
 * through its base and stamps the container onto it. The order matters, as the picture is made
 * from the lists and the stamp needs its texture. Start cells, not the player's current grid,
 * decide which lines count as solved.
 */
#include "features/phone/tutorial/TutorialGuideProceduralLayer.h"

#include "domain/puzzle/GridClues.h"
#include "domain/session/DataSession.h"
#include "domain/session/SessionModel.h"
#include "features/board/Board.h"
#include "features/board/IGridScreen.h"
#include "features/phone/SmartBoosterSelectorHelper.h"
#include "features/phone/tutorial/ProceduralArrow.h"
#include "features/tutorial/TutorialController.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <set>

namespace quarrow::inline features {
namespace {

constexpr double ARROW_THICKNESS = 4;
constexpr double ARROW_GAP = 20;
constexpr double MARK_LINE = 6;
constexpr double FRAME_CORNER = 6;
constexpr Size CHECK{30, 20};
constexpr double CHECK_GAP = 10;

Ref<Board> guidedBoard() {
    return TutorialController::instance().board();
}

// The pointer leads into the session's own grid and is null without a session or a solution; it is
// used within one construct() and not kept.
const ReferenceGrid* solution() {
    const Ref<DataSession>& session = TutorialController::instance().sessionModel().current();
    return session && session->hasSolution() ? &session->refGrid() : nullptr;
}

bool isEmpty(CellCode code) {
    return code == ReferenceGrid::EMPTY || code == ReferenceGrid::PRE_FILLED_EMPTY;
}

/// Empty, or shown filled from the start.
bool needsNoFill(CellCode code) {
    // Both flags are compared together, so a cell that is merely PLAIN still needs filling.
    return isEmpty(code) || code == (ReferenceGrid::PRE_FILLED_PLAIN | ReferenceGrid::PLAIN);
}

/// A line of the grid, walked along its length.
struct Line {
    int index;
    bool isRow;

    // Hides the swap of axes: step 3 along row 2 is (3, 2), along column 2 it is (2, 3).
    Point cell(const int along) const {
        return isRow ? Point{double(along), double(index)} : Point{double(index), double(along)};
    }
};

}

// TutorialGuideProceduralLayer

TutorialGuideProceduralLayer::TutorialGuideProceduralLayer(std::vector<Rect> rowRects, std::vector<Rect> columnRects,
                                                           std::optional<Cells> start, std::optional<Cells> end,
                                                           std::optional<std::string> message)
    : TutorialGuideLayer(std::nullopt, std::move(start), std::move(end), std::move(message)),
      _rowRects(std::move(rowRects)),
      _columnRects(std::move(columnRects)) {}

void TutorialGuideProceduralLayer::construct() {
    TutorialGuideLayer::construct();
    const Ref<Board> board = guidedBoard();
    // Without a board no picture is made, which is why the auto layer tests _image before it
    // stamps.
    if (!board) {
        return;
    }
    // The whole board and one cell around it; the strips reach from the board's parent's edge.
    const Rect bounds{-1, -1, double(board->nbColumns() + 2), double(board->nbRows() + 2)};
    const Point offset = board->position();
    const auto helper = make<SmartBoosterSelectorHelper>(board);
    constexpr Rgb WHITE = SmartBoosterSelectorHelper::WHITE;
    _image = helper->drawSelectorRectsWithQuads(offset, _rowRects, true, false, WHITE, WHITE, bounds);
    // The second call receives the first one's image, so rows and columns share one picture.
    helper->drawSelectorRectsWithQuads(offset, _columnRects, false, true, WHITE, WHITE, bounds, _image);
    addChild(_image);
}

// TutorialGuideAutoProceduralLayer

namespace {

/// What an auto-drawn guide draws from the solution: frames and arrows for the runs of its lines, checks and crosses
/// for the lines that its start cells already solve. Marks and arrows go into the container, in the board's space.
class LineGuideDrawing {
public:
    struct Drawn {
        std::vector<Rect> rowRects;
        std::vector<Rect> columnRects;
        int arrows = 0;
        int solvedLines = 0;
    };

    // Holds references to the board, the solution, the guide and the container, so all four must
    // outlive it.
    LineGuideDrawing(const Board& board, const ReferenceGrid& solved, const AutoGuide& guide, Sprite& container)
        : _board(board),
          _solved(solved),
          _clues(solved),
          _guide(guide),
          _container(container),
          _marks(container.graphics()),
          _cellSize(board.getBlocSize()) {
        // The set merges cells listed twice, such as the corner where a start row and a start
        // column cross.
        for (const Point& cell : guide.start.value_or(Cells{})) {
            _started.insert(flatIndex(cell));
        }
        _marks.lineStyle(MARK_LINE, TutorialGuideAutoProceduralLayer::SOLVED_COLOR);
    }

    // Meant for a single call, since counts, lists and marks pile up in the members. The result is
    // a copy, so it outlives this object.
    Drawn draw() {
        for (const int column : _guide.columns) {
            // The range is checked before guideLine(), which looks up clues and cells by this
            // index.
            if (column >= 0 && column < _solved.width()) {
                guideLine({column, false});
            }
        }
        for (const int row : _guide.rows) {
            if (row >= 0 && row < _solved.height()) {
                guideLine({row, true});
            }
        }
        return _drawn;
    }

private:
    // On a grid 5 wide, (2, 1) becomes 2 + 1 * 5 = 7.
    int flatIndex(Point cell) const { return int(cell.x) + int(cell.y) * _solved.width(); }
    CellCode stateAt(Point cell) const { return _solved.getState(int(cell.x), int(cell.y)); }
    int lengthOf(const Line& line) const { return line.isRow ? _solved.width() : _solved.height(); }

    Rect cellBounds(Point cell) const {
        const Point corner = _board.getPositionAtBlocCoords(cell);
        return Rect{corner.x, corner.y, _cellSize, _cellSize};
    }

    Rect clueRect(const Line& line, int slot, bool margins) const {
        if (line.isRow) {
            return margins ? _board.hClueRect(line.index, slot) : _board.hClueRectWithoutMargins(line.index, slot);
        }
        return margins ? _board.vClueRect(line.index, slot) : _board.vClueRectWithoutMargins(line.index, slot);
    }

    /// Every cell of the line needs no fill or is a start cell.
    bool isSolved(const Line& line) const {
        // A line with nothing to fill passes even without start cells.
        for (int along = 0; along < lengthOf(line); ++along) {
            if (!needsNoFill(stateAt(line.cell(along))) && !_started.contains(flatIndex(line.cell(along)))) {
                return false;
            }
        }
        return true;
    }

    void guideLine(const Line& line) {
        const LineClues& values = _clues.ofLine(line.index, line.isRow ? HORIZONTAL : VERTICAL);
        // A line whose clues are hidden has no clue to frame or to tie its runs to.
        const bool cluesShown = _board.showsClues(line.isRow ? HORIZONTAL : VERTICAL, line.index);
        // As solved lines turn off here, walkRuns() only meets lines with at least one cell to
        // fill.
        if (isSolved(line)) {
            markSolved(line, int(values.size()), cluesShown);
        } else {
            walkRuns(line, values, cluesShown);
        }
    }

    void markSolved(const Line& line, int count, bool cluesShown) {
        // Counted before the clues are considered: a line with hidden clues counts too, and still
        // gets its crosses.
        ++_drawn.solvedLines;
        if (cluesShown) {
            Rect frame = clueRect(line, 0, true).united(clueRect(line, count - 1, true));
            frame = line.isRow ? frame.inflated(0, -frame.height / 4) : frame.inflated(-frame.width / 4, 0);
            _marks.drawRoundRect(frame, FRAME_CORNER, FRAME_CORNER);
            // A row's check goes to the left of the frame: with frame.x at 100 it spans 60 to 90,
            // then the gap of 10. A column's goes above.
            drawCheck(line.isRow ? Point{frame.x - CHECK_GAP - CHECK.width, frame.center().y - CHECK.height / 2}
                                 : Point{frame.center().x - CHECK.width / 2, frame.y - CHECK_GAP - CHECK.height});
        }
        for (int along = 0; along < lengthOf(line); ++along) {
            if (isEmpty(stateAt(line.cell(along)))) {
                drawCross(line.cell(along));
            }
        }
    }

    void drawCheck(Point topLeft) {
        // From its corner, the stroke runs through (0, 10), (10, 20) and (30, 0).
        _marks.moveTo(topLeft.x, topLeft.y + 10)
            .lineTo(topLeft.x + 10, topLeft.y + CHECK.height)
            .lineTo(topLeft.x + CHECK.width, topLeft.y);
    }

    void drawCross(Point cell) {
        // A third comes off each side, so a cell of 30 gets a cross 10 wide in its middle.
        const Rect box = cellBounds(cell).inflated(-_cellSize / 3, -_cellSize / 3);
        _marks.moveTo(box.x, box.y).lineTo(box.right(), box.bottom());
        _marks.moveTo(box.right(), box.y).lineTo(box.x, box.bottom());
    }

    /// The runs of the line in order, each from the first cell to fill after the last run.
    void walkRuns(const Line& line, const LineClues& values, bool cluesShown) {
        const int count = int(values.size());
        int cursor = 0;
        for (int k = 0; const int value : values) {
            // This tests isEmpty() and not needsNoFill(), because cells shown filled from the
            // start belong to a run and must not be skipped.
            while (cursor < lengthOf(line) && isEmpty(stateAt(line.cell(cursor)))) {
                ++cursor;
            }
            const int start = cursor;
            // Measured in cells: a run of 3 from cell 1 gives {1, 2, 3, 1} in row 2 and {2, 1, 1,
            // 3} in column 2.
            if (_guide.showRects) {
                (line.isRow ? _drawn.rowRects : _drawn.columnRects)
                    .push_back(line.isRow ? Rect{double(start), double(line.index), double(value), 1}
                                          : Rect{double(line.index), double(start), 1, double(value)});
            }
            if (_guide.showArrows && cluesShown) {
                // Slots count back from the last clue: of three clues, the first run's is slot 2.
                // Arrows are on or off for the whole line, so k keeps step with the runs wherever
                // it is used.
                runArrow(line, clueRect(line, count - 1 - k, false), start, value, k, count);
                ++k;
            }
            // Passes the run and the gap that must follow it: for cells 1 1 0 1 0 with clues 2 and
            // 1, the cursor moves from 0 to 3, where the second run starts.
            cursor = start + value + 1;
        }
    }

    /// The k-th arrow of the line, from its clue to its run: curved where the line has several clues, or where a run
    /// away from the edge lies on a board one line across; straight otherwise.
    void runArrow(const Line& line, const Rect& clue, int start, int value, int k, int count) {
        // Integer division picks the cell: from cell 2, a run of 3 is aimed at cell 3 and a run of
        // 4 at cell 4. Curved arrows use this one, straight ones the first cell.
        const Rect middle = cellBounds(line.cell(start + value / 2));
        const Rect first = cellBounds(line.cell(start));
        const int across = line.isRow ? _board.nbRows() : _board.nbColumns();
        // Alternate runs take opposite sides, even ones above a row or left of a column, which
        // keeps neighbouring arrows apart.
        const bool even = k % 2 == 0;
        const double pitch = _board.blocWidth();
        if (count > 1 || (start != 0 && across <= 1)) {
            if (line.isRow) {
                // The pitch is the height asked for; ProceduralArrow caps it at half the length,
                // so a pitch of 40 over a distance of 60 gives 30.
                const auto arrow = make<ProceduralArrow>(middle.center().x - clue.center().x, even, true,
                                                         ARROW_THICKNESS, pitch, ARROW_COLOR);
                addArrow(arrow, {clue.center().x, even ? clue.y - arrow->height() : clue.bottom() + ARROW_GAP});
            } else {
                const auto arrow = make<ProceduralArrow>(middle.center().y - clue.center().y, even, false,
                                                         ARROW_THICKNESS, pitch, ARROW_COLOR);
                addArrow(arrow, {even ? clue.x - arrow->width() : clue.right() + ARROW_GAP, clue.center().y});
            }
        } else if (line.isRow) {
            // The gap is kept at both ends: with the clue's right at 100 and the first cell's
            // centre at 200, the line starts at 120, is 60 long and ends at 180. The height of 0
            // makes it straight.
            const double x0 = clue.right() + ARROW_GAP;
            addArrow(
                make<ProceduralArrow>(first.center().x - x0 - ARROW_GAP, true, true, ARROW_THICKNESS, 0, ARROW_COLOR),
                {x0, clue.center().y});
        } else {
            const double y0 = clue.bottom() + ARROW_GAP;
            addArrow(
                make<ProceduralArrow>(first.center().y - y0 - ARROW_GAP, true, false, ARROW_THICKNESS, 0, ARROW_COLOR),
                {clue.center().x, y0});
        }
    }

    void addArrow(const Ref<ProceduralArrow>& arrow, Point at) {
        arrow->setPosition(at);
        _container.addChild(arrow);
        ++_drawn.arrows;
    }

    static constexpr Rgb ARROW_COLOR = TutorialGuideAutoProceduralLayer::ARROW_COLOR;

    const Board& _board;
    const ReferenceGrid& _solved;
    const GridClues _clues;
    const AutoGuide& _guide;
    Sprite& _container;
    Graphics& _marks;
    const double _cellSize;
    std::set<int> _started;
    Drawn _drawn;
};

}

// The base is initialized before _guide, so it reads the start, end and message before the guide
// is moved from.
TutorialGuideAutoProceduralLayer::TutorialGuideAutoProceduralLayer(AutoGuide guide)
    : TutorialGuideProceduralLayer({}, {}, guide.start, guide.end, guide.message), _guide(std::move(guide)) {}

void TutorialGuideAutoProceduralLayer::construct() {
    const Ref<Board> board = guidedBoard();
    const ReferenceGrid* solved = solution();
    // The lists are still empty on this path, so the base gets no runs to frame.
    if (!board || !solved) {
        TutorialGuideProceduralLayer::construct();
        return;
    }
    // Must run before the base's construct(), which reads both rectangle lists.
    LineGuideDrawing::Drawn drawn = LineGuideDrawing(*board, *solved, _guide, *_arrows).draw();
    _arrowCount = drawn.arrows;
    _solvedLines = drawn.solvedLines;
    _rowRects = std::move(drawn.rowRects);
    _columnRects = std::move(drawn.columnRects);
    TutorialGuideProceduralLayer::construct();
    // The marks are drawn in the board's space; the picture's pivot is where the board's origin lies in it.
    if (_image && (_arrowCount > 0 || _arrows->graphics().bounds())) {
        if (const auto texture = _image->texture().as<RenderTexture>()) {
            texture->draw(*_arrows, Matrix::translation(_image->pivotX(), _image->pivotY()));
        }
    }
}

TutorialGuideLayerDefinition TutorialGuideAutoProceduralLayerDefinition(const AutoGuide& guide) {
    TutorialGuideLayerDefinition definition{
        .startCondition = guide.start, .endCondition = guide.end, .message = guide.message};
    // The lambda keeps its own copy, as the guide passed by reference may be gone when it runs.
    // Each call makes a new layer, drawn from the board and solution of that moment.
    definition.createInstance = [guide] {
        return Ref<TutorialGuideLayer>(make<TutorialGuideAutoProceduralLayer>(guide));
    };
    return definition;
}

}
