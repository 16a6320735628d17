/*
 * Turns game events into ad requests. setUp opens the daily countdown and picks at most one
 * provider for the device; an ended grid may then count a step, ask for an interstitial, or
 * prepare a button for a popup that can hold it. Interstitials and rewarded videos all leave
 * through triggerAd, where the pending button survives only a request that carries a finish
 * callback. _continueButton links the lost grid, the popup, the video and the reward, so whatever
 * empties it ends the offer.
 */
#include "features/ads/AdMediator.h"

#include "domain/analytics/LogController.h"
#include "domain/analytics/LogEvent.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "features/ads/AdNetworkProvider.h"
#include "features/ads/FakeAdsProvider.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/gridflow/lose/IVideoInjectable.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "lumo/context/SOManager.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/utils/System.h"
#include "platform/core/Clock.h"
#include "platform/core/LaunchOptions.h"
#include "platform/device/Lifecycle.h"
#include "platform/inject/Wiring.h"
#include "platform/input/MouseEvents.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline features {
namespace {

constexpr int ANDROID_BASE_PERIOD = 15;
constexpr int BASE_PERIOD = 13;
constexpr double LAUNCHED_ALPHA = 0.1;
constexpr std::string_view LAST_TIME_STAMP = "lastTimeStamp";

double nowMs() {
    return static_cast<double>(Clock::instance().wallMs());
}

// The order follows the zone numbers, as the provider uses a zone as the index: for "TI", zone 0
// gives TI_END_STEP, zone 1 TI_STARTER_PACK and zone 2 TI_FREE_CONTINUE.
AdNetworkProvider::Placements placementsOf(std::string_view family) {
    return {std::string(family) + "_END_STEP", std::string(family) + "_STARTER_PACK",
            std::string(family) + "_FREE_CONTINUE"};
}

}

// Without a model or its progress controller, the count of completed maps is 0. A factor of 4
// gives a period of 11 on Android and 9 elsewhere; a factor above the base gives 0, which makes
// every counted step due.
int StatusTracker::adPeriod() const {
    const Ref<SessionModel> model = _model;
    const int completed = model && model->progressController() ? model->progressController()->map().completeCount() : 0;
    const int base = System::isAndroid() ? ANDROID_BASE_PERIOD : BASE_PERIOD;
    return std::max(0, base - TamselABTests::getAdsFactor(completed));
}

void StatusTracker::registerStep() {
    ++_nstep;
    ++settingsContext().globalAdsCounter;
}

int StatusTracker::adType() {
    _nstep = 0;
    return VIDEO;
}

void VideoRewardController::open() {
    _store = SOManager::getLocal("videoCountdown", "/");
    if (!_store) {
        return;
    }
    Json& data = _store->data();
    if (!data.is_object()) {
        data = Json::object();
    }
    // A missing, non-numeric or zero stamp is set exactly one day back, so that allowed() answers
    // yes at once. allowed() relies on the shape settled here, since value() throws on JSON that
    // is not an object.
    if (!data.contains(LAST_TIME_STAMP) || !data[LAST_TIME_STAMP].is_number() ||
        data[LAST_TIME_STAMP].get<double>() == 0) {
        data[LAST_TIME_STAMP] = nowMs() - DAY_MS;
    }
}

bool VideoRewardController::allowed() const {
    const double last = _store ? _store->data().value(LAST_TIME_STAMP, 0.0) : 0.0;
    return nowMs() >= last + DAY_MS;
}

void VideoRewardController::notifyUsed() {
    if (_store) {
        _store->data()[LAST_TIME_STAMP] = nowMs();
        SOManager::flush(_store);
    }
}

AdMediator::AdMediator() = default;
AdMediator::~AdMediator() = default;

void AdMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameModel, "gameModel");
    wiring.handle(GameEvent::GAME_ENDED_EVENT, &AdMediator::onGameEnded);
    wiring.handle(GameEvent::STARTER_PACK_CANCELLED_EVENT, &AdMediator::onCancelStartPack);
    wiring.handle(GameEvent::CHEAT_ADS, [this](int zone) { triggerAd(StatusTracker::VIDEO, zone); });
    wiring.handle(GameEvent::CHEAT_END_VERIF, [this] {
        if (isAdvertisable()) {
            triggerAd(StatusTracker::VIDEO, STEP_END);
        }
    });
    wiring.postConstruct(&AdMediator::setUp);
}

void AdMediator::setUp() {
    _rewardController.open();
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, &AdMediator::onBackground);
    Lifecycle::instance().on(Lifecycle::ACTIVATE, this, &AdMediator::onForeground);
    _status.setModel(_sessionModel);
    buildProviders();
}

// Leaves the list empty on a device that is neither mobile nor a desktop outside the canvas;
// isAdAvailable then answers no and triggerAd shows nothing.
void AdMediator::buildProviders() {
    const ServiceSettings& keys = LaunchOptions::current().services;
    Ref<IAdsProvider> provider;
    if (!System::isMobile()) {
        if (System::isDesktopDesktop() && !System::isCanvas()) {
            provider = make<FakeAdsProvider>();
        }
    } else if (System::isAndroid()) {
        provider = make<AdNetworkProvider>(keys.androidAdKey, placementsOf(System::isAndroidPhone() ? "SA" : "TA"));
    } else if (System::isIphone()) {
        provider = make<AdNetworkProvider>(keys.iosAdKey, placementsOf("SI"));
    } else {
        provider = make<AdNetworkProvider>(keys.iosAdKey, placementsOf("TI"));
    }
    if (provider && provider->isSupported()) {
        _providers.push_back(provider);
    }
}

bool AdMediator::isAdvertisable() const {
    return settingsContext().AD_BYPASS || !RemoveAdsVGHelper::isStatusRemoveAds();
}

// The question has an effect: AdNetworkProvider starts a load when nothing is ready. The search
// stops at the first yes, so later providers are not asked.
bool AdMediator::isAdAvailable(int zone) const {
    return std::ranges::any_of(_providers, [zone](const auto& provider) { return provider->isAdAvailable(zone); });
}

bool AdMediator::isAdAvailableForProvider(int zone, int providerId) const {
    const auto found = std::ranges::find(_providers, providerId, &IAdsProvider::providerId);
    return found != _providers.end() && (*found)->isAdAvailable(zone);
}

void AdMediator::triggerAd(int format, int zone, const Callback<>& finishCallback) {
    if (!finishCallback) {
        clearRewardHandler();
    }
    // A provider that refuses passes the request on to the next. The display is logged and counted
    // when a provider accepts, which for an interstitial still loading comes before anything
    // shows.
    for (const Ref<IAdsProvider>& provider : _providers) {
        if (provider->isAdAvailable(zone) && provider->showAd(zone, finishCallback)) {
            _dispatcher->dispatch(LogEvent::LOG_AD_DISPLAY,
                                  {.zone = zone, .format = format, .provider = provider->providerId()});
            TamselAppEventManager::instance().logDisplayAd();
            TamselDataStore::instance().incrementAdsDisplayCount();
            return;
        }
    }
}

void AdMediator::onGameEnded(const GameEnded& ended) {
    clearRewardHandler();
    if (!isAdvertisable()) {
        return;
    }
    if (!ended.win) {
        addContinue(ended.loseType);
    }
    if (!ended.lastGrid) {
        return;
    }
    // The starter pack takes the place of the interstitial that it is about to meet, but only for a player to
    // whom it can still be offered.
    const bool starterPackComes =
        StarterPackPurchaseHelper::willTrigger() && TamselDataStore::instance().ipadPpBought() == 0;
    // Leaving before registerStep keeps the interstitial due. With a period of 13 and 12 steps
    // counted, the count stays at 12, and the next last grid that brings no starter pack makes it
    // 13 and asks for the ad.
    if (_status.willTrigger() && starterPackComes) {
        return;
    }
    _status.registerStep();
    if (_status.hasStepTrigger()) {
        triggerAd(_status.adType(), STEP_END);
    }
}

void AdMediator::onCancelStartPack() {
    if (!isAdvertisable()) {
        return;
    }
    // The counter starts at 0, so the first refusal takes it to -1 and asks for an ad. From 5, the
    // next four refusals leave 4, 3, 2 and 1, and the fifth reaches 0 and asks again.
    if (--_starterPackCounter <= 0) {
        triggerAd(StatusTracker::VIDEO, STARTER_PACK);
        _starterPackCounter = STARTER_PACK_PERIOD;
    }
}

void AdMediator::addContinue(LoseType loseType) {
    if (!System::isIOS() && !System::isAndroid()) {
        return;
    }
    if (!_rewardController.allowed() && !settingsContext().AD_BYPASS &&
        TamselDataStore::instance().ipadPpBought() != 0) {
        return;
    }
    const Ref<LogController> log = LogController::instance();
    const int taken = log ? log->nbExtraTime() + log->nbMedikit() : 0;
    Ref<BoContinue> chosen;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Ref<BaseItemInfo>& item :
         StaticData::instance().itemInfos().getItemsByType(ItemInfoTypes::CONTINUE_ITEM)) {
        const auto continueItem = item.as<BoContinue>();
        if (!continueItem || continueItem->category() != static_cast<int>(loseType)) {
            continue;
        }
        const int distance = std::abs(continueItem->nbContinues() - taken);
        // On a tie the later item wins: with 2 taken, items for 1 and 3 are both one away, and the
        // one listed last is kept. An exact match ends the search.
        if (distance <= bestDistance) {
            chosen = continueItem;
            bestDistance = distance;
        }
        if (distance == 0) {
            break;
        }
    }
    // When no item fits the category, the button is still made, and VIDEO_CONTINUE_EVENT will
    // carry its empty item.
    _continueButton = make<VideoContinueButton>(chosen);
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this,
                                     &AdMediator::onMessageboxAdded);
    if (const auto picture = Classes::getInstance("ads.VideoPlay").as<DisplayObject>()) {
        _continueButton->addChild(picture);
    }
}

void AdMediator::onMessageboxAdded(const MessageBoxManagerEvent& event) {
    auto* injectable = event.msgbox ? dynamic_cast<IVideoInjectable*>(event.msgbox.get()) : nullptr;
    // Other popups pass by, and the listener stays for one that can hold the button. Availability
    // is asked last, as the question may start a load.
    if (!injectable || !_continueButton || !isAdAvailable(FREE_CONTINUE)) {
        return;
    }
    injectable->injectContinueRewardingVideo(_continueButton);
    _continueButton->on(MouseEvent::MOUSE_UP, this, &AdMediator::onLaunchVideo);
}

void AdMediator::onLaunchVideo() {
    _continueButton->off(MouseEvent::MOUSE_UP, this);
    _continueButton->setAlpha(LAUNCHED_ALPHA);
    triggerAd(StatusTracker::VIDEO, FREE_CONTINUE, {this, &AdMediator::onVideoFinished});
}

void AdMediator::onVideoFinished() {
    // The button may be gone by the time the video ends, for instance when another grid has ended
    // meanwhile; then nothing is granted and the day is not used up.
    if (!_continueButton) {
        return;
    }
    _dispatcher->bubble(GameEvent::VIDEO_CONTINUE_EVENT, _continueButton->item);
    _rewardController.notifyUsed();
    clearRewardHandler();
}

void AdMediator::clearRewardHandler() {
    // addContinue sets the button and the popup listener together, so without a button there is no
    // listener to remove.
    if (_continueButton) {
        _continueButton->off(MouseEvent::MOUSE_UP, this);
        MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this);
    }
    _continueButton.reset();
}

void AdMediator::onBackground() {
    for (const Ref<IAdsProvider>& provider : _providers) {
        provider->onBackground();
    }
}

void AdMediator::onForeground() {
    for (const Ref<IAdsProvider>& provider : _providers) {
        provider->onForeground();
    }
}

}
