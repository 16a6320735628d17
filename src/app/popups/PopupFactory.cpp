#include "app/popups/PopupFactory.h"

#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/factory/CanvasTamselMessageBoxFactory.h"

namespace quarrow::inline app {

void installPopupFactory(const Ref<EventDispatcher>& dispatcher) {
    TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    if (manager.factory()) {
        return;
    }
    const auto factory = make<CanvasTamselMessageBoxFactory>(dispatcher);
    // TODO: TYPE_BANK: ClassicMorePpMessageBox from a SmartMorePpAdapter; nothing while one is in a queue.
    // TODO: TYPE_PURCHASE_FAILED: ClassicPurchaseFailMessageBox from a MobileBuyableItemInfo.
    // TODO: TYPE_PURCHASE_SUCCESS: ClassicPurchaseSuccessMessageBox from a SmartPurchaseSuccessMBAdapter.
    // TODO: isSpecialOfferQueued asks the manager for a ClassicBaseSpecialOfferMessageBox.
    // TODO: clearDisplayHelpers clears StarterPackPurchaseHelper's currentStarterItem and currentStarterPack.
    manager.setFactory(factory);
}

}
