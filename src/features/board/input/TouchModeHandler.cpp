/*
 * Turns touches and right clicks on the board into digs, and keeps the mouse cursor in step with
 * them. onTouch() sends a touch to the booster's aim while a selector mode is set, otherwise to
 * handleTouch(), where a press opens a drag, moves extend it cell by cell and the release closes
 * it. _digableState holds a value only while a drag runs and names the state of the cells it
 * changes. A right press takes the same path as a made-up touch, with the flag mode switched on
 * for its length.
 */
#include "features/board/input/TouchModeHandler.h"

#include "builtin/BuiltinAssets.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/puzzle/Grid.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/Bloc.h"
#include "features/board/BoosterSelectorHelper.h"
#include "features/board/IGridScreen.h"
#include "features/board/input/WorldToClassicAsset.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/utils/Raytrace.h"
#include "platform/core/Numbers.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/files/ImageCodec.h"
#include "platform/input/Cursors.h"
#include "platform/input/TouchEvents.h"

#include <algorithm>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr const char* FILL_CURSOR = "plain";
constexpr const char* CROSS_CURSOR = "cross";
constexpr const char* DISABLED_CURSOR = "disabled";
constexpr double EDGE_MARGIN = 10;
constexpr double SWIPE_CELLS = 2;

Point cellOf(const Bloc& bloc) {
    return {double(bloc.column()), double(bloc.row())};
}

bool isAllowed(const Bloc& bloc) {
    return TutorialGate::instance().isCellAllowed(bloc.column(), bloc.row());
}

bool startsDrag(CellCode state) {
    const CellCode basic = Grid::basicStateFromState(state);
    return basic == Grid::UNKNOWN || basic == Grid::PLAIN || basic == Grid::FLAG;
}

Ref<IGridScreen> screenOf(Ref<DisplayObject> object) {
    while (object && !object.is<IGridScreen>()) {
        object = object->parent();
    }
    return object.as<IGridScreen>();
}

}

void TouchModeHandler::construct() {
    _dispatcher->on(GameEvent::GAME_PAUSE, this, [this] { _cursorActivated = false; });
    _dispatcher->on(GameEvent::GAME_RESUME, this, [this] { _cursorActivated = true; });
    _dispatcher->on(GameEvent::GAME_ENDED_EVENT, this, [this] {
        _cursorActivated = false;
        setCursor(Cursors::AUTO);
    });
    ClassicStage& stage = ClassicStage::instance();
    stage.on(MouseEvent::RIGHT_MOUSE_DOWN, this, &TouchModeHandler::onRightDown);
    stage.on(MouseEvent::RIGHT_MOUSE_UP, this, &TouchModeHandler::onRightUp);
    stage.on(MouseEvent::MOUSE_MOVE, this, &TouchModeHandler::onMouseMove);

    const WorldToClassicAsset assets(_worldId);
    Cursors& cursors = Cursors::instance();
    cursors.registerCursor(CROSS_CURSOR, {assets.getCursorClass(false), {}});
    cursors.registerCursor(FILL_CURSOR, {assets.getCursorClass(true), {}});
    cursors.registerCursor(DISABLED_CURSOR, {decodeImage(builtinAsset("cursor_disabled.png")), {}});
}

void TouchModeHandler::dispose() {
    // construct() put the listeners on shared objects, so they have to be taken off here.
    if (_dispatcher) {
        _dispatcher->offAll(this);
    }
    ClassicStage::instance().offAll(this);
    setCursor(Cursors::AUTO);
    Object::dispose();
}

void TouchModeHandler::onTouch(const Ref<DisplayObject>& target, Event& event) {
    if (_board->getCurrentActionSelectorMode() != BoosterSelectorHelper::NONE) {
        onTouchBoosterActionSelectorMode(target, event);
    } else if (const auto touches = event.data<TouchData>().touchesOver(target); touches.size() == 1) {
        handleTouch(touches.front());
    } else if (!touches.empty() && !Settings::TOUCH.multiTouch) {
        // With several fingers and no multi-touch the event stops here, so nothing further up
        // handles it.
        event.stopPropagation();
    }
}

void TouchModeHandler::onTouchBoosterActionSelectorMode(const Ref<DisplayObject>& target, Event& event) {
    if (const auto touches = event.data<TouchData>().touchesOver(target); touches.size() == 1) {
        event.stopPropagation();
        _aim.follow(touches.front());
    }
}

void TouchModeHandler::handleTouch(const Touch& touch) {
    const Point position = touch.locationIn(_board);
    const Point floatCell = _board->getBlocFloatingCoordsAtPosition(position);
    const Ref<Bloc> bloc = _board->getBloc(_board->getBlocCoordsAtPosition(position));
    updateCursor(position, bloc, touch.phase);

    if (touch.phase == TouchPhase::Began) {
        digCount = 0;
        if (bloc && startsDrag(bloc->state())) {
            startDigging(bloc);
        }
    } else if (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Hover && rightMouseDown())) {
        // Without _digableState the press began on no usable cell, or a trap has ended the drag.
        if (_digableState && _prevFloatCell) {
            followDrag(*_prevFloatCell, floatCell);
        }
    } else if (touch.phase == TouchPhase::Ended) {
        if (_digableState && _prevFloatCell) {
            finishDrag(*_prevFloatCell, floatCell);
        }
        // A press that dug nothing, from start to release, is answered with a sound; the right
        // button is left out.
        if (digCount == 0 && !rightMouseDown()) {
            SoundManager::instance().PlaySound("ButtonDisabled");
        }
        stopDigging();
    }
    _prevFloatCell = floatCell;
}

bool TouchModeHandler::isFilling() const {
    return _digableState == Grid::UNKNOWN && _playerInfo->currentMode() == PlayerInfo::MODE_SELECTION;
}

void TouchModeHandler::startDigging(const Ref<Bloc>& bloc) {
    // digBloc() skips a cell equal to _lastBloc, so what the last drag left must go first.
    _prevBloc = _lastBloc = nullptr;
    _firstBloc = bloc;
    _dugBlocs.clear();
    // The first cell fixes what the drag changes: from a flag only flags, from an unknown or plain
    // cell only unknown ones.
    _digableState = bloc->state() == Grid::FLAG ? Grid::FLAG : Grid::UNKNOWN;
    if (isFilling()) {
        _board->selector().select(cellOf(*bloc), cellOf(*bloc));
    }
    if (TutorialGate::instance().enables(bloc)) {
        showReticle(bloc);
        digBloc(bloc);
    }
}

void TouchModeHandler::followDrag(Point from, Point to) {
    // A fast finger skips cells between two samples, so those on the line between are walked too.
    // The path must hold at least one cell, because its back is read below.
    const std::vector<Point> path = raytrace(from, to);
    // Stays empty if no new cell was met, and the reticle is then left alone. Passing over a plain
    // cell counts as success although nothing is dug.
    std::optional<bool> lastStep;
    for (const Point cell : path) {
        if (const Ref<Bloc> bloc = _board->getBloc(cell); bloc != _lastBloc) {
            lastStep = digBloc(bloc) || (bloc && bloc->state() == Grid::PLAIN);
        }
    }
    recordSwipe(path.back());

    const Ref<Bloc> underFinger = _board->getBloc(floorToInt(to.x), floorToInt(to.y));
    if (!underFinger) {
        return;
    }
    if (lastStep) {
        showReticle(*lastStep ? underFinger : nullptr);
    }
    if (isFilling() && _prevBloc && _lastBloc) {
        showRun(*underFinger);
    }
}

// A sample's walk can end a cell short of the finger, which the next sample reaches; after the release none comes, so
// the release walks on to the finger's own cell.
void TouchModeHandler::finishDrag(Point from, Point to) {
    followDrag(from, to);
    followDrag(to, to);
}

bool TouchModeHandler::digBloc(const Ref<Bloc>& bloc) {
    if (!bloc || bloc == _lastBloc) {
        return false;
    }
    // Recorded before the checks, so a refused cell is not tried again while the finger stays on
    // it and still gives showRun() its direction.
    _prevBloc = std::exchange(_lastBloc, bloc);
    if (bloc->state() != _digableState || std::ranges::count(_dugBlocs, bloc) > 0 || !isAllowed(*bloc)) {
        return false;
    }
    // Listed before the listeners run, so the cell is dug once in this drag whatever they do to
    // its state.
    _dugBlocs.push_back(bloc);
    ++digCount;
    _dispatcher->bubble(GameEvent::DIGG, bloc);
    _dispatcher->bubble(GameEvent::POST_DIGG, bloc);
    if (bloc->isTrap() && Settings::TOUCH.stopOnError) {
        stopDigging();
        return false;
    }
    return true;
}

void TouchModeHandler::stopDigging() {
    _digableState.reset();
    showReticle(nullptr);
    hideRun();
}

void TouchModeHandler::showReticle(const Ref<Bloc>& bloc) {
    if (const auto& reticle = _board->reticle()) {
        bloc ? reticle->select(cellOf(*bloc)) : reticle->unselect();
    }
}

void TouchModeHandler::showRun(const Bloc& bloc) {
    const auto run = _board->getAlignedPlainBlocs(bloc.column(), bloc.row(), cellOf(*_lastBloc) - cellOf(*_prevBloc));
    if (!run) {
        hideRun();
        return;
    }
    if (const auto tip = _board->bubbleTip()) {
        // The run's edges are its first and last cells, so its length is one more than the
        // difference: columns 2 to 5 give a width of 3 and 4 cells.
        tip->select(cellOf(bloc), toInt32(std::max(run->width, run->height)) + 1);
    }
    _board->selector().select(run->topLeft(), {run->right(), run->bottom()});
}

void TouchModeHandler::hideRun() {
    _board->selector().unselect();
    if (const auto tip = _board->bubbleTip()) {
        tip->unselect();
    }
}

void TouchModeHandler::recordSwipe(Point cell) const {
    // Two cells from the first are enough, as from column 3 to 5, and the flag is stored only if
    // it is not yet set.
    if (TutorialGate::instance().isSwipableGrid() && !TamselDataStore::instance().tutoSwipe() &&
        cell.distanceTo(cellOf(*_firstBloc)) >= SWIPE_CELLS) {
        TamselDataStore::instance().setTutoSwipe(true);
    }
}

void TouchModeHandler::onRightDown(const MouseData& mouse) {
    const auto screen = screenOf(_board);
    if (rightMouseDown() || !screen || !screen->takesPlay() || !TutorialGate::instance().isSwitchAllowed()) {
        return;
    }
    // The mode is saved and switched before the touch is sent, so that the first cell is already
    // dug in flag mode.
    _previousMode = _playerInfo->currentMode();
    _playerInfo->setCurrentMode(PlayerInfo::MODE_FLAG);
    sendRightTouch(mouse, TouchPhase::Began);
}

void TouchModeHandler::onRightUp(const MouseData& mouse) {
    if (!rightMouseDown()) {
        return;
    }
    // The release is handled while the flag mode still holds; only then does the earlier mode come
    // back.
    sendRightTouch(mouse, TouchPhase::Ended);
    if (const std::optional<ToolMode> previous = std::exchange(_previousMode, std::nullopt)) {
        _playerInfo->setCurrentMode(*previous);
    }
}

void TouchModeHandler::onMouseMove(const MouseData& mouse) {
    const ClassicStage& stage = ClassicStage::instance();
    const auto& root = settingsContext().nativeStage;
    // The margin follows the root's scale, so at scale 2 it is 20. Coming nearer to the edge ends
    // a right press as a release would; without a press onRightUp() does nothing.
    const double margin = EDGE_MARGIN * (root ? root->scaleX() : 1);
    if (!Rect{0, 0, stage.stageWidth(), stage.stageHeight()}.inflated(-margin, -margin).contains(mouse.stage)) {
        onRightUp(mouse);
    }
}

void TouchModeHandler::sendRightTouch(const MouseData& mouse, TouchPhase phase) {
    // The mouse comes in window coordinates and touches in those of the GPU stage, so the
    // transform is inverted.
    const Point global = GpuStage::instance().toWindow().inverted().apply(mouse.stage);
    const TouchData data{{{.phase = phase, .global = global, .previousGlobal = global, .target = _board}}};
    Event event(TouchEvent::TOUCH, data);
    onTouch(_board, event);
}

void TouchModeHandler::updateCursor(Point position, const Ref<Bloc>& bloc, TouchPhase phase) {
    // During a move the cursor is also enabled over plain cells, which a drag may cross, but only
    // if a drag is running.
    const bool enabled =
        bloc && (phase == TouchPhase::Moved ? _digableState && (bloc->isPlayable() || Grid::isPlain(bloc->state()))
                                            : bloc->isPlayable());
    handleMouseCursor(position, bloc && !isAllowed(*bloc), enabled);
}

void TouchModeHandler::handleMouseCursor(std::optional<Point> point, bool blocked, bool enabled) {
    if (point) {
        _lastTargetPoint = point;
    }
    const Rect cells{0, 0, double(_board->boardWidth()), double(_board->boardHeight())};
    if (blocked || !_lastTargetPoint || !cells.contains(*_lastTargetPoint)) {
        setCursor(Cursors::AUTO);
    } else if (_cursorActivated) {
        // While the game is paused or over the cursor stays as it is, but the branch above still
        // gives AUTO off the board.
        const bool fills = _playerInfo->currentMode() == PlayerInfo::MODE_SELECTION;
        setCursor(!enabled ? DISABLED_CURSOR : fills ? FILL_CURSOR : CROSS_CURSOR);
    }
}

// The cursor is shared by the whole program, so dispose() has to set AUTO again.
void TouchModeHandler::setCursor(std::string_view name) {
    Cursors::instance().setName(name);
}

bool TouchModeHandler::isDefaultCursor() const {
    return Cursors::instance().name() == Cursors::AUTO;
}

bool TouchModeHandler::isDisabledCursor() const {
    return Cursors::instance().name() == DISABLED_CURSOR;
}

}
