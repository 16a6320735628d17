/*
 * Runs the purchase and the restoring of the ad removal. Both flows show one shared throbber and,
 * while the product details are missing, wait for the product list; the purchase then goes out as
 * BUY_EVENT and the restore to BuyController. The flows' state lives in a single runtime object,
 * whose methods answer the list, the expiry of a wait and the purchase result. A completed
 * purchase ends in validateNoAdsVG, which stores the ownership and announces it.
 */
#include "features/ads/RemoveAdsVGHelper.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/TimedLock.h"
#include "lumo/utils/System.h"
#include "platform/core/Runtime.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"

namespace quarrow::inline features {
namespace {

constexpr int THROBBER_TIMEOUT_MS = 30'000;

/// The flows' state for the run, with the owner of their callbacks.
struct RemoveAdsState : Object {
    Ref<TimedLock> purchaseLock;
    Ref<TimedLock> restoreLock;
    // Set from the purchase request to its result; the wait for products before it is guarded by
    // purchaseLock.
    bool pendingProcess = false;
    Ref<IMessageBox> pwait;

    void processBuy();
    void onPurchaseCleanup();
    void onRestoreProducts();
    void onRestoreCleanup();
    void onBuyComplete();
    void onBuyFail();
};

RemoveAdsState& state() {
    return Runtime::get<RemoveAdsState>();
}

IBuyableModule& catalogue() {
    return *StaticData::instance().buyableModule();
}

void showThrobber() {
    RemoveAdsState& flows = state();
    // Either flow may have put the throbber up already. Without a factory none shows, and the flow
    // goes on.
    if (flows.pwait) {
        return;
    }
    if (const auto& factory = MessageBoxManager::instance().factory()) {
        flows.pwait = factory->createAndDisplayMessageBox(TamselMessageBoxTypes::TYPE_THROBBER,
                                                          make<PleaseWaitAdapter>(THROBBER_TIMEOUT_MS));
    }
}

void hideThrobber() {
    // The field is emptied before hide(), so a nested call finds nothing to hide.
    if (const Ref<IMessageBox> throbber = std::exchange(state().pwait, nullptr)) {
        throbber->hide();
    }
}

/// Starts a wait for the product list, unless one is under way.
void waitForProducts(Ref<TimedLock>& lock, void (RemoveAdsState::*onList)(), void (RemoveAdsState::*onExpiry)()) {
    RemoveAdsState& flows = state();
    if (lock && lock->isLocked()) {
        return;
    }
    if (lock) {
        lock->stop();
    }
    // The lock and the listener are in place before the request goes out, so even an immediate
    // answer is caught.
    lock = make<TimedLock>(RemoveAdsVGHelper::REMOVE_ADS_LOCK_DELAY, Callback<>(&flows, onExpiry));
    catalogue().events().on(IBuyableModule::PRODUCTS_RETRIEVED, &flows, onList);
    BuyController::announce(GameEvent::PRODUCTS_FETCH_INFOS, {});
}

void RemoveAdsState::processBuy() {
    // Unsubscribes first, so that a later list does not start a second purchase; when called
    // straight from doBuyRemoveAdsVG there is nothing to remove.
    catalogue().events().off(IBuyableModule::PRODUCTS_RETRIEVED, this, &RemoveAdsState::processBuy);
    const Ref<MobileBuyableItemInfo> good = RemoveAdsVGHelper::noAdsItemInfo();
    if (!good) {
        hideThrobber();
        return;
    }
    // Set before the announcement: if the result came during it, setting the flag afterwards would
    // leave it true and block later purchases.
    pendingProcess = true;
    BuyController::announce(GameEvent::BUY_EVENT,
                            make<BuyMediatorItem>(good, Callback<>(this, &RemoveAdsState::onBuyComplete),
                                                  Callback<>(this, &RemoveAdsState::onBuyFail)));
}

void RemoveAdsState::onPurchaseCleanup() {
    // The wait has expired: from here a late product list no longer starts the purchase.
    catalogue().events().off(IBuyableModule::PRODUCTS_RETRIEVED, this, &RemoveAdsState::processBuy);
    hideThrobber();
}

void RemoveAdsState::onRestoreProducts() {
    catalogue().events().off(IBuyableModule::PRODUCTS_RETRIEVED, this, &RemoveAdsState::onRestoreProducts);
    BuyController::instance().restorePurchasesFromStore(true);
}

void RemoveAdsState::onRestoreCleanup() {
    catalogue().events().off(IBuyableModule::PRODUCTS_RETRIEVED, this, &RemoveAdsState::onRestoreProducts);
    hideThrobber();
}

void RemoveAdsState::onBuyComplete() {
    hideThrobber();
    // Ownership is stored before the pending flag falls, so one of the two guards in
    // doBuyRemoveAdsVG holds throughout.
    RemoveAdsVGHelper::validateNoAdsVG();
    pendingProcess = false;
}

void RemoveAdsState::onBuyFail() {
    hideThrobber();
    pendingProcess = false;
}

}

std::string RemoveAdsVGHelper::productId() {
    return settingsContext().isSmartLayout ? "no_ads_1" : "no_ad_1";
}

Ref<MobileBuyableItemInfo> RemoveAdsVGHelper::noAdsItemInfo() {
    const auto& module = StaticData::instance().buyableModule();
    return module ? module->getBuyableInfoByProductId(productId()) : nullptr;
}

bool RemoveAdsVGHelper::isStatusRemoveAds() {
    const TamselDataStore& store = TamselDataStore::instance();
    // A value equal to PP_THRESHOLD is not enough; it must be exceeded.
    return store.boughtVGNoAds() || store.ipadPpBought() > PP_THRESHOLD;
}

bool RemoveAdsVGHelper::isRemoveAdsBuyable() {
    return !isStatusRemoveAds() &&
           (TamselDataStore::instance().hasSeenAds() || settingsContext().DEBUG_FORCE_DISPLAY_NO_ADS_VG);
}

bool RemoveAdsVGHelper::isStatusWaitingProducts() {
    const Ref<MobileBuyableItemInfo> good = noAdsItemInfo();
    // A product the catalogue does not know counts as waiting, so a purchase asks for the list and
    // processBuy looks it up again.
    return !good || !good->buyableProduct()->infoReceived();
}

bool RemoveAdsVGHelper::displayRestorePurchaseButton() {
    return System::isIOS() && isRemoveAdsBuyable();
}

void RemoveAdsVGHelper::doBuyRemoveAdsVG() {
    RemoveAdsState& flows = state();
    if (TamselDataStore::instance().boughtVGNoAds() || flows.pendingProcess) {
        return;
    }
    showThrobber();
    if (isStatusWaitingProducts()) {
        waitForProducts(flows.purchaseLock, &RemoveAdsState::processBuy, &RemoveAdsState::onPurchaseCleanup);
    } else {
        flows.processBuy();
    }
}

void RemoveAdsVGHelper::doRestorePurchase() {
    RemoveAdsState& flows = state();
    if (TamselDataStore::instance().boughtVGNoAds()) {
        return;
    }
    showThrobber();
    if (isStatusWaitingProducts()) {
        waitForProducts(flows.restoreLock, &RemoveAdsState::onRestoreProducts, &RemoveAdsState::onRestoreCleanup);
    } else {
        BuyController::instance().restorePurchasesFromStore(true);
    }
}

void RemoveAdsVGHelper::validateNoAdsVG() {
    hideThrobber();
    // Stored before the announcement, so that listeners asking isStatusRemoveAds() already get a
    // yes.
    TamselDataStore::instance().setBoughtVGNoAds(true);
    BuyController::announce(GameEvent::RADS_BOUGHT_EVENT, {});
}

}
