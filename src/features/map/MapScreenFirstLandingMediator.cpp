/*
 * Runs the greeting once, on whichever comes first: a map opened without a landing step, or the
 * episode selector. Both routes end in land, which clears the pending flag, may queue an offer,
 * reports the landing as complete and then queues a progression popup. A new-episode popup that
 * arrives earlier is held and takes the place of the bonus announcement. During the starting
 * tutorial no popup is queued, but completion is still reported.
 */
#include "features/map/MapScreenFirstLandingMediator.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/SessionModel.h"
#include "domain/store/PromoDisplayHelper.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/SpecialOffersConditionsController.h"
#include "features/offers/SponsorshipState.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusUnlockMessageBox.h"
#include "features/progression/ClassicNewBonusPageAvailableMessageBox.h"
#include "features/selector/MapSelectorScreen.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/time/Time.h"
#include "platform/core/RandomSource.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {
namespace {

constexpr double NEVER_HINTED = -1;
// Two days in seconds, 172,800.
constexpr double BONUS_HINT_PERIOD = 2 * DateHelpers::SECONDS_PER_DAY;
/// The share of landings with the starter pack, when it may show.
constexpr double STARTER_PACK_LANDING_PROBA = 0.4;

}

void MapScreenFirstLandingMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_specialOffers, "specialOffersConditionsController");
    wiring.onViewAdded(&MapScreenFirstLandingMediator::onMapAdded);
    wiring.onViewAdded<MapSelectorScreen>({this, &MapScreenFirstLandingMediator::land});
    wiring.handle(GameEvent::LANDING_NEW_EPISODE, &MapScreenFirstLandingMediator::holdNewEpisode);
}

void MapScreenFirstLandingMediator::onMapAdded(const Ref<MapScreen>& screen) {
    // A map opened to go on to a step is not greeted, and the flag stays set, so the greeting is
    // left for a later map or selector.
    if (screen->landingStep() == MapScreenParams::NO_STEP) {
        land();
    }
}

void MapScreenFirstLandingMediator::holdNewEpisode(const Ref<IMessageBox>& popup) {
    // The first popup held wins; later ones are dropped.
    if (!_newEpisodePopup) {
        _newEpisodePopup = popup;
    }
}

void MapScreenFirstLandingMediator::land() {
    // Cleared before anything else, so a landing spent on the tutorial also uses up the greeting.
    if (!std::exchange(_isFirstLandingPending, false)) {
        return;
    }
    if (isStartingTutorial()) {
        _dispatcher->bubble(GameEvent::MC_LANDING_COMPLETE);
        return;
    }
    TamselDataStore::instance().reengagedUids().removeExpiredUids();
    const Ref<CanvasUserInfo> userInfo = _sessionModel->userInfo();
    // No offer is made while the user has entries in pendingVg. Missing user info counts as having
    // none.
    if (TutorialState::ppTutoDone() && (!userInfo || userInfo->pendingVg.empty())) {
        offerOnLanding();
    }
    // Sent after the offer is queued and before the progression popup, and also when there is no
    // offer.
    _dispatcher->bubble(GameEvent::MC_LANDING_COMPLETE);
    if (_newEpisodePopup) {
        _newEpisodePopup->sequence();
    } else if (settingsContext().F_FLAT_EPISODE) {
        announceBonusContent();
    }
}

void MapScreenFirstLandingMediator::offerOnLanding() {
    // The web edition's landing promotion comes first there; the tablet has none.
    const Ref<CanvasUserInfo> userInfo = _sessionModel->userInfo();
    const auto conditions =
        make<OffersCondition>(make<SponsorshipState>(_progressController, userInfo), userInfo, _progressController);
    Ref<IMessageBox> offer;
    // A sale's popup that is due holds the once-chance offer back.
    const Ref<PeriodicOfferHelper> onceChance = _specialOffers->periodicOfferHelper();
    // The once-chance offer has priority, and at most one of the two is made. If a mobile
    // promotion is due, the starter pack can still get its turn.
    if (!hasMobilePromoToDisplay() && onceChance->isDisplayable(BaseSpecialOfferHelper::EVALUATE_FROM_LANDING)) {
        offer = onceChance->createMB(StarterPackPurchaseHelper::CONTEXT_LANDING);
    } else if (conditions->isStarterPackDisplayable() && RandomSource::instance().next() < STARTER_PACK_LANDING_PROBA) {
        offer = make<ClassicStarterPackLandingMessageBox>(
            make<StarterPackPurchaseHelper>(_dispatcher, _sessionModel, StarterPackPurchaseHelper::CONTEXT_LANDING));
    }
    if (offer) {
        offer->sequence();
    }
}

bool MapScreenFirstLandingMediator::isStartingTutorial() const {
    const Ref<BoMap>& map = _sessionModel->currentMap();
    // Without a current map the count is 0, which keeps a player on the tutorial map inside the
    // tutorial.
    const int stepsDone =
        map ? _progressController->season().globalStepIndexOfAllSeasons(SeasonState::sagaIdToSaga(map->sagaId())) : 0;
    return TutorialGate::instance().isTutorialMap() && stepsDone < TutorialGate::endOfTutoInviteStep;
}

void MapScreenFirstLandingMediator::announceBonusContent() {
    const BonusContentFactory::Boxes boxes = _bonusContentFactory->allUnlockedBonusBoxes();
    // The first unlocked box is announced only while the bonus tutorial stage is 0 or below; after
    // that, the page hint below takes over.
    if (TamselDataStore::instance().bonusTutoStage() <= 0 && !boxes.empty()) {
        const auto popup = make<ClassicBonusUnlockMessageBox>(boxes.front(), _progressController);
        // Both choices lead to the selector at the first season.
        for (const auto& choice :
             {ClassicBonusUnlockMessageBox::EVENT_GOTO_BOX, ClassicBonusUnlockMessageBox::EVENT_PLAY_TUTO}) {
            popup->events().addEventListener(choice, this, [this] {
                _gameController->goToMapSelector(false, StaticData::instance().seasons().getSeasons().at(0)->id());
            });
        }
        popup->sequence();
        return;
    }

    LocalSettings& settings = *settingsContext().localSettings;
    const double lastHint = settings.logBonusPageHintDate();
    // The date is saved before the pages are looked up, so a check that finds none also starts the
    // wait. After a hint logged at 1,000,000, the next check passes once the clock is beyond
    // 1,172,800.
    if (lastHint == NEVER_HINTED || lastHint + BONUS_HINT_PERIOD < Time::universal()) {
        settings.setLogBonusPageHintDate(Time::universal());
        if (const auto pages = _progressController->bonusbox().getNewlyAvailablePages(*_bonusContentFactory);
            !pages.empty()) {
            make<ClassicNewBonusPageAvailableMessageBox>(pages)->sequence();
        }
    }
}

}
