/*
 * Decides whether a product is bought through the store or paid in gems on the spot, and carries
 * out the gem sale. soldByTheStore() looks for a price in the virtual-goods catalogue;
 * settleWithoutTheStore() reads that same price without checking again, so it may run only for
 * products for which soldByTheStore() is false. payWithGems() then checks the balance, spends,
 * delivers and logs, in that order.
 */
#include "domain/store/MobileBuyController.h"

#include "domain/analytics/AppEventManager.h"
#include "domain/analytics/LogController.h"
#include "domain/economy/GenericVirtualGood.h"
#include "domain/economy/ItemPrice.h"
#include "domain/economy/Price.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/PpModel.h"
#include "domain/store/CanvasBuyableModule.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/utils/System.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline domain {
namespace {

// The base item id wins; otherwise the number that leads the family item id is used, or 0 if there
// is none.
int itemIdOf(const BuyableProduct& product) {
    if (product.hasBaseItemId()) {
        return product.baseItemId();
    }
    return static_cast<int>(parseLeadingInteger(product.familyItemId.value_or("")).value_or(0));
}

void logSale(const GenericVirtualGood& good, const PurchaseContext& context) {
    if (const auto log = LogController::instance()) {
        log->logVirtualGoodBuy(good, context);
        if (good.virtualGoodType() == VirtualGoodTypes::MAP_GATING_UNLOCK) {
            log->logGateUnlocked(good.itemId());
        }
    }
    AppEventManager::instance().logVgSale(good);
}

}

bool MobileBuyController::soldByTheStore(const BuyableProduct& product) const {
    const auto record = _virtualGoods->getBuyableInfoByProductId(product.productId());
    return !record || !record->pricing() || !record->pricing()->price();
}

void MobileBuyController::settleWithoutTheStore(BuyableProduct& product) {
    const auto record = _virtualGoods->getBuyableInfoByProductId(product.productId());
    // A price in another currency, or a missing gem balance, ends the purchase as failed.
    if (record->pricing()->price()->type() == Price::PP_PRICE_NAME && currentPpBalance()) {
        payWithGems(product, *record);
    } else {
        product.buyFailed();
    }
}

void MobileBuyController::payWithGems(BuyableProduct& product, const MobileBuyableItemInfo& record) {
    const Price& price = *record.pricing()->price();
    // Multiplied in 64 bits so that a large amount times a large price cannot overflow: 3 pieces
    // at 40 gems cost 120.
    const std::int64_t cost = std::int64_t{price.amountToBuy()} * price.value();
    const auto good =
        make<GenericVirtualGood>(record.type(), record.pricing(), "", itemIdOf(product), record.bypassInGameCurrency());
    PpModel& balance = *currentPpBalance();
    // A balance equal to the cost is enough. When it falls short, nothing is spent, and the
    // purchase has already failed by the time the shop event goes out.
    if (balance.pp() < cost) {
        product.buyFailed();
        dispatch(TriggerPpShopEvent::EVENT_PP_SHOP, good);
        return;
    }
    {
        // The gems are spent in the one write that keeps what they bought, whoever saves that.
        const CacheSerizalizer::WrittenTogether spendWithWhatItBuys;
        balance.spend(static_cast<int>(cost));
        balance.save();
        product.buyVerified();
    }
    logSale(*good, product.context);
}

void MobileBuyController::confirmBuy(const BuyableProduct& product) {
    bool& forced = settingsContext().FORCE_REMOVE_NON_CONSUMABLE;
    // The forcing flag serves for one confirmation: the next one that passes clears it, whichever
    // condition let it through.
    if (product.consumable() || !System::isAndroid() || backend().isSimulator() || forced) {
        forced = false;
        BuyController::confirmBuy(product);
    }
}

void MobileBuyController::fakeRestorePurchase(const std::string& restoreList) {
    if (backend().isSimulator()) {
        backend().dispatch(StoreEvent::RESTORE_INFO_RECEIVED, restoreList);
    }
}

}
