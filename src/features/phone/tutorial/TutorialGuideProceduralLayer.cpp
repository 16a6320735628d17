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

const ReferenceGrid* solution() {
    const Ref<DataSession>& session = TutorialController::instance().sessionModel().current();
    return session && session->hasSolution() ? &session->refGrid() : nullptr;
}

bool isEmpty(CellCode code) {
    return code == ReferenceGrid::EMPTY || code == ReferenceGrid::PRE_FILLED_EMPTY;
}

/// Empty, or shown filled from the start.
bool needsNoFill(CellCode code) {
    return isEmpty(code) || code == (ReferenceGrid::PRE_FILLED_PLAIN | ReferenceGrid::PLAIN);
}

/// A line of the grid, walked along its length.
struct Line {
    int index;
    bool isRow;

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
    if (!board) {
        return;
    }
    // The whole board and one cell around it; the strips reach from the board's parent's edge.
    const Rect bounds{-1, -1, double(board->nbColumns() + 2), double(board->nbRows() + 2)};
    const Point offset = board->position();
    const auto helper = make<SmartBoosterSelectorHelper>(board);
    constexpr Rgb WHITE = SmartBoosterSelectorHelper::WHITE;
    _image = helper->drawSelectorRectsWithQuads(offset, _rowRects, true, false, WHITE, WHITE, bounds);
    helper->drawSelectorRectsWithQuads(offset, _columnRects, false, true, WHITE, WHITE, bounds, _image);
    addChild(_image);
}

// TutorialGuideAutoProceduralLayer

TutorialGuideAutoProceduralLayer::TutorialGuideAutoProceduralLayer(AutoGuide guide)
    : TutorialGuideProceduralLayer({}, {}, guide.start, guide.end, guide.message), _guide(std::move(guide)) {}

void TutorialGuideAutoProceduralLayer::construct() {
    const Ref<Board> board = guidedBoard();
    const ReferenceGrid* solved = solution();
    if (!board || !solved) {
        TutorialGuideProceduralLayer::construct();
        return;
    }
    const GridClues clues(*solved);
    std::set<int> started;
    for (const Point& cell : _guide.start.value_or(Cells{})) {
        started.insert(int(cell.x) + int(cell.y) * solved->width());
    }
    const double cellSize = board->getBlocSize();
    const double pitch = board->blocWidth();
    Graphics& marks = _arrows->graphics();
    marks.lineStyle(MARK_LINE, SOLVED_COLOR);
    std::vector<Rect> rowRects;
    std::vector<Rect> columnRects;

    const auto cellBounds = [&](Point cell) {
        const Point corner = board->getPositionAtBlocCoords(cell);
        return Rect{corner.x, corner.y, cellSize, cellSize};
    };
    const auto drawCheck = [&](Point topLeft) {
        marks.moveTo(topLeft.x, topLeft.y + 10)
            .lineTo(topLeft.x + 10, topLeft.y + CHECK.height)
            .lineTo(topLeft.x + CHECK.width, topLeft.y);
    };
    const auto drawCross = [&](Point cell) {
        const Rect box = cellBounds(cell).inflated(-cellSize / 3, -cellSize / 3);
        marks.moveTo(box.x, box.y).lineTo(box.right(), box.bottom());
        marks.moveTo(box.right(), box.y).lineTo(box.x, box.bottom());
    };
    const auto clueRect = [&](const Line& line, int slot, bool margins) {
        if (line.isRow) {
            return margins ? board->hClueRect(line.index, slot) : board->hClueRectWithoutMargins(line.index, slot);
        }
        return margins ? board->vClueRect(line.index, slot) : board->vClueRectWithoutMargins(line.index, slot);
    };
    const auto addArrow = [&](Ref<ProceduralArrow> arrow, Point at) {
        arrow->setPosition(at);
        _arrows->addChild(arrow);
        ++_arrowCount;
    };

    const auto guideLine = [&](const Line& line) {
        const int length = line.isRow ? solved->width() : solved->height();
        const LineClues& values = clues.ofLine(line.index, line.isRow ? HORIZONTAL : VERTICAL);
        const int count = int(values.size());
        // A line whose clues are hidden has no clue to frame or to tie its runs to.
        const bool cluesShown = board->showsClues(line.isRow ? HORIZONTAL : VERTICAL, line.index);
        const bool solvedLine = [&] {
            for (int along = 0; along < length; ++along) {
                const Point cell = line.cell(along);
                if (!needsNoFill(solved->getState(int(cell.x), int(cell.y))) &&
                    !started.contains(int(cell.x) + int(cell.y) * solved->width())) {
                    return false;
                }
            }
            return true;
        }();
        if (solvedLine) {
            ++_solvedLines;
            if (cluesShown) {
                Rect frame = clueRect(line, 0, true).united(clueRect(line, count - 1, true));
                frame = line.isRow ? frame.inflated(0, -frame.height / 4) : frame.inflated(-frame.width / 4, 0);
                marks.drawRoundRect(frame, FRAME_CORNER, FRAME_CORNER);
                drawCheck(line.isRow ? Point{frame.x - CHECK_GAP - CHECK.width, frame.center().y - CHECK.height / 2}
                                     : Point{frame.center().x - CHECK.width / 2, frame.y - CHECK_GAP - CHECK.height});
            }
            for (int along = 0; along < length; ++along) {
                const Point cell = line.cell(along);
                if (isEmpty(solved->getState(int(cell.x), int(cell.y)))) {
                    drawCross(cell);
                }
            }
            return;
        }
        int cursor = 0;
        for (int k = 0; const int value : values) {
            while (cursor < length && isEmpty(solved->getState(int(line.cell(cursor).x), int(line.cell(cursor).y)))) {
                ++cursor;
            }
            const int start = cursor;
            if (_guide.showRects) {
                (line.isRow ? rowRects : columnRects)
                    .push_back(line.isRow ? Rect{double(start), double(line.index), double(value), 1}
                                          : Rect{double(line.index), double(start), 1, double(value)});
            }
            if (_guide.showArrows && cluesShown) {
                const Rect clue = clueRect(line, count - 1 - k, false);
                const Rect middle = cellBounds(line.cell(start + value / 2));
                const Rect first = cellBounds(line.cell(start));
                const int across = line.isRow ? board->nbRows() : board->nbColumns();
                const bool even = k % 2 == 0;
                if (count > 1 || (start != 0 && across <= 1)) {
                    if (line.isRow) {
                        auto arrow = make<ProceduralArrow>(middle.center().x - clue.center().x, even, true,
                                                           ARROW_THICKNESS, pitch, ARROW_COLOR);
                        addArrow(arrow, {clue.center().x, even ? clue.y - arrow->height() : clue.bottom() + ARROW_GAP});
                    } else {
                        auto arrow = make<ProceduralArrow>(middle.center().y - clue.center().y, even, false,
                                                           ARROW_THICKNESS, pitch, ARROW_COLOR);
                        addArrow(arrow, {even ? clue.x - arrow->width() : clue.right() + ARROW_GAP, clue.center().y});
                    }
                } else if (line.isRow) {
                    const double x0 = clue.right() + ARROW_GAP;
                    addArrow(make<ProceduralArrow>(first.center().x - x0 - ARROW_GAP, true, true, ARROW_THICKNESS, 0,
                                                   ARROW_COLOR),
                             {x0, clue.center().y});
                } else {
                    const double y0 = clue.bottom() + ARROW_GAP;
                    addArrow(make<ProceduralArrow>(first.center().y - y0 - ARROW_GAP, true, false, ARROW_THICKNESS, 0,
                                                   ARROW_COLOR),
                             {clue.center().x, y0});
                }
                ++k;
            }
            cursor = start + value + 1;
        }
    };
    for (const int column : _guide.columns) {
        if (column >= 0 && column < solved->width()) {
            guideLine({column, false});
        }
    }
    for (const int row : _guide.rows) {
        if (row >= 0 && row < solved->height()) {
            guideLine({row, true});
        }
    }
    _rowRects = rowRects;
    _columnRects = columnRects;
    TutorialGuideProceduralLayer::construct();
    // The marks are drawn in the board's space; the picture's pivot is where the board's origin lies in it.
    if (_image && (_arrowCount > 0 || marks.bounds())) {
        if (const auto texture = _image->texture().as<RenderTexture>()) {
            texture->draw(*_arrows, Matrix::translation(_image->pivotX(), _image->pivotY()));
        }
    }
}

TutorialGuideLayerDefinition TutorialGuideAutoProceduralLayerDefinition(AutoGuide guide) {
    TutorialGuideLayerDefinition definition{
        .startCondition = guide.start, .endCondition = guide.end, .message = guide.message};
    definition.createInstance = [guide] {
        return Ref<TutorialGuideLayer>(make<TutorialGuideAutoProceduralLayer>(guide));
    };
    return definition;
}

}
