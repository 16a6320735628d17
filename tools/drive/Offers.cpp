#include "drive/Offers.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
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
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "platform/inject/Context.h"

namespace quarrow::inline drive {
namespace {

/// The booster that the popup sells.
constexpr int BOOSTER = 16;

template <class T>
Ref<T> bean(std::string_view id) {
    return scene::context()->bean<T>(id);
}

Ref<IMessageBox> lockedPage() {
    const auto factory = bean<BonusContentFactory>("bonusContentFactory");
    const Ref<BonusBoxModel> box = factory->allBonusBoxes().front();
    // A player who plays on opens pages far into the box: they are generated as far as they are looked at, up to all
    // that the box holds.
    for (int page = 1;; ++page) {
        if (page >= box->maxPages()) {
            box->updateMaxPageGenerated(page + 1);
            factory->generateContent();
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

Ref<IMessageBox> popupOf(std::string_view offer) {
    const auto dispatcher = scene::context()->dispatcher();
    const auto session = bean<SessionModel>("sessionModel");
    if (offer == "starter") {
        return make<ClassicStarterPackLandingMessageBox>(
            make<StarterPackPurchaseHelper>(dispatcher, session, StarterPackPurchaseHelper::CONTEXT_ICON));
    }
    if (offer == "noads") {
        return make<ClassicNoAdsOfferMessageBox>();
    }
    if (offer == "oncechance") {
        // As the side icon does, it asks first whether an offer runs, which picks the offer of the period.
        const auto helper = make<PeriodicOfferHelper>(dispatcher, session);
        helper->isAvailable();
        return helper->createMB(0);
    }
    if (offer == "lives") {
        return make<ClassicMoreHpMessageBox>(false, 0, bean<HpModel>("hpModel")->hpMaxGD());
    }
    if (offer == "booster") {
        const auto booster = StaticData::instance().itemInfos().getItemById(BOOSTER).as<BoBooster>();
        return make<ClassicBuyBoosterMessageBox>(make<BuyBoosterFormater>(booster, bean<GameModel>("gameModel")),
                                                 false);
    }
    if (offer == "page") {
        return lockedPage();
    }
    throw DriveError("no such offer: " + std::string(offer));
}

}

void setGems(int gems) {
    const CacheSerizalizer::WrittenTogether written;
    PpModel& balance = *bean<PpModel>("ppModel");
    balance.updatePpTo(gems);
    balance.save();
}

void showOffer(Driver& driver, std::string_view offer) {
    scene::context();
    StaticData::instance().buyableModule()->getProductsFromStore();
    driver.advanceUntil(
        [] { return StarterPackPurchaseHelper::StarterPackRegular()->buyableProduct()->infoReceived(); });
    popupOf(offer)->display();
}

}
