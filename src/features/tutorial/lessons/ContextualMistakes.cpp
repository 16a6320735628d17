/*
 * Explains a wrong square by looking at the clues and the solution of the grid in play. The gap
 * layer reacts when the square's row or column is filled exactly by its hints and gaps, and
 * crosses the gaps of such lines on both the clues and the cells. The completed line layer reacts
 * when the row or column already has its wanted squares, and picks its message by whether a line
 * has no hints at all. In both, update() returns false once a message has been given and true when
 * the layer has nothing to say. Lines whose clues the engine hides are left out.
 */
#include "domain/puzzle/GridClues.h"
#include "domain/session/SessionModel.h"
#include "features/board/Board.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/lessons/GuideShared.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "features/tutorial/lessons/TutorialGuide.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "ui/resources/ResX.h"

#include <algorithm>

// The layers that answer a wrong square from the grid itself, whatever the guide's tables say.

namespace quarrow::inline features {

using namespace guide;

namespace {

constexpr double CROSS_TEXTURE_SIDE = 87;
constexpr double CLUE_CROSS_SCALE = 0.5;
constexpr Rgb ZERO_LINE_CLUE_COLOR = 0xFF0000;
constexpr Rgb ZERO_LINE_BAND_COLOR = 0xFF0000;
constexpr double ZERO_LINE_BAND_ALPHA = 0.35;

/// The sum of a line's hints with one gap between each two equals the line's length; a line without hints never does.
bool fillsExactly(const LineClues& hints, int length) {
    // A line without hints may come as an empty list or as a single 0; both are ruled out before
    // the sum.
    if (hints.empty() || (hints.size() == 1 && hints.front() == 0)) {
        return false;
    }
    // Starts with the gaps, one fewer than the hints. Hints 2, 1, 1 give 2 + 4 = 6, which fills a
    // line of 6; a single 3 gives 0 + 3 and does not fill a line of 5.
    int total = static_cast<int>(hints.size()) - 1;
    for (const int hint : hints) {
        total += hint;
    }
    return total == length;
}

bool hasHints(const LineClues& hints) {
    return std::ranges::any_of(hints, [](int hint) { return hint > 0; });
}

/// The cross lies in the tutorial's built-in pack, made current before it is looked up. The phone has its own for the
/// cells.
Ref<Texture> crossTexture(bool onCell = false) {
    ResX::instance().lazyLoadEmbeddedPackSync(ResX::PACK_TUTO());
    return ResX::instance().getTexture(onCell && settingsContext().isSmartLayout ? "cross_grid5x5" : "red_cross");
}

}

// TutorialGuideGapMistakeLayer

bool TutorialGuideGapMistakeLayer::attachable() const {
    return settingsContext().isSmartLayout;
}

bool TutorialGuideGapMistakeLayer::update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) {
    // Once the layer has left HIDDEN, later wrong squares pass straight through, so the crosses
    // are not drawn a second time.
    if (_state != HIDDEN || !isWrongSquare(dugCell)) {
        return true;
    }
    const bool rowsShown = !engine().hideHClues();
    const bool columnsShown = !engine().hideVClues();
    const int x = dugCell->column();
    const int y = dugCell->row();
    // Only the row and column of the wrong square decide whether the layer reacts; crossGaps()
    // then goes through all lines of the grid.
    const bool rowPasses = rowsShown && fillsExactly(clues.ofLine(y, HORIZONTAL), playerGrid.width());
    const bool columnPasses = columnsShown && fillsExactly(clues.ofLine(x, VERTICAL), playerGrid.height());
    if (!rowPasses && !columnPasses) {
        return true;
    }
    const bool columnHasHints = hasHints(clues.ofLine(x, VERTICAL));
    const bool rowHasHints = hasHints(clues.ofLine(y, HORIZONTAL));
    const Ref<Board> board = engine().board();
    Crossed crossed;
    bool severalGaps = false;
    // The call does the drawing, and its result only selects the wording of the message. Both
    // calls share the crossed set, so a cell that is a gap in its column and in its row gets one
    // cross.
    if (columnsShown && columnHasHints && crossGaps(board, playerGrid, clues, VERTICAL, crossed)) {
        severalGaps = true;
    }
    if (rowsShown && rowHasHints && crossGaps(board, playerGrid, clues, HORIZONTAL, crossed)) {
        severalGaps = true;
    }
    if (columnHasHints && rowHasHints) {
        engine().errorMessage(_(severalGaps ? LessonTexts::GAPS_SEVERAL : LessonTexts::GAP_TWO));
        _state = SHOWN;
        return false;
    }
    return true;
}

bool TutorialGuideGapMistakeLayer::crossGaps(const Ref<Board>& board, const Grid& playerGrid, const GridClues& clues,
                                             Orientation orientation, Crossed& crossed) {
    const int lines = orientation == VERTICAL ? playerGrid.width() : playerGrid.height();
    const int length = orientation == VERTICAL ? playerGrid.height() : playerGrid.width();
    bool severalGaps = false;
    for (int line = 0; line < lines; ++line) {
        const LineClues& hints = clues.ofLine(line, orientation);
        if (!fillsExactly(hints, length)) {
            continue;
        }
        // Three or more hints mean at least two gaps, which calls for the plural message.
        severalGaps = severalGaps || hints.size() > 2;
        int along = 0;
        // Written as k + 1 < size because the size is unsigned: size - 1 would wrap around for an
        // empty list. A single hint has no gap and skips the loop.
        for (std::size_t k = 0; k + 1 < hints.size(); ++k) {
            along += hints[k];
            // The gap after hint k lies behind the hints so far and the k gaps before it. For 2,
            // 1, 1 in a line of 6, k = 0 gives 2 + 0 = 2 and k = 1 gives 3 + 1 = 4, so cells 2 and
            // 4 stay empty.
            const int gap = along + int(k);
            const Cell cell = orientation == VERTICAL ? Cell{line, gap} : Cell{gap, line};
            if (board) {
                crossGap(*board, playerGrid, {orientation, line, int(k)}, cell, crossed);
            }
            // Inserted only after crossGap(), which draws the cell's cross only if the set does
            // not hold the cell yet.
            crossed.insert(cell);
        }
    }
    return severalGaps;
}

void TutorialGuideGapMistakeLayer::crossGap(Board& board, const Grid& playerGrid, GapPlace place, Cell cell,
                                            const Crossed& crossed) {
    const auto clueRect = [&](int hint) {
        return place.orientation == VERTICAL ? board.vClueRect(place.line, hint) : board.hClueRect(place.line, hint);
    };
    const Rect first = clueRect(place.hint);
    const Rect second = clueRect(place.hint + 1);
    // The clue cross sits halfway between the centers of two neighboring hints. It is drawn even
    // when the cell below is skipped, since it belongs to this line's clues alone.
    crossClues(board, {(first.center().x + second.center().x) / 2, (first.center().y + second.center().y) / 2});
    // A cell that the grid itself marks as empty from the start needs no cross. The state holds
    // several flags, hence the mask.
    const bool prefilledEmpty = (ReferenceGrid::prefillStateFromState(playerGrid.getState(cell.first, cell.second)) &
                                 ReferenceGrid::PRE_FILLED_EMPTY) != 0;
    if (!crossed.contains(cell) && !prefilledEmpty) {
        crossCell(board, playerGrid, cell.first, cell.second);
    }
}

void TutorialGuideGapMistakeLayer::crossClues(Board& board, Point at) {
    const Ref<Texture> texture = crossTexture();
    if (!texture) {
        return;
    }
    const Ref<Image> cross = make<Image>(texture);
    cross->setName("mistake");
    // With the pivot in the middle, the position set below is the center of the cross.
    cross->setPivot(cross->width() / 2, cross->height() / 2);
    // A cell 58 wide gives 58 / 87 * 0.5, about 0.33, so the cross on the clues is half the size
    // of one on a cell.
    cross->setScale(board.blocWidth() / CROSS_TEXTURE_SIDE * CLUE_CROSS_SCALE);
    cross->setPosition(at);
    cross->setTouchable(false);
    // Finds the last guide layer among the board's children and puts the cross right after it, so
    // that the guide does not cover it. With no guide layer the index is 1; with the guide last of
    // three children it is 3, which appends.
    int topmostGuide = 0;
    for (int index = 0; index < board.numChildren(); ++index) {
        if (board.childAt(index).as<TutorialGuideLayer>()) {
            topmostGuide = index;
        }
    }
    board.addChildAt(cross, std::clamp(topmostGuide + 1, 1, board.numChildren()));
    appear(cross, APPEAR_DELAY, FADE_SECONDS);
}

void TutorialGuideGapMistakeLayer::crossCell(Board& board, const Grid& /*playerGrid*/, int x, int y) {
    const Ref<Bloc> bloc = board.getBloc(x, y);
    const Ref<Texture> texture = crossTexture(true);
    if (!bloc || !texture) {
        return;
    }
    const Ref<Image> cross = make<Image>(texture);
    cross->setName("mistake");
    cross->setPivot(cross->width() / 2, cross->height() / 2);
    // The cross becomes a child of the cell and inherits its scale, so size and position are
    // divided by it. With a width of 58 and a cell scale of 2, the position is 29 / 2 = 14.5
    // inside the cell, which the cell scales back to 29. A scale of 0 is replaced by 1 to avoid
    // dividing by zero.
    const double cellScale = bloc->scaleX() != 0 ? bloc->scaleX() : 1;
    cross->setScale(board.blocWidth() / CROSS_TEXTURE_SIDE / cellScale);
    cross->setPosition(board.blocWidth() / 2.0 / cellScale, board.blocHeight() / 2.0 / cellScale);
    cross->setTouchable(false);
    bloc->addChild(cross);
    appear(cross, APPEAR_DELAY, FADE_SECONDS);
}

// TutorialGuideCompletedLineMistakeLayer

bool TutorialGuideCompletedLineMistakeLayer::update(const Grid& playerGrid, const Ref<Bloc>& dugCell,
                                                    const GridClues& clues) {
    if (!isWrongSquare(dugCell)) {
        return true;
    }
    const ReferenceGrid* solved = solution();
    const int x = dugCell->column();
    const int y = dugCell->row();
    const bool rowsShown = !engine().hideHClues();
    const bool columnsShown = !engine().hideVClues();
    // A line is done when no square that the solution wants is still unknown or flagged. Wrong
    // squares elsewhere in the line do not matter, and a line that wants no squares is done at
    // once, which is how lines without hints get past this test.
    const auto done = [&](bool vertical) {
        const int length = vertical ? playerGrid.height() : playerGrid.width();
        for (int i = 0; i < length; ++i) {
            const int cx = vertical ? x : i;
            const int cy = vertical ? i : y;
            const CellCode basic = ReferenceGrid::basicStateFromState(playerGrid.getState(cx, cy));
            const bool wanted = solved && solved->isPlain(cx, cy);
            if (wanted && (basic == ReferenceGrid::UNKNOWN || basic == ReferenceGrid::FLAG)) {
                return false;
            }
        }
        return true;
    };
    const bool columnDone = columnsShown && done(true);
    const bool rowDone = rowsShown && done(false);
    if (!columnDone && !rowDone) {
        return true;
    }
    // One shown line without hints is enough to choose the zero message, even if the other line is
    // the one that was solved.
    const bool zeroLine =
        (columnsShown && !hasHints(clues.ofLine(x, VERTICAL))) || (rowsShown && !hasHints(clues.ofLine(y, HORIZONTAL)));
    if (zeroLine) {
        // The bands from construct() are children of this layer, so showing and fading in the
        // layer reveals them all together.
        setVisible(true);
        appear(this, 0, FADE_SECONDS);
        engine().errorMessage(_(LessonTexts::ZERO_STAYS_EMPTY));
        if (settingsContext().isSmartLayout) {
            redenCluelessLines(clues);
        }
    } else {
        engine().errorMessage(_(LessonTexts::SOLVED_LINE));
    }
    return false;
}

bool TutorialGuideCompletedLineMistakeLayer::attachable() const {
    return settingsContext().isSmartLayout;
}

void TutorialGuideCompletedLineMistakeLayer::construct() {
    TutorialGuideMistakeLayer::construct();
    const Ref<Board> board = engine().board();
    const Ref<DataSession>& session = engine().sessionModel().current();
    // The bands are laid out from the board and the session's clues, so without a board or a
    // solved session none are drawn.
    if (settingsContext().isSmartLayout && board && session && session->hasSolution()) {
        drawCluelessBands(*board, session->clues());
    }
}

/// A band over each line without hints, from its clue area across its cells, strongest next to the cells.
void TutorialGuideCompletedLineMistakeLayer::drawCluelessBands(const Board& board, const GridClues& clues) {
    const auto band = [this](Rect area, bool vertical) {
        const auto quad = addChild(make<Quad>(area.width, area.height, ZERO_LINE_BAND_COLOR));
        quad->setPosition(area.x, area.y);
        // Corners in order: top left, top right, bottom left, bottom right.
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // Vertical bands are transparent along their top edge (corners 0 and 1), horizontal
            // ones along their left edge (corners 0 and 2). The opposite edge gets the full band
            // alpha of 0.35.
            const bool farFromCells = vertical ? corner < 2 : corner % 2 == 0;
            quad->setVertexAlpha(corner, farFromCells ? 0 : ZERO_LINE_BAND_ALPHA);
        }
        quad->setTouchable(false);
    };
    const double cell = board.getBlocSize();
    if (!engine().hideHClues()) {
        for (int row = 0; row < board.nbRows(); ++row) {
            if (!hasHints(clues.ofLine(row, HORIZONTAL)) && board.showsClues(HORIZONTAL, row)) {
                // Joining the first and last clue places gives the whole clue area of the row.
                const Rect clue = board.hClueRect(row, 0).united(board.hClueRect(row, board.cluesSize() - 1));
                // Clues lie at negative x, left of the cells that begin at 0. A clue area starting
                // at -120 gives a band from -120 with width 120, ending exactly at the first cell;
                // the second band continues from there.
                band({clue.x, double(board.blocPositionY(row)), -clue.x, cell}, false);
                band({0, double(board.blocPositionY(row)), double(board.boardWidth()), cell}, false);
            }
        }
    }
    if (!engine().hideVClues()) {
        for (int column = 0; column < board.nbColumns(); ++column) {
            if (!hasHints(clues.ofLine(column, VERTICAL)) && board.showsClues(VERTICAL, column)) {
                const Rect clue = board.vClueRect(column, 0).united(board.vClueRect(column, board.cluesSize() - 1));
                // The same for columns, with the clue area above the cells at negative y.
                band({double(board.blocPositionX(column)), clue.y, cell, -clue.y}, true);
                band({double(board.blocPositionX(column)), 0, cell, double(board.boardHeight())}, true);
            }
        }
    }
}

void TutorialGuideCompletedLineMistakeLayer::redenCluelessLines(const GridClues& clues) {
    const Ref<Board> board = engine().board();
    if (!board) {
        return;
    }
    // Colors the clues of all lines without hints in the grid, not only those through the wrong
    // square. Hidden clues end the loop before its first pass.
    for (int row = 0; row < board->nbRows() && !engine().hideHClues(); ++row) {
        if (!hasHints(clues.ofLine(row, HORIZONTAL))) {
            board->setHCluesColor(row, ZERO_LINE_CLUE_COLOR);
        }
    }
    for (int column = 0; column < board->nbColumns() && !engine().hideVClues(); ++column) {
        if (!hasHints(clues.ofLine(column, VERTICAL))) {
            board->setVCluesColor(column, ZERO_LINE_CLUE_COLOR);
        }
    }
}

}
