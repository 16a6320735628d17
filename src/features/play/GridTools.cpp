/*
 * Switches between the fill and cross tools and keeps the player's mode, the buttons, the mouse
 * cursor and the large tool picture in step. Buttons and swaps go through pick(), which may also
 * raise the cross hint; keys go straight to switchTo(). Both store the mode in PlayerInfo, whose
 * binding calls onModeChanged(), so mode changes made elsewhere update the buttons and cursor too.
 * setUp() has to run for each new screen, because the listeners belong to that screen's buttons.
 */
#include "features/play/GridTools.h"

#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/progress/SeasonState.h"
#include "features/board/input/ToolButton.h"
#include "features/gridflow/mission/ClassicCrossHintMessageBox.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/ButtonEvent.h"

namespace quarrow::inline features {
namespace {

constexpr double TOOL_VIEW_ALPHA = 0.6;
constexpr double TOOL_VIEW_SECONDS = 0.5;
constexpr double HINT_DELAY_MS = 200;
/// The step of the legendary quest that teaches the cross tool itself.
constexpr int CROSS_LESSON_MAP = 34;
constexpr int CROSS_LESSON_STEP = 1;

}

void GridTools::wire(Wiring& wiring) {
    wiring.bind(wiring.bean<GameModel>("gameModel").currentPlayerInfo()->currentModeBinding(),
                &GridTools::onModeChanged);
}

PlayerInfo& GridTools::player() const {
    return *_play->gameModel->currentPlayerInfo();
}

void GridTools::setUp(EventMap& listeners) {
    player().setCurrentMode(ToolMode::Selection);
    const GameGUI& hud = _play->hud();
    // A swap on a button picks the other tool: swapping on the cross button selects fill, and the
    // reverse.
    const auto pickFill = [this] { pick(ToolMode::Selection); };
    const auto pickCross = [this] { pick(ToolMode::Flag); };
    listeners.on(hud.buttonFlag(), ButtonEvent::TRIGGERED, this, pickCross);
    listeners.on(hud.buttonFlag(), ToolButton::SWAP, this, pickFill);
    listeners.on(hud.buttonSelection(), ButtonEvent::TRIGGERED, this, pickFill);
    listeners.on(hud.buttonSelection(), ToolButton::SWAP, this, pickCross);
}

void GridTools::onKey(Key key) {
    if (!_play->view->enableSwitchModeWithKeyboard) {
        return;
    }
    if (key == Key::Space) {
        // Space toggles, and a mode other than Flag counts as fill here, so it leads to Flag.
        switchTo(player().currentMode() == ToolMode::Flag ? ToolMode::Selection : ToolMode::Flag);
    } else if (key == Key::Left) {
        switchTo(ToolMode::Flag);
    } else if (key == Key::Right) {
        switchTo(ToolMode::Selection);
    }
}

void GridTools::pick(ToolMode mode) {
    if (mode == ToolMode::Flag) {
        checkCrossHint();
    }
    // The buttons are updated directly, since onModeChanged() leaves them alone while the right
    // mouse button is down.
    showOnSwitch(mode);
    switchTo(mode);
}

void GridTools::switchTo(ToolMode mode) {
    player().setCurrentMode(mode);
    // The last picture may still be fading. It has to go before _curToolView is overwritten, or
    // quick switches would pile pictures up.
    removeToolView();
    const bool fill = mode == ToolMode::Selection;
    SoundManager::instance().PlaySound(fill ? "ActiveTool" : "CrossTool");

    const Board& board = _play->board();
    _curToolView = _play->view->boardContainer()->addChild(createImage(fill ? "icon_check_big" : "icon_mark_big"));
    _curToolView->setTouchable(false);
    _curToolView->setAlpha(TOOL_VIEW_ALPHA);
    // Centres the picture on the board and drops fractions: a board at 100, 401 wide, with a
    // picture 120 wide gives 240.5, hence 240.
    _curToolView->setPosition(std::trunc(board.x() + (board.boardWidth() - _curToolView->width()) / 2),
                              std::trunc(board.y() + (board.boardHeight() - _curToolView->height()) / 2));
    // The picture stays for half a second, then fades for another half, and is removed after one
    // second in all.
    tween(_curToolView)
        .to(prop::alpha, 0)
        .delay(TOOL_VIEW_SECONDS)
        .over(TOOL_VIEW_SECONDS)
        .onComplete({this, &GridTools::removeToolView});
}

void GridTools::removeToolView() {
    if (const Ref<Image> picture = std::exchange(_curToolView, nullptr)) {
        // Without this, the old fade could still complete and remove the picture of a later
        // switch.
        killTweensOf(picture);
        picture->removeAndDispose();
    }
}

void GridTools::showOnSwitch(ToolMode mode) {
    mode == ToolMode::Flag ? _play->hud().onFlagTool() : _play->hud().onSelectTool();
}

void GridTools::onModeChanged(ToolMode mode) {
    // The mode is bound for the mediator's whole life, so it can change with no screen, and then
    // there is no touch mode either.
    if (!_play->view) {
        return;
    }
    TouchModeHandler& touches = *_play->touchMode;
    if (!touches.rightMouseDown()) {
        showOnSwitch(mode);
    }
    touches.handleMouseCursor(std::nullopt, touches.isDefaultCursor(), !touches.isDisabledCursor());
}

void GridTools::checkCrossHint() {
    TamselDataStore& store = TamselDataStore::instance();
    if (store.hintCrossToolDone()) {
        return;
    }
    // Stored before the lesson check, so a first cross pick during the lesson uses the hint up
    // without showing it.
    store.setHintCrossToolDone(true);
    const GameplaySessionController& scope = *_play->scope;
    const bool isCrossLesson = _play->gameModel->currentSaga() == SeasonState::legSaga() && scope.isMapContext() &&
                               scope.globalScopeIdx() == CROSS_LESSON_MAP && scope.localScopeIdx() == CROSS_LESSON_STEP;
    if (!isCrossLesson) {
        OneShotTimer::after(HINT_DELAY_MS, {this, [] { make<ClassicCrossHintMessageBox>()->display(); }});
    }
}

}
