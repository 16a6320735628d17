#pragma once

#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/IMessageBox.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class GameModel;
class PpModel;
}

namespace quarrow::inline features {

/// Stands between the shop's popups and the store: the bank, the sale popup and whatever depends on the store's
/// products open only once their details are known. It fetches them under a throbber until a fetch has succeeded,
/// copes with a device that is offline and with a fetch that fails, and announces the next sale.
class MobileRetrieveProductsMediator final : public Object {
public:
    static constexpr std::string_view PROMO_EVENT_NOTIF_ID = "pen_1";
    static constexpr int THROBBER_TIMEOUT_MS = 15'000;
    static constexpr double STARTER_PACK_KNOWN_DELAY_MS = 1000;

    void wire(Wiring& wiring) override;

private:
    void onPostConstruct();
    void registerBalance();

    void displayPpShop(const SmartMorePpAdapter& request);
    void handleProductDependency(const Callback<>& action);
    void displayPromo();
    void fetchInfos();

    /// Sets the action, and runs it once the details are there.
    void serve(const Callback<>& action);
    void retrieveProducts();
    void onProductsRetrieved();
    void onProductsError();
    void onThrobberHidden(const MessageBoxEvent& event);
    void timeout();
    void stopListening();
    /// What ends a request without its popup: the good that waited for the bank is no longer offered.
    void giveUp();

    void openBank();
    void showPromo();
    bool isBankAction();

    Injected<EventDispatcher> _dispatcher;
    Injected<PpModel> _ppModel;
    Injected<GameModel> _gameModel;
    bool _firstLanding = true;
    bool _lastRetrievalFailed = true;
    bool _purchasesRestored = false;
    SmartMorePpAdapter _bankRequest;
    Callback<> _pendingAction;
    double _notifiedPromoStart = -1;
};

}
