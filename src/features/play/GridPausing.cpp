/*
 * Pauses and resumes the grid as popups come and go, the game is hidden or the application is
 * deactivated. A pause has two halves, the controller and the view's pause mode, while a resume
 * goes through the controller alone. Popups can overlap, so a closing one first checks what else
 * still holds the pause. The shop popups also share a flag, so that they end only a pause that
 * they began.
 */
#include "features/play/GridPausing.h"

#include "features/board/heart/ClassicHeartAnimator.h"
#include "features/gridflow/mission/ClassicCrossHintMessageBox.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/Lifecycle.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

/// Ahead of the application's own handlers, which stop the clocks and mute the sound.
constexpr int DEACTIVATION_PRIORITY = 100;

bool isQueued(std::string_view popupClass) {
    return MessageBoxManager::instance().hasMessageBoxOfTypeName(popupClass);
}

// Compares addresses only. When the leaving popup is of another type it matches nothing here, and
// any popup of this type counts.
template <class Popup>
bool isQueuedBesides(const Object* leaving) {
    return std::ranges::any_of(MessageBoxManager::instance().getMessageBoxesOfType<Popup>(),
                               [&](const Ref<Popup>& popup) { return popup.get() != leaving; });
}

}

void GridPausing::wire(Wiring& wiring) {
    wiring.handle(GameEvent::GAME_HIDE, &GridPausing::onGameHide);
    wiring.handle(GameEvent::GAME_SHOW, &GridPausing::onGameShow);
    wiring.onViewAdded<ClassicCrossHintMessageBox>({this, &GridPausing::triggerViewPause});
    wiring.onViewRemoved<ClassicCrossHintMessageBox>({this, &GridPausing::triggerViewResume});
    wiring.onViewAdded<ClassicMorePpMessageBox>({this, &GridPausing::pauseForShop});
    wiring.onViewAdded<ClassicPurchaseSuccessMessageBox>({this, &GridPausing::pauseForShop});
    wiring.onViewRemoved<ClassicMorePpMessageBox>(
        {this, [this](const Ref<ClassicMorePpMessageBox>& bank) { resumeAfterShop(bank.get()); }});
    wiring.onViewRemoved<ClassicPurchaseSuccessMessageBox>(
        {this, [this](const Ref<ClassicPurchaseSuccessMessageBox>& success) { resumeAfterShop(success.get()); }});
    // The bank's context is shared, so it is set back to the grid when this popup closes.
    wiring.onViewRemoved<ClassicBuyBoosterMessageBox>(
        {this, [] { ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_GRID; }});
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, &GridPausing::pauseForBackground,
                             {.priority = DEACTIVATION_PRIORITY});
}

void GridPausing::triggerViewPause() {
    if (_play->view) {
        _play->gameController->pause(false);
        _play->view->setPauseMode(true);
    }
}

void GridPausing::triggerViewResume() {
    const auto panel = settingsView();
    const bool panelOpen = panel && panel->isExpended();
    // An expanded settings panel or a queued booster purchase still needs the pause, so the grid
    // then stays stopped.
    if (_play->view && _play->view->paused() && !panelOpen && !isQueued("ClassicBuyBoosterMessageBox")) {
        _play->gameController->resumeGame();
    }
}

void GridPausing::pauseForShop() {
    // A grid that is already paused leaves the flag alone. A pause from elsewhere thus outlasts
    // the shop, and a second shop popup does not disturb the flag set by the first.
    if (_play->view && _play->gameController->isPlaying()) {
        triggerViewPause();
        _pausedForShop = true;
    }
}

void GridPausing::resumeAfterShop(const Object* leaving) {
    // The manager still lists the popup that is leaving the display.
    if (_pausedForShop && !isQueuedBesides<ClassicMorePpMessageBox>(leaving) &&
        !isQueuedBesides<ClassicPurchaseSuccessMessageBox>(leaving)) {
        // Reached only when the last of the two kinds of popup goes. If the bank closes while the
        // success message is still listed, the grid stays paused until that message leaves too.
        _pausedForShop = false;
        triggerViewResume();
    }
}

void GridPausing::onGameHide() {
    // The call to pause comes last in the condition, so it runs only for a grid in play, and the
    // content is hidden only if it succeeds.
    if (_play->view && !_play->view->paused() && _play->gameController->isPlaying() &&
        _play->gameController->pause(false)) {
        _play->view->setPauseMode(true);
        setContentHidden(true);
    }
}

void GridPausing::onGameShow() {
    // A queued pause popup keeps the grid paused and its content hidden when the game is shown
    // again.
    if (_play->view && !isQueued("ClassicPauseMessageBox")) {
        _play->gameController->resumeGame();
        setContentHidden(false);
    }
    // Set in either case, even when the grid does not resume.
    settingsContext().CLASSIC_HAS_FOCUS = true;
}

void GridPausing::setContentHidden(bool hidden) {
    _play->view->immediateSetContentHidden(hidden);
    if (const auto& heart = _play->hud().heartAnimator()) {
        heart->setVisible(!hidden);
    }
}

void GridPausing::pauseForBackground() {
    const auto panel = settingsView();
    // A settings panel that is closing counts like running clocks, so that going to the background
    // at that moment still pauses the grid.
    if (_play->view && (_play->clocksRun || (panel && panel->closing()))) {
        _play->gameController->pause(true);
        _play->view->setPauseMode(true);
    }
}

}
