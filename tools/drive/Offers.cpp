/*
 * Brings up one of the game's selling popups on demand, and sets the gem balance. A request first
 * waits for the store's product details, then asks the game's own models whether the offer would
 * run now, and only then builds and displays the popup. A refusal travels as a DriveError, whose
 * text is the reason. The models come from the scene's context, looked up anew at each use, so the
 * answers follow the player's current state.
 */
#include "drive/Offers.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyableProduct.h"
#include "domain/store/IBuyableModule.h"
#include "drive/Driver.h"
#include "drive/PlayerScene.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "platform/inject/Context.h"

namespace quarrow::inline drive {
namespace {

template <class T>
Ref<T> bean(std::string_view id) {
    return scene::context()->bean<T>(id);
}

// Walks the first box from page 1, generating content only when the walk reaches the end of what
// exists. With maxPages() at 3, pages 1 and 2 are tested at once; page 3 first asks for a limit of
// 4.
Ref<IMessageBox> lockedPage() {
    const auto factory = bean<BonusContentFactory>("bonusContentFactory");
    const Ref<BonusBoxModel> box = factory->allBonusBoxes().front();
    // A player who plays on opens pages far into the box: they are generated as far as they are looked at, up to all
    // that the box holds.
    for (int page = 1;; ++page) {
        if (page >= box->maxPages()) {
            box->updateMaxPageGenerated(page + 1);
            factory->generateContent();
            // A limit that has not risen past this page means that the box has no more to give.
            // Without this exit the loop would never end on a box with every page open.
            if (page >= box->maxPages()) {
                break;
            }
        }
        if (bean<ProgressController>("progressController")->bonusbox().isPageLocked(box->pageAt(page))) {
            return make<ClassicBonusPageBuyMessageBox>(box->pageAt(page));
        }
    }
    throw DriveError("every page of the box is open");
}

Ref<GameModel> gameModel() {
    return bean<GameModel>("gameModel");
}

// Uses the same id as the unlock test in whyNotOnOffer, so the booster that is tested is the one
// that is sold.
Ref<BoBooster> soldBooster() {
    return StaticData::instance().itemInfos().getItemById(OFFERED_BOOSTER).as<BoBooster>();
}

/// Asks, as the side icon and the map do, whether the starter pack is on offer; the phone weighs its levels' box too.
bool starterPackOnOffer() {
    const auto progress = bean<ProgressController>("progressController");
    return StarterPackPurchaseHelper::isStarterPackAvailable(
        nullptr, *gameModel(), progress->season(), settingsContext().isSmartLayout ? &progress->bonusbox() : nullptr);
}

/// Why the game would not offer it now, as its own routes ask before they bring its popup; empty when it would.
std::string whyNotOnOffer(std::string_view offer, const Ref<PeriodicOfferHelper>& onceChance) {
    if (offer == "starter" && !starterPackOnOffer()) {
        return "the starter pack is not on offer: it is offered, once the gems lesson is over and four boosters are "
               "unlocked, to a player who has bought no gems, with fewer than 6 gems or far into the quest";
    }
    // The "page" offer and unknown names match no test here and come back with an empty reason:
    // lockedPage and the end of popupOf throw for them instead.
    if (offer == "noads" && !RemoveAdsVGHelper::isRemoveAdsBuyable()) {
        return "the removal of ads is not on offer: it is owned, as enough gems bought give it too, or no "
               "advertisement has shown yet";
    }
    if (onceChance && !onceChance->isAvailable()) {
        return "the once-chance offer is not on offer: it runs once the gems lesson is over and every booster is "
               "unlocked, until it is bought in its period";
    }
    const auto lives = bean<HpModel>("hpModel");
    // Only a shortage lets the popup through: at 5 lives of 5 it is refused, at 4 of 5 it is
    // offered.
    if (offer == "lives" && lives->hp() >= lives->hpMaxGD()) {
        return "the lives are not on offer: they are full";
    }
    if (offer == "booster" && !gameModel()->boostersInventory()->isBoosterUnlocked(OFFERED_BOOSTER)) {
        return "the booster is not on offer: it is still locked";
    }
    return {};
}

// Builds the popup without displaying it, and throws a DriveError before building anything if the
// offer would not run.
Ref<IMessageBox> popupOf(std::string_view offer) {
    const auto dispatcher = scene::context()->dispatcher();
    const auto session = bean<SessionModel>("sessionModel");
    // As the side icon does, it asks first whether an offer runs, which picks the offer of the period.
    const auto onceChance = offer == "oncechance" ? make<PeriodicOfferHelper>(dispatcher, session) : nullptr;
    if (const std::string why = whyNotOnOffer(offer, onceChance); !why.empty()) {
        throw DriveError(why);
    }
    if (offer == "starter") {
        return make<ClassicStarterPackLandingMessageBox>(
            make<StarterPackPurchaseHelper>(dispatcher, session, StarterPackPurchaseHelper::CONTEXT_ICON));
    }
    if (offer == "noads") {
        return make<ClassicNoAdsOfferMessageBox>();
    }
    if (offer == "oncechance") {
        // The helper that answered the availability question also makes the popup, so both speak
        // of the same offer.
        return onceChance->createMB(0);
    }
    if (offer == "lives") {
        const auto lives = bean<HpModel>("hpModel");
        return make<ClassicMoreHpMessageBox>(false, lives->hp(), lives->hpMaxGD());
    }
    if (offer == "booster") {
        return make<ClassicBuyBoosterMessageBox>(make<BuyBoosterFormater>(soldBooster(), gameModel()), false);
    }
    if (offer == "page") {
        return lockedPage();
    }
    throw DriveError("no such offer: " + std::string(offer));
}

}

void setGems(int gems) {
    // Lives until the function returns, so the new balance and its save both fall within its
    // scope.
    const CacheSerizalizer::WrittenTogether written;
    PpModel& balance = *bean<PpModel>("ppModel");
    balance.updatePpTo(gems);
    balance.save();
}

void showOffer(Driver& driver, std::string_view offer) {
    scene::context();
    StaticData::instance().buyableModule()->getProductsFromStore();
    // The wait is on the regular starter pack's product, whichever offer was asked for, and must
    // come after the request above, which fetches the details.
    driver.advanceUntil(
        [] { return StarterPackPurchaseHelper::StarterPackRegular()->buyableProduct()->infoReceived(); });
    popupOf(offer)->display();
}

}
