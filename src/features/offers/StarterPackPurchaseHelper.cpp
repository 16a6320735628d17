/*
 * Decides when the starter pack may be offered, picks its content by the player's progress and
 * sends its purchase. Progress is reduced to one index, progressToPackIndex() turns it into a
 * tier, and the tier selects both the pack and its discount. The display countdown, current pack
 * and current item sit in one shared state, so a change made through one helper is seen by the
 * others. construct() calls refreshPack(), and triggerPurchase() does nothing until that has found
 * a pack. The web and device editions differ in the products they sell and in the record of gems
 * bought.
 */
#include "features/offers/StarterPackPurchaseHelper.h"

#include "domain/economy/ProductId.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <map>

namespace quarrow::inline features {
namespace {

constexpr int MIN_UNLOCKED_BOOSTERS = 4;
constexpr int ADVANCED_PROGRESS_INDEX = 34;
constexpr int FEW_GEMS = 6;

/// The run's shared state of the whole family of helpers.
struct StarterPackState {
    // Checks left before the popup may open; isStarterPackDisplayable() counts it down, and it may
    // go below zero.
    int counter = 0;
    Ref<BoPack> currentStarterPack;
    Ref<MobileBuyableItemInfo> currentStarterItem;
};

StarterPackState& state() {
    return Runtime::get<StarterPackState>();
}

/// The phone layout sells products of its own.
std::string productPrefix() {
    return settingsContext().isSmartLayout ? "pps_" : "pp_";
}

/// The gems bought on the web, from the player's record.
int webGemsBought(const Ref<CanvasUserInfo>& userInfo) {
    return userInfo ? userInfo->ppBoughtFb : 0;
}

// Empty while there is no store module, so the result must be tested before use.
Ref<MobileBuyableItemInfo> goodOf(const std::string& productId) {
    const auto& module = StaticData::instance().buyableModule();
    return module ? module->getBuyableInfoByProductId(productId) : nullptr;
}

// A popup still waiting in the sequencer blocks the offer just as one on screen does.
bool screenIsFree() {
    const TutorialGate& tutorial = TutorialGate::instance();
    const MessageBoxManager& popups = MessageBoxManager::instance();
    return !tutorial.inLegendary() && !tutorial.active() && !popups.sequencer()->hasMessageBox() &&
           popups.messageBoxCount() == 0;
}

// N_ only marks both texts for translation; Z_ translates the one chosen. Counts of 0 and 1 take
// the singular.
std::string gemText(int gems) {
    return Z_(gems > 1 ? N_("%1\u00A0Gems") : N_("%1\u00A0Gem"), gems);
}

std::vector<MobileReward> itemRewardsOf(const BoPack& pack) {
    std::vector<MobileReward> items;
    std::ranges::copy_if(pack.rewards(), std::back_inserter(items),
                         [](const MobileReward& reward) { return reward.type() == MobileReward::TYPE_ITEM; });
    return items;
}

}

// The session model is read during construction and must not be null.
StarterPackPurchaseHelper::StarterPackPurchaseHelper(const Ref<EventDispatcher>& dispatcher,
                                                     const Ref<SessionModel>& sessionModel, int context,
                                                     bool autoResetDisplayCounter)
    : _dispatcher(dispatcher),
      _sessionModel(sessionModel),
      _userInfos(sessionModel->userInfo()),
      _starterPackContext(context) {
    // The counter is shared, so a helper made with this flag restarts the countdown for the whole
    // family.
    if (autoResetDisplayCounter && TamselConfig::instance().isMobile()) {
        state().counter = DISPLAY_COUNTDOWN;
    }
}

void StarterPackPurchaseHelper::construct() {
    Object::construct();
    // refreshPack() is virtual. Called from here rather than from the constructor, it reaches the
    // override of a subclass.
    refreshPack();
}

bool StarterPackPurchaseHelper::isStarterPackAvailable(const Ref<CanvasUserInfo>& userInfo, const GameModel& gameModel,
                                                       const SeasonState& season, const BonusBoxState* bonus) {
    if (TamselConfig::instance().isCanvas()) {
        return TutorialState::ppTutoDone() && webGemsBought(userInfo) == 0 &&
               std::ranges::all_of(StaticGameData::boosterUnlockByLevel(), [&](const BoosterUnlock& unlock) {
                   return gameModel.boostersInventory()->isBoosterUnlocked(unlock.itemId);
               });
    }
    const Ref<MobileBuyableItemInfo> good = StarterPackRegular();
    if (!good) {
        return false;
    }
    const int progress = computeCurrentProgressIndex(season, bonus);
    // With 4 boosters unlocked and no gems bought, a progress of 35 is enough whatever the gems
    // held. Below that the player must be short of gems: progress 20 passes with 5 gems but not
    // with 6.
    const bool available = TutorialState::ppTutoDone() && TamselDataStore::instance().ipadPpBought() == 0 &&
                           gameModel.boostersInventory()->numBoosterUnllocked() >= MIN_UNLOCKED_BOOSTERS &&
                           (progress > ADVANCED_PROGRESS_INDEX || gameModel.ppCache()->pp() < FEW_GEMS);
    // The store is asked only when all the other conditions hold. This call still answers false; a
    // later one can succeed once the details have arrived.
    if (available && !good->buyableProduct()->infoReceived()) {
        StaticData::instance().buyableModule()->getProductsFromStore();
        return false;
    }
    return available;
}

bool StarterPackPurchaseHelper::isStarterPackDisplayable(const Ref<CanvasUserInfo>& userInfo,
                                                         const GameModel& gameModel, const SeasonState& season,
                                                         const BonusBoxState* bonus) {
    // The order of the tests matters. The counter drops only on calls that find the pack
    // available, and it drops even when the screen is busy. From 3, the third such call reaches 0
    // and may open the popup; later calls pass the countdown too, until the counter is reset.
    return isStarterPackAvailable(userInfo, gameModel, season, bonus) && --state().counter <= 0 && screenIsFree();
}

bool StarterPackPurchaseHelper::willTrigger() {
    // At 1 the next decrement reaches 0, so the next check passes the countdown. Availability and
    // a free screen are not looked at here.
    return state().counter <= 1;
}

bool StarterPackPurchaseHelper::isStartGemsAvailable(const SeasonState& season, const BonusBoxState* bonus,
                                                     const Ref<CanvasUserInfo>& userInfo) {
    const int bought =
        TamselConfig::instance().isCanvas() ? webGemsBought(userInfo) : TamselDataStore::instance().ipadPpBought();
    return computeCurrentProgressIndex(season, bonus) > 0 && bought == 0;
}

bool StarterPackPurchaseHelper::isCustomStarterVGDisplay(const SeasonState& season, const BonusBoxState* bonus,
                                                         int price, const PpModel& gems,
                                                         const Ref<CanvasUserInfo>& userInfo) {
    // Holding exactly the price is enough to pay, so equality does not bring up the offer.
    return gems.pp() < price && isStartGemsAvailable(season, bonus, userInfo);
}

// Both layouts yield one number, but from different sources: the smart layout counts bonus spots
// alone, the other adds them to the levels of two sagas. Levels 20 and 5 with spots 2 and 0 give
// 20 + 5 + 3 + 1 = 29; without bonus state the same levels give 25, and the smart layout gives 0.
int StarterPackPurchaseHelper::computeCurrentProgressIndex(const SeasonState& season, const BonusBoxState* bonus) {
    if (settingsContext().isSmartLayout) {
        return bonus ? bonus->spotsOfSaga(SeasonState::mainSaga()) + 1 : 0;
    }
    int index = season.sagaLevel(BoSaga::MAIN_SAGA_ID) + season.sagaLevel(BoSaga::HARD_SAGA_ID);
    if (bonus) {
        index += bonus->spotsOfSaga(SeasonState::mainSaga()) + 1 + bonus->spotsOfSaga(SeasonState::legSaga()) + 1;
    }
    return index;
}

// Each bound is exclusive and the first one above the index wins, so SP_ALT_LVL must ascend. With
// bounds of, say, 10, 20 and 30, index 9 gives tier 0 and index 10 gives tier 1; 30 and beyond
// stay in the last tier, 2.
int StarterPackPurchaseHelper::progressToPackIndex(int progressIndex) {
    for (std::size_t i = 0; i < SP_ALT_LVL.size(); ++i) {
        if (progressIndex < SP_ALT_LVL[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(SP_ALT_LVL.size()) - 1;
}

Ref<MobileBuyableItemInfo> StarterPackPurchaseHelper::StarterPackRegular() {
    // For a pack id of 7 this asks for "pp_starter_7", or "pps_starter_7" on the smart layout.
    return goodOf(productPrefix() + "starter_" + std::to_string(StaticData::instance().global().starterPackId()));
}

Ref<MobileBuyableItemInfo> StarterPackPurchaseHelper::StarterPackRegular25() {
    const int id = StaticData::instance().global().starterGemsId();
    if (TamselConfig::instance().isCanvas()) {
        return goodOf(createProductId(VirtualGoodTypes::P_PACK, id));
    }
    return goodOf(productPrefix() + "starter_gems_" + std::to_string(id));
}

std::string StarterPackPurchaseHelper::packToGemString(const Ref<BoPack>& pack) {
    return pack ? rewardsToGemString(pack->rewards()) : "";
}

int StarterPackPurchaseHelper::packToGemCount(const Ref<BoPack>& pack) {
    if (!pack) {
        return 0;
    }
    // The first gem reward is the one counted, and any further ones are ignored.
    const auto found = std::ranges::find(pack->rewards(), MobileReward::TYPE_PP, &MobileReward::type);
    return found != pack->rewards().end() ? found->value() : 0;
}

std::string StarterPackPurchaseHelper::packToBoosterString(const Ref<BoPack>& pack) {
    return pack ? rewardsToBoosterString(pack->rewards()) : "";
}

std::string StarterPackPurchaseHelper::rewardsToGemString(const std::vector<MobileReward>& rewards) {
    const auto found = std::ranges::find(rewards, MobileReward::TYPE_PP, &MobileReward::type);
    return found != rewards.end() ? gemText(found->value()) : "";
}

std::string StarterPackPurchaseHelper::rewardsToBoosterString(const std::vector<MobileReward>& rewards) {
    // The map groups equal ids and sorts them, so the text does not depend on the order of the
    // rewards: ids 9, 4, 9 list item 4 once, then item 9 twice.
    std::map<int, int> counts;
    for (const MobileReward& reward : rewards) {
        if (reward.type() == MobileReward::TYPE_ITEM) {
            ++counts[reward.value()];
        }
    }
    std::string text;
    for (const auto& [id, count] : counts) {
        const Ref<BaseItemInfo> item = StaticData::instance().itemInfos().getItemById(id);
        // An item missing from the game data still shows its count, with an empty label.
        text += (text.empty() ? "" : " + ") + Z_("%1\u00A0x\u00A0%2", count, item ? item->label() : "");
    }
    return text;
}

int StarterPackPurchaseHelper::packToBoosterCount(const Ref<BoPack>& pack) {
    if (!pack) {
        warning("Cannot extra booster data from a null pack!");
        return 0;
    }
    // Every item reward counts, repeats included: two of one item and one of another give 3.
    return static_cast<int>(itemRewardsOf(*pack).size());
}

std::string StarterPackPurchaseHelper::packToString(const Ref<BoPack>& pack) {
    return pack ? rewardsToString(pack->rewards()) : "";
}

std::string StarterPackPurchaseHelper::rewardsToString(const std::vector<MobileReward>& rewards) {
    const std::string boosters = rewardsToBoosterString(rewards);
    const std::string gems = rewardsToGemString(rewards);
    // When either part is empty, joining them directly yields the other without a stray plus sign.
    return gems.empty() || boosters.empty() ? gems + boosters : gems + " + " + boosters;
}

Ref<BoPack>& StarterPackPurchaseHelper::currentStarterPack() {
    return state().currentStarterPack;
}

// Returned by reference so that callers, subclasses among them, can replace the shared item.
Ref<MobileBuyableItemInfo>& StarterPackPurchaseHelper::currentStarterItem() {
    return state().currentStarterItem;
}

int StarterPackPurchaseHelper::currentPackIndex() const {
    const Ref<ProgressController> progress = _sessionModel->progressController();
    // Without a progress controller the player is placed in the first tier.
    return progress ? progressToPackIndex(computeCurrentProgressIndex(progress->season(), &progress->bonusbox())) : 0;
}

int StarterPackPurchaseHelper::percentOff() const {
    // at() throws if the table has fewer entries than there are tiers, so the two must grow
    // together.
    return SP_PERCENT.at(static_cast<std::size_t>(currentPackIndex()));
}

bool StarterPackPurchaseHelper::isOriginal() const {
    return currentPackIndex() == 0;
}

void StarterPackPurchaseHelper::refreshPack() {
    // Leaving early keeps whatever _pack held before.
    if (!_sessionModel->progressController()) {
        warning("Unable to find a progress controller in current session model!");
        return;
    }
    _pack = StaticData::instance().packs().getPackById(SP_ALTERNATE.at(static_cast<std::size_t>(currentPackIndex())));
}

Ref<MobileBuyableItemInfo> StarterPackPurchaseHelper::packMobileBuyableItemInfo() const {
    return _pack ? goodOf(createProductId(VirtualGoodTypes::P_PACK, _pack->id())) : nullptr;
}

void StarterPackPurchaseHelper::triggerPurchase() {
    if (!_pack) {
        return;
    }
    // The web edition sells each pack as its own product; a device sells one product with the chosen pack's rewards.
    const bool web = TamselConfig::instance().isCanvas();
    const Ref<MobileBuyableItemInfo> good = web ? packMobileBuyableItemInfo() : StarterPackRegular();
    if (!good) {
        return;
    }
    if (!web) {
        // A device sells one product id for all tiers, so the id cannot tell which pack was
        // chosen; the shared state records it before the purchase is sent.
        currentStarterPack() = _pack;
    }
    sendPurchase(good);
}

// Reads _pack without a test, so callers must check it first. The good carries the pack's rewards,
// while alsoOwed holds what is due beyond them and stays empty for a plain starter pack.
void StarterPackPurchaseHelper::sendPurchase(const Ref<MobileBuyableItemInfo>& good,
                                             std::vector<MobileReward> alsoOwed) {
    good->setRewards(_pack->rewards());
    const auto request = make<BuyMediatorItem>(good, closeStarterPackMb);
    request->alsoOwed = std::move(alsoOwed);
    // The context starts from the session's current step and only its purchase_context is
    // replaced. It has to be on the request before the event goes out, since listeners receive
    // that request.
    PurchaseContext context = _sessionModel->currentStepStruct();
    context.purchase_context = _starterPackContext;
    request->setContext(context);
    _dispatcher->bubble(GameEvent::BUY_EVENT, request);
}

}
