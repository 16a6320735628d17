/*
 * Turns board cells into holes, arrows and hand paths, and decides which cells may be played and
 * when a step is complete. Geometry starts from frameOf(), which gives the board's origin and cell
 * size in the GPU root; cellRectangles() builds the holes from it, and clueArrow() and centreOf()
 * the pointers. The interactive condition compares its targets with the session's solution and
 * current grid, updating on each DIGG event. Both it and the solver condition set a flag when they
 * subscribe, and dispose() uses it to unsubscribe once.
 */
#include "domain/session/DataSession.h"
#include "domain/session/SessionModel.h"
#include "features/board/Bloc.h"
#include "features/board/Board.h"
#include "features/board/GridScreen.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/SolverCondition.h"
#include "lumo/context/events/GridEvents.h"
#include "platform/display/GpuStage.h"

#include <cmath>

// The conditions on the cells of the board.

namespace quarrow::inline features {
namespace {

/// The whole clue band of a line, and how deep it is.
constexpr double WHOLE_BAND = -3;
// Both band values are offsets and lengths in GPU root units, counted from the board's origin,
// hence the negative start.
constexpr double BAND_START = -185;
constexpr double BAND_DEPTH = 77;
constexpr double TEN_ROW_BAND_DEPTH = 107;
constexpr double FIVE_ROW_INSET_X = 20;
constexpr double FIVE_ROW_INSET_Y = 30;
/// Each clue slot steps this far inward.
constexpr double CLUE_STEP = 3;
// A fractional coordinate keeps this share of the cell, centred.
constexpr double STRIP_FRACTION = 0.25;

// In cells, between two traced targets. Side neighbours (1) and diagonal ones (about 1.41) stay
// joined, while a gap of 2 lifts the hand.
constexpr double HAND_BREAK_DISTANCE = 1.5;
constexpr double HAND_STEP_SECONDS = 0.4;

struct BoardFrame {
    Point origin;
    Size cell;
};

// Empty when there is no board. The shift subtracts the grid screen's board offset on a free step;
// arrows and the hand ask for it, the holes of cellRectangles() do not.
std::optional<BoardFrame> frameOf(const TutorialController& engine, bool shiftForFreeStep) {
    const Ref<Board> board = engine.board();
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    if (!board) {
        return std::nullopt;
    }
    // Without a scene root the board's global matrix stands in. Only the translation is used, so
    // scaling or rotation of the board is not carried into the frame.
    const Matrix toRoot = root ? board->matrixTo(*root) : board->globalMatrix();
    Point origin{toRoot.tx, toRoot.ty};
    const Ref<TutorialStep> step = engine.currentStep();
    if (shiftForFreeStep && step && step->free() && engine.grid()) {
        origin = origin - engine.grid()->boardOffset();
    }
    return BoardFrame{origin, {double(board->blocWidth()), double(board->blocHeight())}};
}

bool isOnBoard(Point cell) {
    return cell.x >= 0 && cell.y >= 0;
}

Point centreOf(const BoardFrame& frame, Point cell) {
    return {frame.origin.x + (cell.x + 0.5) * frame.cell.width, frame.origin.y + (cell.y + 0.5) * frame.cell.height};
}

/// A clue arrow: above a column, pointing down, or left of a row, pointing right.
std::pair<Point, double> clueArrow(const BoardFrame& frame, Point cell, bool vertical) {
    // With 40-unit cells and the origin at (0, 0), cell (2, -1) gives the point (100, -40) turned
    // by 90 degrees: centred on the column, one cell above the board.
    if (vertical) {
        return {{frame.origin.x + (cell.x + 0.5) * frame.cell.width, frame.origin.y + cell.y * frame.cell.height}, 90};
    }
    return {{frame.origin.x + cell.x * frame.cell.width, frame.origin.y + (cell.y + 0.5) * frame.cell.height}, 0};
}

// Null also when the session has no solution, so callers need a single test before reading
// refGrid().
const DataSession* sessionOf(const TutorialController& engine) {
    const Ref<DataSession>& session = engine.sessionModel().current();
    return session && session->hasSolution() ? session.get() : nullptr;
}

}

// Returns one rectangle for each cell, in the given order, each coordinate being handled on its
// own so that a cell may be a clue on one axis and a board line on the other.
Primitives GridCondition::cellRectangles(const TutorialController& engine, const Cells& cells) {
    const Ref<Board> board = engine.board();
    const std::optional<BoardFrame> frame = frameOf(engine, false);
    if (!board || !frame) {
        return {};
    }
    const int rows = board->nbRows();
    const double depth = rows == 10 ? TEN_ROW_BAND_DEPTH : BAND_DEPTH;
    // On five rows the inset moves the band's start and shortens it equally, so its inner edge
    // stays put: -185 + 77 and -165 + 57 both give -108.
    const double insetX = rows == 5 ? FIVE_ROW_INSET_X : 0;
    const double insetY = rows == 5 ? FIVE_ROW_INSET_Y : 0;
    Primitives holes;
    for (const Point cell : cells) {
        double w = frame->cell.width;
        double h = frame->cell.height;
        Point p = board->getPositionAtBlocCoords(cell);
        if (cell.x == WHOLE_BAND) {
            p.x = BAND_START + insetX;
            w = depth - insetX;
        } else if (cell.x < 0) {
            // Subtracting a negative moves right: -1 shifts by 3 and -2 by 6. With the width cut
            // by 3, slot -1 keeps its right edge while slot -2 ends 3 further in.
            p.x -= CLUE_STEP * cell.x;
            w -= CLUE_STEP;
        }
        if (cell.y == WHOLE_BAND) {
            p.y = BAND_START + insetY;
            h = depth - insetY;
        } else if (cell.y < 0) {
            p.y -= CLUE_STEP * cell.y;
            h -= CLUE_STEP;
        }
        Rect rect{frame->origin.x + p.x, frame->origin.y + p.y, w, h};
        // For a width of 40 the strip is 10 wide and starts 15 in. When both coordinates are
        // fractional, only x is narrowed.
        if (cell.x != std::trunc(cell.x)) {
            rect = {rect.x + w / 2 - STRIP_FRACTION * w / 2, rect.y, STRIP_FRACTION * w, h};
        } else if (cell.y != std::trunc(cell.y)) {
            rect = {rect.x, rect.y + h / 2 - STRIP_FRACTION * h / 2, w, STRIP_FRACTION * h};
        }
        holes.push_back(Primitive::rectangle(rect));
    }
    return holes;
}

void GridCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    const Ref<ITutorialLayer>& layer = engine.tutoLayer();
    if (layer) {
        layer->setDisplayMode(ITutorialLayer::DISPLAY_MODE_GPU);
    }
    const std::optional<BoardFrame> frame = frameOf(engine, true);
    if (_arrowCells.empty() || !frame || !layer) {
        return;
    }
    // The two lists run in parallel: entry i of the rotations belongs to entry i of the points.
    std::vector<Point> points;
    std::vector<double> rotations;
    for (const Point cell : _arrowCells) {
        const auto [point, degrees] = clueArrow(*frame, cell, cell.y < 0);
        points.push_back(point);
        rotations.push_back(degrees);
    }
    layer->setArrowPositions(points, rotations);
}

bool GridCondition::allows(Point /*cell*/) const {
    const TutorialController* bound = engine();
    const Ref<TutorialStep> step = bound ? bound->currentStep() : nullptr;
    return step && step->free();
}

Primitives GridCondition::visibleBounds() const {
    const TutorialController* bound = engine();
    return bound && _visibleCells ? cellRectangles(*bound, *_visibleCells) : Primitives{};
}

GridInteractiveCondition::GridInteractiveCondition(std::optional<Cells> targetCells,
                                                   std::optional<Cells> extraClickableCells,
                                                   std::optional<Cells> visibleCells, bool toggleOrientation)
    : GridCondition(std::move(visibleCells)),
      _targetCells(std::move(targetCells)),
      _toggleOrientation(toggleOrientation) {
    Cells candidates = _targetCells.value_or(Cells{});
    if (extraClickableCells) {
        candidates.insert(candidates.end(), extraClickableCells->begin(), extraClickableCells->end());
    }
    for (const Point cell : candidates) {
        // Cells are compared by one number, so (3, 2) is 203. Repeats are dropped and the first
        // occurrence keeps its place, targets coming before the extra cells.
        const auto sameId = [cell](Point kept) { return 100 * kept.y + kept.x == 100 * cell.y + cell.x; };
        if (std::ranges::none_of(_clickableCells, sameId)) {
            _clickableCells.push_back(cell);
        }
    }
}

// Clue cells and cells outside the solution never have to be played. Otherwise a target counts
// when the solution is PLAIN there, or regardless of the solution in cross mode.
bool GridInteractiveCondition::mustPlay(Point cell) const {
    const TutorialController* bound = engine();
    const DataSession* session = bound ? sessionOf(*bound) : nullptr;
    if (!session || !isOnBoard(cell)) {
        return false;
    }
    const ReferenceGrid& solution = session->refGrid();
    const int x = int(cell.x);
    const int y = int(cell.y);
    if (x >= solution.width() || y >= solution.height()) {
        return false;
    }
    return _crossMode || ReferenceGrid::basicStateFromState(solution.getState(x, y)) == Grid::PLAIN;
}

// Only UNKNOWN in the current grid keeps a cell pending; the mark found there is not compared with
// the solution.
bool GridInteractiveCondition::isPending(Point cell) const {
    const TutorialController* bound = engine();
    const DataSession* session = bound ? sessionOf(*bound) : nullptr;
    if (!session || !mustPlay(cell)) {
        return false;
    }
    const Grid& grid = session->currentGrid();
    return ReferenceGrid::basicStateFromState(grid.getState(int(cell.x), int(cell.y))) == Grid::UNKNOWN;
}

void GridInteractiveCondition::start(TutorialController& engine) {
    GridCondition::start(engine);
    const std::optional<BoardFrame> frame = frameOf(engine, true);
    if (_targetCells) {
        const DataSession* session = sessionOf(engine);
        // Cross mode holds when no target on the board is anything but EMPTY in the solution. It
        // must be settled before tracePath(), which filters its targets through mustPlay().
        _crossMode = session && std::ranges::none_of(*_targetCells, [session](Point cell) {
                         const ReferenceGrid& solution = session->refGrid();
                         return isOnBoard(cell) && cell.x < solution.width() && cell.y < solution.height() &&
                                solution.getState(int(cell.x), int(cell.y)) != Grid::EMPTY;
                     });
        if (frame) {
            tracePath(frame->origin, frame->cell);
        }
        // A free step leaves the clock alone here, as it does in isComplete().
        const Ref<TutorialStep> step = engine.currentStep();
        if (!step || !step->free()) {
            engine.sessionModel().startTime();
        }
    }
    if (frame) {
        placeArrows(frame->origin, frame->cell);
    }
    // Subscribed last, after the mode, hand and arrows are in place; the flag tells dispose() that
    // there is something to undo.
    engine.dispatcher()->on(GameEvent::DIGG, this, &GridInteractiveCondition::onDigg);
    _listening = true;
}

void GridInteractiveCondition::tracePath(Point origin, Size cell) {
    const TutorialController* bound = engine();
    if (!bound || !bound->tutoLayer()) {
        return;
    }
    const BoardFrame frame{origin, cell};
    std::vector<std::optional<Point>> path;
    std::optional<Point> previous;
    for (const Point target : *_targetCells) {
        if (!mustPlay(target)) {
            continue;
        }
        // An empty entry separates two runs of the path. Skipped targets do not update previous,
        // so playing cells 0, 1 and 3 of a row breaks between 1 and 3.
        if (previous && previous->distanceTo(target) > HAND_BREAK_DISTANCE) {
            path.emplace_back(std::nullopt);
        }
        path.emplace_back(centreOf(frame, target));
        previous = target;
    }
    if (!path.empty()) {
        bound->tutoLayer()->setHandTweens(path, {}, HAND_STEP_SECONDS);
    }
}

void GridInteractiveCondition::placeArrows(Point origin, Size cell) {
    const TutorialController* bound = engine();
    if (!bound || !bound->tutoLayer() || !_visibleCells) {
        return;
    }
    const BoardFrame frame{origin, cell};
    std::vector<Point> cluePoints;
    std::vector<double> clueRotations;
    std::vector<Point> cellPoints;
    std::optional<Rect> box;
    for (const Point visible : *_visibleCells) {
        if (visible.x == -1 || visible.y == -1) {
            // The toggle swaps the two directions: a column clue, normally vertical, is then drawn
            // as a row arrow, and a row clue as a column one.
            const bool vertical = (visible.y < 0) != _toggleOrientation;
            const auto [point, degrees] = clueArrow(frame, visible, vertical);
            cluePoints.push_back(point);
            clueRotations.push_back(degrees);
        } else {
            cellPoints.push_back(centreOf(frame, visible));
        }
        // The box is measured in cell indices with zero-sized units, so cells (1, 2) and (4, 2)
        // give a width of 3 and a height of 0, meaning a single row. Clue cells widen it too.
        const Rect unit{visible.x, visible.y, 0, 0};
        box = box ? Rect::fromEdges(std::min(box->x, unit.x), std::min(box->y, unit.y), std::max(box->right(), unit.x),
                                    std::max(box->bottom(), unit.y))
                  : unit;
    }
    ITutorialLayer& layer = *bound->tutoLayer();
    // Clue arrows are drawn only when no other cell is visible. Otherwise one arrow goes on the
    // first of those cells, provided the box is a single line; a lone cell counts as a row because
    // height is tested first.
    if (cellPoints.empty()) {
        if (!cluePoints.empty()) {
            layer.setArrowPositions(cluePoints, clueRotations);
        }
    } else if (box && box->height == 0) {
        layer.setArrowPosition(cellPoints.front().x, cellPoints.front().y, _toggleOrientation ? 90 : 0);
    } else if (box && box->width == 0) {
        layer.setArrowPosition(cellPoints.front().x, cellPoints.front().y, _toggleOrientation ? 0 : 90);
    }
}

void GridInteractiveCondition::onDigg() {
    update();
    // The engine is asked for after update(), and the hand is hidden only if one is still bound.
    if (TutorialController* bound = engine(); bound && bound->tutoLayer()) {
        if (IHintCursor* hand = bound->tutoLayer()->handCursor()) {
            hand->setVisible(false);
        }
    }
}

// Without targets this is true at once. It is more than a query: each true answer outside a free
// step also calls pauseTime(false) on the session model, so extra calls have an effect.
bool GridInteractiveCondition::isComplete() const {
    if (_targetCells && std::ranges::any_of(*_targetCells, [this](Point cell) { return isPending(cell); })) {
        return false;
    }
    const TutorialController* bound = engine();
    const Ref<TutorialStep> step = bound ? bound->currentStep() : nullptr;
    if (bound && (!step || !step->free())) {
        bound->sessionModel().pauseTime(false);
    }
    return true;
}

// The mask covers the clickable cells, extras included, whereas visibleBounds() stays with the
// visible ones.
Primitives GridInteractiveCondition::maskBounds() const {
    const TutorialController* bound = engine();
    return bound ? cellRectangles(*bound, _clickableCells) : Primitives{};
}

bool GridInteractiveCondition::allows(Point cell) const {
    if (std::ranges::find(_clickableCells, cell) != _clickableCells.end()) {
        return true;
    }
    const TutorialController* bound = engine();
    const Ref<TutorialStep> step = bound ? bound->currentStep() : nullptr;
    return step && step->free();
}

void GridInteractiveCondition::dispose() {
    // Unsubscribing needs the bound engine, so it comes before the base dispose(). The exchange
    // makes a second call harmless to the listener.
    if (TutorialController* bound = engine(); bound && std::exchange(_listening, false)) {
        bound->dispatcher()->off(GameEvent::DIGG, this, &GridInteractiveCondition::onDigg);
    }
    GridCondition::dispose();
}

SolverCondition::SolverCondition(bool clickable)
    : GpuDisplayCondition({.border = 0, .alignment = "", .oval = false, .clickable = clickable}) {}

// The background is fetched from the current grid screen at each start and stored in the options
// before the base start() runs. Only a clickable condition waits for the game's end to complete
// itself.
void SolverCondition::start(TutorialController& engine) {
    const Ref<GridScreen> screen = engine.grid();
    _options.object = screen ? Ref<DisplayObject>(screen->gridBg()) : nullptr;
    GpuDisplayCondition::start(engine);
    if (_options.clickable) {
        engine.dispatcher()->on(GameEvent::GAME_ENDED_EVENT, this, [this] { complete(); });
        _listening = true;
    }
}

void SolverCondition::dispose() {
    if (TutorialController* bound = engine(); bound && std::exchange(_listening, false)) {
        // The handler was a lambda, so it is removed by its owner, this, rather than by a method.
        bound->dispatcher()->off(GameEvent::GAME_ENDED_EVENT, this);
    }
    // Dropping the reference keeps a stored condition from holding on to the background between
    // runs.
    _options.object = nullptr;
    GpuDisplayCondition::dispose();
}

}
