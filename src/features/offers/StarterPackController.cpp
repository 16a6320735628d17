/*
 * Watches for removed popups and settles the starter pack popup once a purchase result has been
 * dismissed. The subscription is made after injection, because onPopupRemoved() needs the
 * dispatcher. A failure makes the starter pack popup opaque again so that the player can retry; a
 * success ends the offer and closes it.
 */
#include "features/offers/StarterPackController.h"

#include "domain/persistence/TamselDataStore.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PurchaseResultPopups.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

void StarterPackController::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.postConstruct(&StarterPackController::watchPopups);
}

void StarterPackController::watchPopups() {
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_REMOVED, this,
                                     &StarterPackController::onPopupRemoved);
}

void StarterPackController::onPopupRemoved(const MessageBoxManagerEvent& event) {
    if (!event.msgbox) {
        return;
    }
    const auto starterPack = MessageBoxManager::instance().getMessageBoxOfType<ClassicStarterPackLandingMessageBox>();
    if (!starterPack) {
        return;
    }
    if (PurchaseResultPopups::isFailure(*event.msgbox)) {
        starterPack->setAlpha(1);
    } else if (PurchaseResultPopups::isSuccess(*event.msgbox)) {
        // The flag is cleared before the refresh goes out, so that a listener reading it finds the
        // offer already gone.
        TamselDataStore::instance().setStarterPackAvailable(false);
        _dispatcher->dispatch(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
        starterPack->hide();
    }
}

}
