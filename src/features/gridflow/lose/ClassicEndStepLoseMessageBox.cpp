/*
 * Leads from the fail intro through a wait to the offer to continue or, with no item to offer or
 * after giving up, to the results with Retry and the way back. `_state` is STEP1 during the intro,
 * STEP2 during the wait and STEP3 afterwards; a tap acts only in the first two. `_timer` serves
 * first the wait and later the delayed snapshot, and onHiding() stops whichever is pending. The
 * popup ends either through leave() with an outcome or through continueGrid().
 */
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/lose/ContinueOffer.h"
#include "features/gridflow/lose/FailIntroContainer.h"
#include "features/gridflow/lose/MissedTreasurePanel.h"
#include "features/gridflow/panels/GridSnapshotContainer.h"
#include "features/gridflow/panels/LeaderboardContainer.h"
#include "features/gridflow/stars/StarsShine.h"
#include "lumo/i18n/Translate.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

using Self = ClassicEndStepLoseMessageBox;

constexpr double WAIT_MS = 2200;
constexpr double HURRIED_WAIT_MS = 100;
constexpr double FIRST_USE_WAIT_MS = 3000;
constexpr double SNAPSHOT_DELAY_MS = 200;
constexpr double SNAPSHOT_Y = 8;
constexpr Point CORNER{9, 4};
constexpr Point RETRY_TOP_CENTER{390, 656};
constexpr double RETRY_RISE = 200;

void hideSidePanel() {
    if (const auto panel = settingsView()) {
        panel->hide();
    }
}

}

void ClassicEndStepLoseMessageBox::wire(Wiring& wiring) {
    // May be absent, so it is tested before each use.
    wiring.injectIfPresent(_gameController, "gameController");
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_scope, "gameplaySessionController");
}

void ClassicEndStepLoseMessageBox::construct() {
    ClassicEmptyMessageBox::construct();
    // Made before anything is shown, because onHiding() and dispose() use both objects without a
    // test, even when the popup starts on the offer and never plays the intro.
    _failIntro =
        make<FailIntroContainer>(Callback<>(this, &Self::startWait), shieldFunction(), _options.quit, _options.timeUp);
    _leaderboard = make<LeaderboardContainer>(nullptr, shieldFunction());
}

ShieldFunction ClassicEndStepLoseMessageBox::shieldFunction() {
    return {this, [this](const Ref<DisplayObject>& object) { killMouseEventsOf(object); }};
}

// The fail intro

void ClassicEndStepLoseMessageBox::onOpaqueBgDisplayed() {
    // The intro and the wait are left out only if there is an item to offer; without one the
    // option has no effect.
    if (_options.startOnOffer && _item) {
        onIntroComplete();
        showOffer();
        return;
    }
    addChild(_failIntro)->trigger();
    onIntroComplete();
    _state = STEP1;
    GridFlowParts::playSound("sound.Failure");
    if (_gameController && _gameController->inSlowMode()) {
        skip();
    }
}

void ClassicEndStepLoseMessageBox::onKillEvent(Event& event) {
    if (_taps.accepts(event)) {
        skip();
    }
}

// The first tap cuts the intro short and starts a wait of 100 ms instead of 2200; a second one
// during the wait ends that too.
void ClassicEndStepLoseMessageBox::skip() {
    if (_state == STEP1) {
        _hurried = true;
        _failIntro->skip();
        startWait();
    } else if (_state == STEP2) {
        _failIntro->skip();
        // Stopped first, or the timer would run endWait() a second time.
        _timer->stop();
        endWait();
    }
}

void ClassicEndStepLoseMessageBox::startWait() {
    _state = STEP2;
    const double usualWait = _hurried ? HURRIED_WAIT_MS : WAIT_MS;
    // This longer wait wins over the hurried one: after a tap in the intro it still lasts 3000 ms,
    // though a tap during the wait ends it.
    const bool firstUse = !_item && TutorialState::fueControlHeavy();
    _timer = OneShotTimer::after(firstUse ? FIRST_USE_WAIT_MS : usualWait, {this, &Self::endWait});
}

void ClassicEndStepLoseMessageBox::endWait() {
    // Without an item there is nothing to offer, and the results follow directly.
    if (!_item) {
        hideSidePanel();
        goDown();
        return;
    }
    _state = STEP3;
    dispatch(EVENT_FADE_OUT);
    _failIntro->triggerContinueUp({this, &Self::showOffer});
}

// The offer

void ClassicEndStepLoseMessageBox::showOffer() {
    // Hidden while the offer stands; showEndContent() shows it again.
    _opaqueBg->setVisible(false);
    raiseTopBar();
    _offer = addChild(make<ContinueOffer>(_formater, _item,
                                          ContinueOffer::Actions{.onBuying = {this, &Self::hideVideoButton},
                                                                 .onBought = {this, [this] { continueGrid(_item); }},
                                                                 .onGiveUp = {this, &Self::giveUp}}));
    _offer->open(_customBgAlpha);
    _offerShown = true;
    hideSidePanel();
    // A button handed in before the offer has waited hidden, and is passed on now.
    if (_videoButton) {
        _offer->showVideoButton(addChild(_videoButton));
    }
}

void ClassicEndStepLoseMessageBox::injectContinueRewardingVideo(const Ref<Sprite>& button) {
    // A button that comes when the popup is neither shown nor on its way in is ignored.
    if (!displayed() && !displaying()) {
        return;
    }
    hideVideoButton();
    _videoButton = addChild(button);
    // Each hand-in hides it: handed in again once the bank over the offer has closed, it leaves only the purchase.
    hideVideoButton();
    // The event brings its own item, which continueGrid() sends on. onHiding() ends the
    // subscription.
    _dispatcher->on(GameEvent::VIDEO_CONTINUE_EVENT, this, &Self::continueGrid);
}

void ClassicEndStepLoseMessageBox::hideVideoButton() {
    if (_videoButton) {
        _videoButton->setVisible(false);
    }
}

void ClassicEndStepLoseMessageBox::continueGrid(const Ref<BoContinue>& item) {
    _offerShown = false;
    hide();
    // A purchase and a video can both lead here, but the event goes out once.
    if (!std::exchange(_continueSent, true)) {
        _dispatcher->dispatch(GameEvent::CONTINUE_EVENT, item);
    }
}

void ClassicEndStepLoseMessageBox::giveUp() {
    _offerShown = false;
    hideVideoButton();
    // Comes before goDown(), which reads the lives to decide whether the lesson is due.
    _gameModel->hpCache()->update();
    goDown();
}

void ClassicEndStepLoseMessageBox::raiseTopBar() {
    // Runs for the offer and again for the results after giving up, so the bar is made once and
    // reused. It may be null. It lies in the grid screen and not in this popup, so onHiding() has
    // to remove it.
    _topBar = _topBar ? _topBar : GridFlowParts::createTopBar();
    if (_topBar) {
        _formater->gpuContainer()->addChild(_topBar);
    }
}

void ClassicEndStepLoseMessageBox::clearOffer() {
    _offerShown = false;
    if (_offer) {
        // The field is emptied before the disposal, so a further call finds nothing to clear.
        std::exchange(_offer, nullptr)->removeAndDispose();
    }
}

// The results

void ClassicEndStepLoseMessageBox::goDown() {
    _state = STEP3;
    dispatch(EVENT_FADE_OUT);
    const Callback<> next{this, &Self::showEndContent};
    if (_formater->treasureInfo()) {
        _failIntro->triggerTreasureUp(next);
    } else {
        // The lesson about lives takes place on the map, where the popup's owner leads the player.
        const bool lessonDue = !TutorialState::isOOHPTutoDone() && !_options.quit && _gameModel->hpCache()->hp() <= 0;
        // With the lesson due the chain stops here: no callback is passed, so showEndContent()
        // does not run and neither results nor buttons appear. With 0 lives, the lesson not yet
        // done and the step not quit, it is due.
        _failIntro->triggerDisapearDown(lessonDue ? nullptr : next);
    }
    raiseTopBar();
}

void ClassicEndStepLoseMessageBox::showEndContent() {
    // The offer stays until the intro has finished moving, and goes only as the results arrive.
    clearOffer();
    if (const Ref<BaseItemInfo>& treasure = _formater->treasureInfo()) {
        addChild(make<MissedTreasurePanel>(shieldFunction(), treasure, _scope->treasureCount() > 0));
        showSnapshot();
    } else {
        // Only this way takes the intro off; beside a missed treasure it stays until the popup
        // hides.
        _failIntro->removeFromParent();
        showStars();
    }
    addChild(GridFlowParts::createTopBanner(_formater->title(), _formater->description()));
    addButtons();
    _opaqueBg->setVisible(true);
}

void ClassicEndStepLoseMessageBox::showStars() {
    // A lost step shows 0 stars. They are triggered only after their fade-in of 0.2 seconds.
    const auto stars = addChild(make<StarsUpShineContainer>(nullptr, shieldFunction(), 0));
    tween(stars).from(prop::alpha, 0).over(0.2).onComplete({stars, &StarsUpShineContainer::trigger});
    // The wait is over by now, so its timer field is free. Keeping the new timer there lets
    // onHiding() stop it before it adds panels to a closing popup.
    _timer = OneShotTimer::after(SNAPSHOT_DELAY_MS, {this, [this] {
                                                         showSnapshot();
                                                         addChild(_leaderboard)->init();
                                                         _leaderboard->trigger();
                                                     }});
}

void ClassicEndStepLoseMessageBox::showSnapshot() {
    const auto snapshot = addChild(make<GridSnapshotContainer>(nullptr, shieldFunction(), _formater->gridSnapshot(),
                                                               _formater->gridWidth(), _formater->gridHeight(), true));
    snapshot->setY(SNAPSHOT_Y);
    snapshot->trigger();
}

void ClassicEndStepLoseMessageBox::addButtons() {
    const auto retry = addChild(make<ClassicMbTutoButton>(Mb::S_MEDIUM, Mb::T_GREEN, _("Retry")));
    // Centres the button on x = 390: one 180 wide starts at 300. The tween below reads this y, so
    // the position has to be set first; the button rises from 856 to 656.
    retry->setPosition(RETRY_TOP_CENTER - Point{retry->width() / 2, 0});
    tween(retry).from(prop::y, retry->y() + RETRY_RISE).delay(0.8).over(0.3);

    const bool bonus = _scope->isBonusContext();
    const auto back = addChild(make<ClassicMbButton>(Mb::S_SMALLEST, Mb::T_ORANGE, bonus ? _("Page") : _("Map")));
    back->setPosition(CORNER);
    // On a bonus spot the way back is always shown, elsewhere only if the map is allowed.
    back->setVisible(bonus || _sessionModel->isMapAllowed());
    tween(back)
        .from(prop::alpha, 0)
        .delay(1.5)
        .over(0.3)
        .onComplete({this, [this, retry, back] {
                         // The buttons are registered only 1.8 seconds after they were added, and
                         // the popup may have closed by then.
                         if (!displayed()) {
                             return;
                         }
                         _tweenBg = false;
                         _buttonsActive = true;
                         _buttonsHelper->registerButton(retry, {this, [this] { leave(EVENT_RETRY_GRID); }});
                         _buttonsHelper->registerButton(back, {this, &Self::onValidate});
                         _leaderboard->requestRankingSoon(_dispatcher);
                     }});
}

void ClassicEndStepLoseMessageBox::leave(const EventType<>& outcome) {
    // A press does nothing unless the popup is displayed. The outcome is sent before the hiding
    // starts.
    if (displayed()) {
        dispatch(outcome);
        hide();
    }
}

void ClassicEndStepLoseMessageBox::onHiding() {
    // Keeps taps from skipping anything while the popup closes.
    _state = IDLE;
    _dispatcher->off(GameEvent::VIDEO_CONTINUE_EVENT, this);
    if (_timer) {
        _timer->stop();
    }
    if (_topBar) {
        _topBar->removeFromParent();
    }
    hideVideoButton();
    clearOffer();
    _failIntro->removeAndDispose();
    ClassicEmptyMessageBox::onHiding();
}

void ClassicEndStepLoseMessageBox::dispose() {
    // The video button is only lent.
    removeChild(_videoButton);
    _failIntro->dispose();
    // The leaderboard may never have been added as a child, as on the way with a treasure, so it
    // is disposed by hand.
    _leaderboard->dispose();
    ClassicEmptyMessageBox::dispose();
}

}
