/*
 * Turns the laid-out grid into the playable board: it chooses what each cell shows, keeps the
 * stacking order, and animates the clues and the appearance of the cells. _blocs stays in row
 * order for lookup by coordinates, while _displayBlocs holds the same cells sorted by state for
 * drawing. From bottom to top, construct() stacks the cells, the lines, the reticle if enabled,
 * the clues and the bubble tip, so its steps depend on their order. Animations start from the
 * resting places that BasicBoard computed and return to them.
 */
#include "features/board/Board.h"

#include "domain/puzzle/Grid.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/utils/Snail.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr Rgb FRAME_COLOR = 0x33314D;
constexpr double FRAME_THICKNESS = 2;
constexpr double POP_SECONDS = 1;
constexpr double POP_START_SCALE = 0.01;
/// The pops spread over this many times the duration of the appear animation.
constexpr double POP_SPREAD = 1.5;
constexpr double CLUES_DELAY = 0.25;

struct SelectorClass {
    Board::SelectorFactory factory = [](const Ref<Board>& board) { return make<BoosterSelectorHelper>(board); };
};

}

// Hands out a reference, so assigning to it changes the helper that boards constructed afterwards
// get.
Board::SelectorFactory& Board::boosterSelectorHelperClass() {
    return Runtime::get<SelectorClass>().factory;
}

void Board::construct() {
    _boosterSelectorHelper = boosterSelectorHelperClass()(this);
    BasicBoard::construct();
    _displayBlocs = _blocs;
    sortBlocs();
    drawMarge(boardWidth(), boardHeight());
    if (Settings::TOUCH.reticle) {
        _reticle = addChild(make<Reticle>(this));
    }
    drawTextInfos();
    _bubbleTip = addChild(make<BubbleTip>(this));
}

void Board::dispose() {
    _boosterSelectorHelper->clear();
    BasicBoard::dispose();
}

// Outside MODE_GAME each cell shows the solution; in the game only prefilled cells do. getBloc()
// relies on the cells being appended row by row: with 10 columns, cell (3, 2) is entry 23.
Ref<DisplayObject> Board::createBloc(int column, int row, CellCode state) {
    const CellCode solution = _dataSession->refGrid().getState(column, row);
    const bool showsSolution = _mode != MODE_GAME || Grid::prefillStateFromState(solution) != 0;
    const auto bloc = make<Bloc>(column, row, showsSolution ? solution : state, _grid.size5());
    bloc->setScale(_blocScale);
    return _blocs.emplace_back(bloc);
}

Ref<Bloc> Board::getBloc(int x, int y) const {
    return x < 0 || x >= nbColumns() || y < 0 || y >= nbRows() ? nullptr : _blocs.at(x + y * nbColumns());
}

void Board::sortBlocs() {
    // Higher state codes are drawn above lower ones. Being stable, the sort leaves cells of equal
    // state in their previous order, which keeps the moves below few.
    std::ranges::stable_sort(_displayBlocs, {}, [](const Ref<Bloc>& bloc) { return bloc->state(); });
    const auto placed = [this](std::size_t index) { return childAt(static_cast<int>(index)); };
    std::size_t first = 0;
    while (first < _displayBlocs.size() && placed(first) == _displayBlocs[first]) {
        ++first;
    }
    if (first == _displayBlocs.size()) {
        return;
    }
    std::size_t last = _displayBlocs.size() - 1;
    // Needs no lower bound, since the mismatch found at first stops it.
    while (placed(last) == _displayBlocs[last]) {
        --last;
    }
    // A dig moves one cell, up or down the stack; anything else is restacked in one pass.
    const auto shiftedBy = [&](std::size_t from, std::size_t to, std::size_t count) {
        for (std::size_t offset = 0; offset < count; ++offset) {
            if (placed(from + offset) != _displayBlocs[to + offset]) {
                return false;
            }
        }
        return true;
    };
    const std::size_t between = last - first;
    // The cell at the end of the range belongs at its start and the rest moved up by one. The next
    // branch is the reverse: a cell going from place 4 to 9 leaves the former 5 to 9 at 4 to 8.
    if (placed(last) == _displayBlocs[first] && shiftedBy(first, first + 1, between)) {
        setChildIndex(_displayBlocs[first], static_cast<int>(first));
    } else if (placed(first) == _displayBlocs[last] && shiftedBy(first + 1, first, between)) {
        setChildIndex(_displayBlocs[last], static_cast<int>(last));
    } else {
        putChildrenFirst(std::vector<Ref<DisplayObject>>(_displayBlocs.begin(), _displayBlocs.end()));
    }
}

void Board::drawMarge(int width, int height) {
    addChild(BoardLine::create(-2, -2, width + 3, -2, FRAME_COLOR, FRAME_THICKNESS));
    addChild(BoardLine::create(0, -2, 0, height + 1, FRAME_COLOR, FRAME_THICKNESS));
    addChild(BoardLine::create(-2, height + 1, width + 3, height + 1, FRAME_COLOR, FRAME_THICKNESS));
    addChild(BoardLine::create(width + 3, -2, width + 3, height + 1, FRAME_COLOR, FRAME_THICKNESS));
    // Starts at the second block, so 5 columns get no inner line and 12 get them before columns 5
    // and 10.
    for (int column = NB_CASES_BORDER2; column < nbColumns(); column += NB_CASES_BORDER2) {
        addChild(BoardLine::create(blocPositionX(column), 0, blocPositionX(column), height + 1));
    }
    for (int row = NB_CASES_BORDER2; row < nbRows(); row += NB_CASES_BORDER2) {
        addChild(BoardLine::create(0, blocPositionY(row) - 1, width + 1, blocPositionY(row) - 1));
    }
}

void Board::drawTextInfos() {
    forEachClueLine([this](ClueGroups& groups) {
        for (const Ref<Sprite>& group : {groups.normal, groups.disabled}) {
            // A look that is off the board has no index to change, and must not be put back by
            // this.
            if (group->parent()) {
                setChildIndex(group, numChildren());
            }
        }
    });
}

Point Board::getPositionAtBlocCoords(Point cell) const {
    return {double(blocPositionX(toInt32(cell.x))), double(blocPositionY(toInt32(cell.y)))};
}

// The result is in cells, with both ends included: a run over columns 2 to 5 spans 3, not 4. The
// sign of the direction is dropped because the search goes both ways, and a diagonal counts as
// horizontal.
std::optional<Rect> Board::getAlignedPlainBlocs(int x0, int y0, Point direction) const {
    const auto counts = [this](Point cell) { return getBloc(cell) && _grid.isPlain(toInt32(cell.x), toInt32(cell.y)); };
    const Point step{std::abs(direction.x), direction.x == 0 ? std::abs(direction.y) : 0};
    Point first{double(x0), double(y0)};
    Point last = first;
    // Without a step the loops below would test the same cell forever. At the edges they stop
    // because getBloc() returns null there.
    if (!counts(first) || step == Point{}) {
        return std::nullopt;
    }
    while (counts(first - step)) {
        first = first - step;
    }
    while (counts(last + step)) {
        last = last + step;
    }
    return Rect::fromEdges(first.x, first.y, last.x, last.y);
}

Ref<BubbleTip> Board::bubbleTip() const {
    const TutorialGate& tutorial = TutorialGate::instance();
    return tutorial.isTutorialMap() && !tutorial.isBigGrid() ? nullptr : _bubbleTip;
}

bool Board::hideHClues() const {
    const TutorialGate& tutorial = TutorialGate::instance();
    // A tutorial that hides the column clues keeps the row clues visible, even where the grid's
    // shape would hide them. If it asks for both to be hidden, neither is.
    return (BasicBoard::hideHClues() || tutorial.hideHClues()) && !tutorial.hideVClues();
}

bool Board::hideVClues() const {
    const TutorialGate& tutorial = TutorialGate::instance();
    return (BasicBoard::hideVClues() || tutorial.hideVClues()) && !tutorial.hideHClues();
}

Rect Board::getBoundsWithoutBubbleTip(const DisplayObject& targetSpace) {
    removeChild(_bubbleTip);
    const Rect area = boundsIn(targetSpace);
    // Adding it again puts the tip on top of the other children.
    addChild(_bubbleTip);
    return area;
}

Rect Board::cellsAndClueSlots() const {
    Rect area{0, 0, double(boardWidth()), double(boardHeight())};
    for (int slot = 0; slot < cluesSize(); ++slot) {
        if (!hideHClues()) {
            // The first and last lines span all between them. Slots count up to the longest line's
            // clues, so the area does not depend on which of them are filled.
            area = area.united(hClueRect(0, slot)).united(hClueRect(nbRows() - 1, slot));
        }
        if (!hideVClues()) {
            area = area.united(vClueRect(0, slot)).united(vClueRect(nbColumns() - 1, slot));
        }
    }
    return area;
}

bool Board::disableCluesGroup(ClueGroups& groups, bool animate) {
    // Ends a slide or fade still running on either look, which would otherwise go on changing the
    // opacity set here.
    if (groups.normal && animate) {
        completeTweensOf(groups.normal);
        completeTweensOf(groups.disabled);
    }
    if (!BasicBoard::disableCluesGroup(groups, animate)) {
        return false;
    }
    // The base has just taken the normal look off. It returns beneath the disabled one so that the
    // two can cross-fade.
    addChildAt(groups.normal, childIndex(groups.disabled));
    // Remembered for slideIn(), which would otherwise bring validated clues back at full opacity.
    groups.restingAlpha = VALIDATED_HINTS_ALPHA;
    if (!animate) {
        groups.normal->setAlpha(VALIDATED_HINTS_ALPHA);
        removeChild(groups.disabled);
        return true;
    }
    const auto fade = [](const Ref<Sprite>& group, double from, double to) {
        group->setAlpha(from);
        return tween(group)
            .to(prop::alpha, to)
            .delay(VALIDATED_HINTS_ANIM_DELAY)
            .over(VALIDATED_HINTS_ANIM_DURATION)
            .ease(Ease::Linear);
    };
    groups.normal->setVisible(true);
    fade(groups.normal, 0, VALIDATED_HINTS_ALPHA);
    fade(groups.disabled, 1, 0).onComplete({groups.disabled, &Sprite::removeFromParent});
    return true;
}

void Board::setAlphaOf(ClueGroups& groups, double value) {
    if (groups.normal) {
        groups.normal->setAlpha(value);
        groups.disabled->setAlpha(value);
    }
}

void Board::setAlphaAllClues(double value) {
    forEachClueLine([value](ClueGroups& groups) { setAlphaOf(groups, value); });
}

void Board::appearClues(double delay, double duration, double speed, double distance) {
    // A duration of 2 s on 10 by 10 cells gives 30 ms per cell. Unknown cells use up their turn
    // too, so the pops keep to the pace of the path.
    const double stepMs = 1000 * POP_SPREAD * duration / (nbRows() * nbColumns());
    double dueMs = 1000 * delay;
    for (const Point cell : snail(nbColumns(), nbRows())) {
        const Ref<Bloc> bloc = getBloc(cell);
        bloc->setState(Grid::UNKNOWN);
        if (const CellCode code = _grid.getState(bloc->column(), bloc->row()); code != Grid::UNKNOWN) {
            MainLoop::instance().after(dueMs, {this, [this, bloc, code] {
                                                   bloc->setState(code);
                                                   pop(bloc);
                                               }});
        }
        dueMs += stepMs;
    }
    // The slide's own time comes out of the spread, so the last line arrives within the duration:
    // 100 units at 400 per second take 0.25 s, leaving 1.75 of 2 s. The duration should not be
    // shorter than the slide.
    const double slide = distance / speed;
    slideIn(_columnClues, {0, -distance}, delay + CLUES_DELAY, duration - slide, slide);
    slideIn(_rowClues, {-distance, 0}, delay + CLUES_DELAY, duration - slide, slide);
}

void Board::pop(const Ref<Bloc>& bloc) {
    const Point place = getPositionAtBlocCoords({double(bloc->column()), double(bloc->row())});
    // A cell scales from its top left corner. Starting at the centre and moving to the corner
    // while it grows makes it swell from its middle.
    bloc->setPosition(place + Point{1, 1} * (getBlocSize() / 2.0));
    tween(bloc).fromTo(prop::scale, POP_START_SCALE, _blocScale).moveTo(place).over(POP_SECONDS).ease(Ease::ElasticOut);
}

void Board::slideIn(const std::vector<ClueGroups>& lines, Point from, double delay, double spread, double seconds) {
    for (const ClueGroups& groups : lines) {
        if (groups.normal) {
            for (const auto& [group, alpha] : {std::pair{groups.normal, groups.restingAlpha}, {groups.disabled, 1.0}}) {
                group->setPosition(from);
                // Clues are placed in board coordinates inside their group, so each group rests at
                // the origin.
                tween(group).fromTo(prop::alpha, 0, alpha).moveTo({}).delay(delay).over(seconds).ease(Ease::Linear);
            }
        }
        // Lines without clues advance the delay as well, which ties a line's start to its index.
        delay += spread / double(lines.size());
    }
}

void Board::setBoosterSelectorMode(int type, Point diff) {
    // Comes first, so that the sprites fetched below belong to the new mode.
    _boosterSelectorHelper->setBoosterSelectorMode(type, diff, _grid);
    if (const auto hover = actionHoverBoosterSelector()) {
        addChild(hover);
    }
    addChild(actionBoosterSelector());
    for (const auto& part : actionSelectorParts()) {
        addChild(part);
    }
    // The parts just added would otherwise cover the clues.
    drawTextInfos();
}

}
