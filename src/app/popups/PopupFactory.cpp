/*
 * Builds the factory that turns popup requests into message boxes and gives it to the popup
 * manager. Each registration ties a request type and a popup type to a function that makes the box
 * from the request's data. Two hooks let the factory ask about queued special offers and clear the
 * starter pack state without knowing those features.
 */
#include "app/popups/PopupFactory.h"

#include "domain/store/MobileBuyableItemInfo.h"
#include "features/offers/ClassicBaseSpecialOfferMessageBox.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/phone/popups/SmartConfirmMessageBox.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/results/SmartPurchaseAdapters.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/factory/CanvasTamselMessageBoxFactory.h"

namespace quarrow::inline app {

void installPopupFactory(const Ref<EventDispatcher>& dispatcher) {
    TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    // The first factory stays, along with its dispatcher; a later call changes nothing, even with
    // another dispatcher.
    if (manager.factory()) {
        return;
    }
    const auto factory = make<CanvasTamselMessageBoxFactory>(dispatcher);
    factory->registerType<SmartMorePpRequest>(
        TamselMessageBoxTypes::TYPE_BANK, [](const Ref<SmartMorePpRequest>& request) {
            // A null result means no new box, so a second bank request does not stack another one
            // on the first.
            return TamselMessageBoxManager::instance().hasMessageBoxOfType<ClassicMorePpMessageBox>()
                       ? nullptr
                       : make<ClassicMorePpMessageBox>(request->adapter);
        });
    factory->registerType<PurchaseFailure>(TamselMessageBoxTypes::TYPE_PURCHASE_FAILED, [](const auto& failure) {
        return make<ClassicPurchaseFailMessageBox>(failure->good, failure->why, failure->sale);
    });
    factory->registerType<SmartPurchaseSuccessMBAdapter>(
        TamselMessageBoxTypes::TYPE_PURCHASE_SUCCESS, [](const Ref<SmartPurchaseSuccessMBAdapter>& request) {
            const auto success = make<ClassicPurchaseSuccessMessageBox>(request->info(), request->ppTutoValueOverride(),
                                                                        request->vgBought(), request->isNPP());
            // Not a constructor argument, so it has to be copied over before the box is returned.
            success->keepsTheWait = request->keepsTheWait;
            return success;
        });
    factory->registerType<SmartTamselMessageBoxFormater>(
        TamselMessageBoxTypes::TYPE_CONFIRM,
        [](const Ref<SmartTamselMessageBoxFormater>& request) { return make<SmartConfirmMessageBox>(request); });
    // Looked up when the hook is called, so the answer follows the manager's current boxes.
    factory->isSpecialOfferQueued = [] {
        return MessageBoxManager::instance().hasMessageBoxOfType<ClassicBaseSpecialOfferMessageBox>();
    };
    factory->clearDisplayHelpers = {factory, [] {
                                        StarterPackPurchaseHelper::currentStarterItem().reset();
                                        StarterPackPurchaseHelper::currentStarterPack().reset();
                                    }};
    // Set last, so that the manager gets the factory with its types and hooks in place.
    manager.setFactory(factory);
}

}
