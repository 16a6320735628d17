/*
 * Drives a bonus page from its arrival to the start of a grid. viewAdded finds the box, makes sure
 * its first page has progress, lays the screen out and then runs the popup checks, which read the
 * play scope that the layout has pointed at the page. The new-score and new-progress flags live in
 * that scope and are cleared once the checks are done. Later a tap on a spot comes back through
 * handleSpotSelected, and a game must be credited before the grid opens.
 */
#include "features/bonus/PageMediator.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/store/BuyController.h"
#include "domain/store/ProductRestoreCheckHelper.h"
#include "domain/tutorial/TutorialState.h"
#include "features/bonus/PageScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusPageUnlockMessageBox.h"
#include "features/progression/ClassicMapCompletedMessageBox.h"
#include "features/progression/MapCompletedFormaters.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/ClassicMessageBoxEventWrapper.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/AnimationClock.h"
#include "ui/widgets/counters/MenuHpCounter.h"

#include <fmt/format.h>

namespace quarrow::inline features {

void PageMediator::wire(Wiring& wiring) {
    wiring.inject(_gameController, "gameController");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_gameModel, "gameModel");
    wiring.onViewAdded(&PageMediator::viewAdded);
    wiring.onViewRemoved(&PageMediator::viewRemoved);
    // The event is only noted here; checkAllStars spends the note at the next arrival.
    wiring.handle(GameEvent::JUST_COMPLETED_ALL_BONUS_STARS, [this] { _justCompletedAllStars = true; });
}

void PageMediator::viewAdded(const Ref<PageScreen>& screen) {
    checkBonusContentUptodate();
    _bonusBox = _bonusContentFactory->getBonusBoxBySagaAndSeason(screen->saga(), screen->season());
    const int sagaId = screen->saga()->id();
    const int seasonId = screen->season()->id();
    const Ref<BonusBoxListSession> pages = _progressController->bonusProgressModel();
    if (!pages->getProgress(sagaId, seasonId, 0)) {
        if (TamselConfig::instance().isCheatEnabled()) {
            warning(fmt::format("Missing bbox progress instance for {} {}", sagaId, seasonId));
        }
        pages->createProgress(sagaId, seasonId, 0);
    }

    _screen = screen;
    // Set before setLayout, which puts the spots that can be tapped on the screen.
    screen->handleSpotSelected = {this, &PageMediator::onSpotSelected};
    AnimationClock::main().add(screen);
    screen->setLayout(_bonusBox);

    // These checks follow setLayout because they ask the scope for its current page, and they
    // sequence their popups in this order.
    checkAllStars();
    checkPageUnlocked();
    checkPageCompleted();
    // Cleared after the checks have read them; left set, the flags would bring the same popups at
    // the next arrival.
    _scope->resetNewHighScoreFlag();
    _scope->resetNewProgressFlag();
    checkRestore();
}

void PageMediator::viewRemoved(const Ref<PageScreen>& screen) {
    AnimationClock::main().remove(screen);
    _screen.reset();
}

void PageMediator::checkAllStars() {
    if (!std::exchange(_justCompletedAllStars, false)) {
        return;
    }
    const Ref<BonusPageModel> page = _scope->currentPage();
    const BonusBoxState& rules = _progressController->bonusbox();
    // The popup speaks of the whole box only if FLAT_EPISODE_CLOSED is set and the star count
    // equals the box maximum; otherwise it speaks of the page.
    const bool isBoxFull =
        settingsContext().FLAT_EPISODE_CLOSED && rules.starsCount(_bonusBox) == BonusBoxState::maxStars(_bonusBox);
    const Ref<MapCompletedContentFormater> formater =
        isBoxFull ? Ref<MapCompletedContentFormater>(make<FullBonusBoxCompletedFormater>(page))
                  : Ref<MapCompletedContentFormater>(make<FullPageCompletedFormater>(page));
    make<ClassicMapCompletedMessageBox>(formater)->sequence();
}

void PageMediator::checkPageUnlocked() {
    if (_scope->isNewHighScore() &&
        ClassicBonusPageUnlockMessageBox::canBeDisplayed(*_progressController, *_bonusContentFactory, _bonusBox->saga(),
                                                         _bonusBox->season())) {
        ClassicBonusPageUnlockMessageBox::createAndSequence(
            _gameController, *_progressController, *_bonusContentFactory, _bonusBox->saga(), _bonusBox->season());
    }
}

void PageMediator::checkPageCompleted() {
    const Ref<BonusPageModel> page = _scope->currentPage();
    if (!_scope->isNewProgress() || !_progressController->bonusbox().isComplete(page)) {
        return;
    }
    // Pages count from 0: in a box of 5, lastPage is 4, so closing the popup for page 2 leads to
    // page 3, while page 4 gets no listener and the player stays there.
    const int lastPage = _bonusBox->maxPages() - 1;
    const bool isLast = page->pageIdx() == lastPage;
    const Ref<MapCompletedContentFormater> formater =
        isLast && settingsContext().FLAT_EPISODE_CLOSED
            ? Ref<MapCompletedContentFormater>(make<BonusBoxCompletedFormater>(page))
            : Ref<MapCompletedContentFormater>(make<PageCompletedFormater>(page));
    const auto popup = make<ClassicMapCompletedMessageBox>(formater);
    if (!isLast) {
        const int next = std::min(page->pageIdx() + 1, lastPage);
        // The target is captured as a number now, so it does not depend on where the scope points
        // when the popup closes.
        popup->events().addEventListener(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, [this, next] {
            _gameController->goToPage(_bonusBox->saga(), _bonusBox->season(), next);
        });
    }
    popup->sequence();
}

void PageMediator::checkRestore() {
    if (TutorialState::ppTutoDone() && ProductRestoreCheckHelper::checkRestoreIsAllowed()) {
        ProductRestoreCheckHelper::resetRestoreCheck();
        BuyController::instance().restorePurchasesFromStore(false);
    }
}

void PageMediator::onSpotSelected() {
    // viewRemoved clears the screen, so a late call finds nothing to start.
    if (!_screen) {
        return;
    }
    HpModel& lives = *_gameModel->hpCache();
    // Without a credit no grid starts. A game that is already credited is cancelled with no popup,
    // and otherwise the refill window opens. PageScreen::onSpotTriggered then decides whether the
    // page takes taps again.
    if (!lives.creditGame()) {
        if (lives.hasCreditedGame()) {
            lives.cancelGame();
        } else {
            MenuHpCounter::Refill::instance().show(lives.hp(), lives.hpMaxGD());
        }
        return;
    }
    // Tappable spots exist only on a laid-out page, so this index is never that of the coming-soon
    // slot, which lies one past the last page.
    const Ref<BonusPageModel>& page = _bonusBox->pageAt(_screen->pageIdx());
    _gameController->goToSpot(*page->spotAt(_screen->selectedSpotIdx()));
}

}
