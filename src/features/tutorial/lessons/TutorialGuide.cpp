/*
 * Builds the picture layers that lead a player through one tutorial grid, and draws and times them
 * as the grid fills in. TutorialGuide::build turns a grid's definitions into a list of layers, and
 * each update hands the player's grid to them in order. An ordinary layer moves from HIDDEN to
 * SHOWN to ENDED as its start and end cells are settled; a mistake layer waits for a wrong square
 * instead. Drawing is left until a layer first fades in, because it needs the session's solution
 * and the board's geometry. The layout setting chooses between blinking and fading, and also
 * affects the order and stopping rule of updates.
 */
#include "features/tutorial/lessons/TutorialGuide.h"

#include "domain/puzzle/GridClues.h"
#include "domain/session/SessionModel.h"
#include "features/board/Board.h"
#include "features/board/IGridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/lessons/GuideShared.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/time/Time.h"
#include "platform/display/Graphics.h"
#include "platform/tween/AnimationClock.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quarrow::inline features {

namespace guide {

TutorialController& engine() {
    return TutorialController::instance();
}

// Null while there is no session or its solution is not there yet, so callers test it before
// drawing. The pointer borrows the session's grid and is meant for use at once, not for keeping.
const ReferenceGrid* solution() {
    const Ref<DataSession>& session = engine().sessionModel().current();
    return session && session->hasSolution() ? &session->refGrid() : nullptr;
}

void appear(const Ref<DisplayObject>& object, double delay, double seconds) {
    // From 0 whatever the alpha is when the fade starts: the grid screen's own fade of the guide, on its way back
    // from a pause or at the start of the grid, sets every layer's alpha until then.
    AnimationClock::main().tween(object).fromTo(prop::alpha, 0, 1).delay(delay).over(seconds).ease(Ease::Linear);
}

}

using namespace guide;

namespace {

constexpr Rgb FRAME_COLOR = 0xF5960F;
constexpr Rgb FRAME_FILL = 0xFFD966;
constexpr Rgb MISTAKE_COLOR = 0xE5484D;
constexpr Rgb DOT_COLOR = 0x9C8B73;
// These sizes are in the layer's units: they are applied after a board rectangle has been mapped,
// so they stay the same whatever the cell size. The dots do follow it, with a radius of a tenth of
// the cell's width.
constexpr double FRAME_LINE = 5;
constexpr double RING_LINE = 4;
constexpr double INSET = 3;
constexpr double CORNER = 14;

// Whatever is not UNKNOWN counts, so a cell holding an error is settled too and can move a guide
// forward.
bool isSettled(CellCode code) {
    return ReferenceGrid::basicStateFromState(code) != ReferenceGrid::UNKNOWN;
}

bool isError(CellCode code) {
    const CellCode basic = ReferenceGrid::basicStateFromState(code);
    return basic == ReferenceGrid::ERROR || basic == ReferenceGrid::ERROR_TRAP;
}

// Cell lists may reach past a small grid, since the table helpers default to 0..4. The upper
// bounds are exclusive: a grid 5 wide accepts x from 0 to 4. Test this before reading a cell's
// state.
bool inside(const ReferenceGrid& grid, Point cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < grid.width() && cell.y < grid.height();
}

/// Where the guide's pictures are drawn: the layer's own space, over the board of the grid in play.
struct PictureFrame {
    Ref<Board> board;
    /// From the board's space to the layer's.
    Matrix toLayer;

    Rect fromBoard(const Rect& rect) const { return toLayer.apply(rect); }
    Rect cellRect(int x, int y) const {
        const Point corner = board->getPositionAtBlocCoords({double(x), double(y)});
        return fromBoard({corner.x, corner.y, double(board->blocWidth()), double(board->blocHeight())});
    }
    // Joins the slots of a line's hints into one rectangle. A line without hints still gets the
    // rectangle of its first slot, because at least one slot is taken.
    Rect clueBand(Orientation orientation, int index, int hints) const {
        Rect band;
        for (int k = 0; k < std::max(1, hints); ++k) {
            const Rect slot =
                fromBoard(orientation == HORIZONTAL ? board->hClueRect(index, k) : board->vClueRect(index, k));
            // The first slot replaces the default rectangle instead of being united with it, so
            // the band covers slots alone.
            band = k == 0 ? slot : band.united(slot);
        }
        return band;
    }
};

/// The layer lies where the engine attached it, at the origin of the grid's background; a layer not attached yet is
/// drawn for that place.
std::optional<PictureFrame> pictureFrame(const DisplayObject& layer) {
    const IGridScreen* grid = engine().igrid();
    const Ref<Board> board = engine().board();
    // The unattached case below reads the background's first child, so an empty background has to
    // be turned away here along with a missing screen or board.
    if (!grid || !board || !grid->gridBg() || grid->gridBg()->numChildren() == 0) {
        return std::nullopt;
    }
    if (layer.parent()) {
        return PictureFrame{board, board->matrixTo(layer)};
    }
    // Rebuilds the origin the layer will have once attached, then shifts the board's global matrix
    // back by it. With an origin at x 100, a board point that lands at global x 300 is drawn at x
    // 200 in the layer.
    const Ref<DisplayObject> first = grid->gridBg()->childAt(0);
    const Point offset = grid->boardOffset();
    const Point origin{first->x() + offset.x, first->y() + settingsContext().platformHeightOffet() + offset.y};
    return PictureFrame{board, board->globalMatrix().then(Matrix::translation(-origin.x, -origin.y))};
}

/// The runs of the solution among the cells, in list order: consecutive neighbours that are all filled.
std::vector<std::vector<Point>> runsOf(const ReferenceGrid& solved, const Cells& cells) {
    std::vector<std::vector<Point>> runs;
    std::optional<Point> previous;
    for (const Point& cell : cells) {
        if (!inside(solved, cell) || !solved.isPlain(int(cell.x), int(cell.y))) {
            previous.reset();
            continue;
        }
        // Neighbours differ by one step along a single axis. For filled cells (0,0), (1,0), (3,0)
        // the distances are 1 and 2, giving two runs. A diagonal step (2) or a repeated cell (0)
        // also starts a new run. With no previous cell a run is opened first, so runs.back()
        // exists below.
        const bool adjacent = previous && std::abs(previous->x - cell.x) + std::abs(previous->y - cell.y) == 1;
        if (!adjacent) {
            runs.emplace_back();
        }
        runs.back().push_back(cell);
        previous = cell;
    }
    return runs;
}

// Needs a run of at least one cell. The frame is the bounding box, so a run that turns a corner is
// framed as one rectangle.
void drawRun(Graphics& graphics, const PictureFrame& frame, const std::vector<Point>& run) {
    Rect box = frame.cellRect(int(run.front().x), int(run.front().y));
    for (const Point& cell : run) {
        box = box.united(frame.cellRect(int(cell.x), int(cell.y)));
    }
    graphics.lineStyle(FRAME_LINE, FRAME_COLOR).beginFill(FRAME_FILL, 0.4);
    graphics.drawRoundRect(box.inflated(-INSET, -INSET), CORNER, CORNER).endFill();
}

void drawPictureOf(Graphics& graphics, const GuidePicture& picture, const ReferenceGrid& solved, const GridClues& clues,
                   const PictureFrame& frame) {
    Cells cells = picture.cells;
    if (picture.wholeGrid) {
        // Added row by row, so that on a grid wider than one column the runs are framed along the
        // rows and break at each row's end.
        for (int y = 0; y < solved.height(); ++y) {
            for (int x = 0; x < solved.width(); ++x) {
                cells.push_back({double(x), double(y)});
            }
        }
    }
    // Drops repeats and cells outside the grid, so no cell is marked or dotted twice. The runs are
    // still taken from the original list: this set sorts by column first, which would break up a
    // run along a row.
    std::set<std::pair<int, int>> listed;
    for (const Point& cell : cells) {
        if (inside(solved, cell)) {
            listed.emplace(int(cell.x), int(cell.y));
        }
    }
    if (picture.mistake) {
        for (const auto& [x, y] : listed) {
            graphics.lineStyle(FRAME_LINE, MISTAKE_COLOR).beginFill(MISTAKE_COLOR, 0.25);
            graphics.drawRoundRect(frame.cellRect(x, y).inflated(-INSET, -INSET), CORNER, CORNER).endFill();
        }
    } else {
        for (const std::vector<Point>& run : runsOf(solved, cells)) {
            drawRun(graphics, frame, run);
        }
        // Clears the outline left by the run frames, which the dots would otherwise take on.
        graphics.noLine();
        for (const auto& [x, y] : listed) {
            if (!solved.isPlain(x, y)) {
                const Rect box = frame.cellRect(x, y);
                graphics.beginFill(DOT_COLOR, 0.6).drawCircle(box.center(), box.width * 0.1).endFill();
            }
        }
    }
    // The hints of every whole line among the cells are ringed: they tell what the line holds. A line whose hints the
    // board does not show, as the first lessons hide those of one side, has nothing to ring.
    for (const Orientation orientation : {HORIZONTAL, VERTICAL}) {
        const int lines = orientation == HORIZONTAL ? solved.height() : solved.width();
        const int length = orientation == HORIZONTAL ? solved.width() : solved.height();
        // A line is whole only if each of its cells is listed. On a 5 by 5 grid, columns 0 to 3
        // give every row a count of 4 and no ring, while those four columns reach 5 and are
        // ringed.
        for (int index = 0; index < lines; ++index) {
            int count = 0;
            for (int i = 0; i < length; ++i) {
                count += listed.contains(orientation == HORIZONTAL ? std::pair{i, index} : std::pair{index, i});
            }
            if (count == length && frame.board->showsClues(orientation, index)) {
                const auto& hints = clues.ofLine(index, orientation);
                graphics.lineStyle(RING_LINE, picture.mistake ? MISTAKE_COLOR : FRAME_COLOR);
                graphics.drawRoundRect(frame.clueBand(orientation, index, int(hints.size())).inflated(-2, -2), CORNER,
                                       CORNER);
            }
        }
    }
}

}

// TutorialGuideLayer

TutorialGuideLayer::TutorialGuideLayer(std::optional<GuidePicture> picture, std::optional<Cells> start,
                                       std::optional<Cells> end, std::optional<std::string> message)
    : _picture(std::move(picture)), _start(std::move(start)), _end(std::move(end)), _message(std::move(message)) {}

// Layers start hidden and stay so until fadeIn. They lie over the board, so they are made
// untouchable to leave the player's touches to it.
void TutorialGuideLayer::construct() {
    Sprite::construct();
    setTouchable(false);
    setVisible(false);
}

// Cells outside the grid are skipped, and an empty list counts as settled, so such a condition is
// met at the first update.
bool TutorialGuideLayer::settled(const Grid& grid, const Cells& cells) {
    return std::ranges::all_of(cells, [&](const Point& cell) {
        return !inside(grid, cell) || isSettled(grid.getState(int(cell.x), int(cell.y)));
    });
}

// The flag is set before the solution and the frame are looked up, so a layer makes a single
// attempt at drawing.
void TutorialGuideLayer::drawPicture() {
    if (_drawn || !_picture) {
        return;
    }
    _drawn = true;
    const ReferenceGrid* solved = solution();
    const auto frame = pictureFrame(*this);
    if (!solved || !frame) {
        return;
    }
    drawPictureOf(graphics(), *_picture, *solved, GridClues(*solved), *frame);
}

// The picture is drawn before the layer becomes visible. The delay applies to the fade alone;
// blinking starts at once.
void TutorialGuideLayer::fadeIn(double delay) {
    drawPicture();
    setVisible(true);
    if (settingsContext().isSmartLayout) {
        // The phone layout's guides blink instead of fading in.
        _shownAt = static_cast<double>(Time::relative());
        on(DisplayEvent::ENTER_FRAME, this, &TutorialGuideLayer::blink);
        return;
    }
    appear(this, delay, FADE_SECONDS);
}

void TutorialGuideLayer::blink() {
    const double seconds = (static_cast<double>(Time::relative()) - _shownAt) / 1000;
    // Starts at 0, reaches full alpha after about 1.05 seconds (pi / 3) and is back at 0 after
    // about 2.1.
    setAlpha(0.5 - 0.5 * std::cos(BLINK_PACE * seconds));
}

// The two steps are separate tests, so a layer whose end cells are already settled can be shown
// and ended in one call. Without a start condition it shows at the first update; without an end
// condition it stays SHOWN. States only move forward here, so the message is sent once.
bool TutorialGuideLayer::update(const Grid& playerGrid, const Ref<Bloc>& /*dugCell*/, const GridClues& /*clues*/) {
    if (_state == HIDDEN && (!_start || settled(playerGrid, *_start))) {
        _state = SHOWN;
        fadeIn(0);
        if (_message) {
            engine().appendMessage(_(*_message));
        }
    }
    if (_state == SHOWN && _end && settled(playerGrid, *_end)) {
        _state = ENDED;
        // Stops a fade-in that may still be running, which would otherwise write the same alpha as
        // the fade-out. The state is already ENDED, so active() turns false when the fade begins,
        // not when it finishes.
        AnimationClock::main().killTweensOf(this);
        AnimationClock::main()
            .tween(this)
            .to(prop::alpha, 0)
            .over(FADE_SECONDS)
            .ease(Ease::Linear)
            .onComplete({this, [this] {
                             removeFromParent();
                             dispose();
                         }});
    }
    return true;
}

// Runs when a layer's own fade ends and again when the guide is disposed, since the guide keeps
// its reference. Killing the tweens also keeps a pending fade-out from removing the layer later.
void TutorialGuideLayer::dispose() {
    off(DisplayEvent::ENTER_FRAME, this, &TutorialGuideLayer::blink);
    AnimationClock::main().killTweensOf(this);
    graphics().clear();
    Sprite::dispose();
}

// TutorialGuideMistakeLayer

TutorialGuideMistakeLayer::TutorialGuideMistakeLayer(std::optional<GuidePicture> picture, std::optional<Cells> watched,
                                                     std::optional<std::string> message)
    : TutorialGuideLayer(std::move(picture), std::move(watched), std::nullopt, std::move(message)) {}

bool TutorialGuideMistakeLayer::isWrongSquare(const Ref<Bloc>& dugCell) {
    return dugCell && isError(dugCell->state());
}

// Two conditions must hold: the square just dug is wrong, and some watched cell holds an error.
// They need not be the same square, so an earlier error in the watched cells is enough. The
// message is sent at each such dig, but the picture fades in only the first time.
bool TutorialGuideMistakeLayer::update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& /*clues*/) {
    if (!isWrongSquare(dugCell) || !_start) {
        return true;
    }
    const bool watchedWrong = std::ranges::any_of(*_start, [&](const Point& cell) {
        return inside(playerGrid, cell) && isError(playerGrid.getState(int(cell.x), int(cell.y)));
    });
    if (!watchedWrong) {
        return true;
    }
    engine().errorMessage(_(_message.value_or(LessonTexts::ZERO_STAYS_EMPTY)));
    if (_state == HIDDEN) {
        _state = SHOWN;
        fadeIn(APPEAR_DELAY);
    }
    return true;
}

// TutorialGuide

Ref<TutorialGuide> TutorialGuide::build(const std::string& gridFullId, bool contextualMistakes, bool onlyMistakes) {
    // Null means that there is neither a table entry nor a request for contextual layers. With
    // onlyMistakes the guide can still come back without layers, when the grid's definitions are
    // all plain.
    const GuideDefinitions* definitions = definitionsOf(gridFullId);
    if (!definitions && !contextualMistakes) {
        return nullptr;
    }
    Ref<TutorialGuide> guide = make<TutorialGuide>();
    if (definitions) {
        for (const TutorialGuideLayerDefinition& definition : *definitions) {
            if (onlyMistakes && !definition.isMistake()) {
                continue;
            }
            // A custom maker takes precedence over the kind, though the filter above has already
            // used the kind. Mistake layers take no end condition, so one set in their definition
            // is not passed on.
            if (definition.createInstance) {
                guide->_layers.push_back(definition.createInstance());
            } else if (definition.isMistake()) {
                guide->_layers.push_back(
                    make<TutorialGuideMistakeLayer>(definition.asset, definition.startCondition, definition.message));
            } else {
                guide->_layers.push_back(make<TutorialGuideLayer>(definition.asset, definition.startCondition,
                                                                  definition.endCondition, definition.message));
            }
        }
    }
    if (contextualMistakes) {
        // The phone layout puts the two contextual layers first.
        const auto at = settingsContext().isSmartLayout ? guide->_layers.begin() : guide->_layers.end();
        // The gap layer comes before the completed-line layer at either end. That order matters on
        // the tablet, where a layer that answers false stops the ones after it.
        guide->_layers.insert(at,
                              {make<TutorialGuideGapMistakeLayer>(), make<TutorialGuideCompletedLineMistakeLayer>()});
    }
    return guide;
}

// The loop walks a copy of the list, so the layers stay alive and the iteration stays valid even
// if an update changes the guide's own list.
void TutorialGuide::update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) {
    // A layer that the overlay has disposed still follows the grid: its message still comes when its cells are.
    for (const Ref<TutorialGuideLayer>& layer : std::vector(_layers)) {
        // The phone layout updates every layer; the tablet stops at the first that answers no.
        if (!layer->update(playerGrid, dugCell, clues) && !settingsContext().isSmartLayout) {
            break;
        }
    }
}

// Layers still waiting and layers already fading out do not count.
bool TutorialGuide::active() const {
    return std::ranges::any_of(_layers, &TutorialGuideLayer::active);
}

std::vector<Ref<DisplayObject>> TutorialGuide::attachableLayers() const {
    std::vector<Ref<DisplayObject>> shown;
    for (const Ref<TutorialGuideLayer>& layer : _layers) {
        if (layer->attachable()) {
            shown.push_back(layer);
        }
    }
    return shown;
}

// The guide does not add its layers as children, so visibility has to be handed to each of them.
void TutorialGuide::setVisible(bool visible) {
    Sprite::setVisible(visible);
    for (const Ref<TutorialGuideLayer>& layer : _layers) {
        layer->setVisible(visible);
    }
}

void TutorialGuide::setAlpha(double alpha) {
    // The guide itself is never shown; it keeps the alpha that it hands to every layer.
    Sprite::setAlpha(alpha);
    for (const Ref<TutorialGuideLayer>& layer : _layers) {
        layer->setAlpha(alpha);
    }
}

// The layers go first and one by one, since the guide holds them in its own list and not as
// children.
void TutorialGuide::dispose() {
    for (const Ref<TutorialGuideLayer>& layer : _layers) {
        layer->dispose();
    }
    ITutorialGuide::dispose();
}

}
