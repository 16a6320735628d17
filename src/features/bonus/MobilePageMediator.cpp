/*
 * Answers its own request for bonus content by timer: requestContent starts a 200 ms wait, answer
 * dispatches BONUS_EPISODES, and the handler for that event sets up the content context and resets
 * the page on show.
 */
#include "features/bonus/MobilePageMediator.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "features/bonus/PageScreen.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {

MobilePageMediator::MobilePageMediator() = default;
MobilePageMediator::~MobilePageMediator() = default;

void MobilePageMediator::wire(Wiring& wiring) {
    PageMediator::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_screenController);
    wiring.handle(BONUS_EPISODES, &MobilePageMediator::onBonusEpisodes);
}

void MobilePageMediator::checkBonusContentUptodate() {
    _dispatcher->bubble(GameEvent::DISPLAY_PROMO_MB);
    requestContent();
}

void MobilePageMediator::requestContent() {
    // Requests may overlap, so their timers share a list. Spent ones are dropped here and not in
    // answer, which one of them is calling.
    std::erase_if(_pendingAnswers, [](const Ref<OneShotTimer>& timer) { return !timer->running(); });
    _pendingAnswers.push_back(OneShotTimer::after(ANSWER_MS, {this, &MobilePageMediator::answer}));
}

void MobilePageMediator::answer() {
    _dispatcher->dispatch(BONUS_EPISODES);
    StaticData::instance().bonusContentContext()->refresh();
}

void MobilePageMediator::onBonusEpisodes() {
    StaticData::instance().bonusContentContext()->init();
    // The player may have moved on during the wait; another screen is left alone.
    if (_screenController->isScreenOfType<PageScreen>()) {
        if (const Ref<PageScreen> page = _screenController->getScreenOfType<PageScreen>()) {
            page->reset();
        }
    }
}

}
