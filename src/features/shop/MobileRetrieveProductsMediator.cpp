/*
 * Makes sure that the store's products have been asked for before something that needs them is
 * shown. The bank, the promo and the product dependencies go through serve, which stores the
 * action and either runs it at once or retrieves the products first. The store answers by events:
 * a retrieved list runs the stored action, while an error runs it only if the tutorial has started
 * or some pack is already known. There is room for one pending action, so a newer request takes
 * the place of an older one. A throbber covers the wait, and its timeout is passed on to
 * BuyController.
 */
#include "features/shop/MobileRetrieveProductsMediator.h"

#include "features/offers/ClassicPromoMessageBox.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/persistence/Cache.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/PromoDisplayHelper.h"
#include "domain/tutorial/TutorialState.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "lumo/time/Time.h"
#include "platform/core/MainLoop.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/popups/system/ClassicErrorMessageBox.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

/// A sale is not announced in its last quarter of an hour.
constexpr double LAST_SHOWN_SECONDS = 900;
constexpr double MS_PER_SECOND = 1000;

IBuyableModule& catalogue() {
    return *StaticData::instance().buyableModule();
}

bool starterPackKnown() {
    // No starter pack at all counts as not known.
    const auto good = StarterPackPurchaseHelper::StarterPackRegular();
    return good && good->buyableProduct()->infoReceived();
}

bool someGemPackKnown() {
    // One pack with its info received is enough; an empty list gives false.
    return std::ranges::any_of(catalogue().getBuyableInfos(VirtualGoodTypes::PP_OFFER),
                               [](const auto& good) { return good->buyableProduct()->infoReceived(); });
}

void requestPopup(std::string_view type, const Ref<Object>& request, const MessageBoxCleanup& cleanup = {}) {
    TamselMessageBoxManager::instance().factory()->createAndDisplayMessageBox(type, request, cleanup);
}

}

void MobileRetrieveProductsMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_ppModel, "ppModel");
    wiring.inject(_gameModel, "gameModel");
    wiring.handle(GameEvent::DISPLAY_PP_SHOP, &MobileRetrieveProductsMediator::displayPpShop);
    wiring.handle(GameEvent::HANDLE_PRODUCT_DEPENDENCY, &MobileRetrieveProductsMediator::handleProductDependency);
    wiring.handle(GameEvent::DISPLAY_PROMO_MB, &MobileRetrieveProductsMediator::displayPromo);
    wiring.handle(GameEvent::PRODUCTS_FETCH_INFOS, &MobileRetrieveProductsMediator::fetchInfos);
    wiring.handle(GameEvent::PRODUCTS_PURCHASE_RESTORED, [this] { _purchasesRestored = true; });
    wiring.handle(GameEvent::LEAVE_SCREEN, [this] { _purchasesRestored = true; });
    wiring.postConstruct(&MobileRetrieveProductsMediator::onPostConstruct);
}

void MobileRetrieveProductsMediator::onPostConstruct() {
    // _ppModel is injected, so the model can be registered only after construction.
    registerBalance();
}

void MobileRetrieveProductsMediator::registerBalance() {
    Cache::instance().registerModel(_ppModel.get());
}

void MobileRetrieveProductsMediator::displayPpShop(const SmartMorePpAdapter& request) {
    // Kept in a field because openBank takes no argument and may run only after the store has
    // answered.
    _bankRequest = request;
    serve({this, &MobileRetrieveProductsMediator::openBank});
}

void MobileRetrieveProductsMediator::handleProductDependency(const Callback<>& action) {
    serve(action);
}

void MobileRetrieveProductsMediator::displayPromo() {
    const double next = hasNextMobilePromoAvailable();
    // -1 means that no promo is coming. The start last notified is remembered, so repeated calls
    // do not schedule the same promo again.
    if (next != -1 && next != _notifiedPromoStart) {
        _notifiedPromoStart = next;
        std::string title;
        if (const auto promo = PromoDisplayHelper::getPromoDisplayInfoFromTs(next)) {
            if (const auto& display = promo->displayData) {
                title = display->title;
            }
        }
        // The start is in seconds and the notification wants milliseconds: 1200 becomes 1200000.
        // Missing display data costs the title, not the notification.
        MobileLocalNotificationManager::instance().notifyUser(
            std::string(PROMO_EVENT_NOTIF_ID), MobileLocalNotificationManager::toNotif(next * MS_PER_SECOND, title));
    }
    if (hasMobilePromoToDisplay()) {
        serve({this, &MobileRetrieveProductsMediator::showPromo});
    }
}

void MobileRetrieveProductsMediator::fetchInfos() {
    // Until the flag is set, a request to fetch is dropped, not kept for later.
    if (_purchasesRestored) {
        catalogue().getProductsFromStore();
    }
}

void MobileRetrieveProductsMediator::serve(const Callback<>& action) {
    _pendingAction = action;
    // Cleared as it is read, so only the first request takes this branch; later ones retrieve
    // again only after a failure.
    if (std::exchange(_firstLanding, false)) {
        // The first model to take a reward keeps it, so this changes nothing.
        registerBalance();
        retrieveProducts();
    } else if (_lastRetrievalFailed) {
        retrieveProducts();
    } else {
        _pendingAction();
    }
}

void MobileRetrieveProductsMediator::retrieveProducts() {
    // Offline, no request is sent. A promo or a dependency ends with the timeout, while the bank
    // still opens if the tutorial has started, and otherwise shows the connection error and drops
    // its item.
    if (!NetworkInfoProxy::networkInfo().isConnected()) {
        timeout();
        if (isBankAction()) {
            if (TutorialState::ppTutoStarted()) {
                openBank();
            } else {
                if (const Ref<ISettingsView> layout = settingsView()) {
                    layout->displayConnectionError();
                }
                giveUp();
            }
        }
        return;
    }
    // Removes listeners left from an earlier retrieval, so one answer is not handled twice. The
    // new ones and the throbber are in place before the store is asked, in case it answers at
    // once.
    stopListening();
    catalogue().events().on(IBuyableModule::PRODUCTS_RETRIEVED, this,
                            &MobileRetrieveProductsMediator::onProductsRetrieved);
    catalogue().events().on(IBuyableModule::PRODUCTS_ERROR, this, &MobileRetrieveProductsMediator::onProductsError);
    requestPopup(TamselMessageBoxTypes::TYPE_THROBBER, make<PleaseWaitAdapter>(THROBBER_TIMEOUT_MS),
                 {this, &MobileRetrieveProductsMediator::onThrobberHidden});
    if (starterPackKnown()) {
        MainLoop::instance().after(STARTER_PACK_KNOWN_DELAY_MS, {this, [] { catalogue().getProductsFromStore(); }});
    } else {
        catalogue().getProductsFromStore();
    }
}

void MobileRetrieveProductsMediator::onProductsRetrieved() {
    _lastRetrievalFailed = false;
    // Set before the pending action runs, so that the action already finds the products marked as
    // available.
    settingsContext().mobileProductsAvaialble = true;
    stopListening();
    // A second request during the wait can run straight from serve. If it opened the bank, the
    // pending action is empty by the time the answer comes.
    if (_pendingAction) {
        _pendingAction();
    }
    TamselMessageBoxManager::instance().hideAllThrobbers();
}

void MobileRetrieveProductsMediator::onProductsError() {
    stopListening();
    // A failed answer does not stop the action if the tutorial has started or an earlier answer
    // left info for at least one pack.
    if (TutorialState::ppTutoStarted() || someGemPackKnown()) {
        if (_pendingAction) {
            _pendingAction();
        }
        return;
    }
    make<ClassicErrorMessageBox>()->DisplayError(
        BaseError("", {.userMessage = _("Please check your internet connection and try again."),
                       .showDPanel = true,
                       .showReloadButton = false,
                       .doLog = false}));
    TamselMessageBoxManager::instance().hideAllThrobbers();
    giveUp();
}

void MobileRetrieveProductsMediator::onThrobberHidden(const MessageBoxEvent& event) {
    // The throbber is also hidden when the answer arrives, so only one that ran out of time counts
    // as a timeout.
    if (const auto throbber = event.msgbox.as<ClassicPleaseWaitMessageBox>(); throbber && throbber->hasTimeouted()) {
        timeout();
    }
}

void MobileRetrieveProductsMediator::timeout() {
    BuyController::instance().triggerTimeout();
}

void MobileRetrieveProductsMediator::stopListening() {
    catalogue().events().off(IBuyableModule::PRODUCTS_RETRIEVED, this);
    catalogue().events().off(IBuyableModule::PRODUCTS_ERROR, this);
}

void MobileRetrieveProductsMediator::giveUp() {
    // The item on offer is dropped for the bank alone; other actions leave it as it is.
    if (isBankAction()) {
        BuyMediator::itemOffer().item.reset();
    }
}

bool MobileRetrieveProductsMediator::isBankAction() {
    // Compares the target and the method, so displayPpShop has to pass openBank in this same form;
    // a lambda that calls it would not be recognised.
    return _pendingAction == Callback<>(this, &MobileRetrieveProductsMediator::openBank);
}

void MobileRetrieveProductsMediator::openBank() {
    // Emptied before the popup is requested, so a later answer from the store does not open the
    // bank again.
    _pendingAction = {};
    requestPopup(TamselMessageBoxTypes::TYPE_BANK,
                 make<SmartMorePpRequest>(SmartMorePpAdapter{.isGridMode = _bankRequest.isGridMode,
                                                             .curPp = _ppModel->pp(),
                                                             .requiredPp = _bankRequest.requiredPp}));
}

void MobileRetrieveProductsMediator::showPromo() {
    const Ref<PromoData> promo = PromoDisplayHelper::getCurrentPromoDisplayInfo();
    SettingsContext& settings = settingsContext();
    // The id of the last promo handled is kept in the settings, so the same promo is not announced
    // twice in a row.
    if (!promo || promo->id == settings.currentMobilePromoId) {
        return;
    }
    const auto& display = promo->displayData;
    // Leaves before the id is stored, so this promo can still be announced by a later call, once
    // the tutorial is done.
    if (!display || !TutorialState::ppTutoDone()) {
        return;
    }
    settings.currentMobilePromoId = promo->id;
    catalogue().refreshModulePromo();
    // The id is stored and the catalogue refreshed even when the announcement is skipped. With an
    // expiry at 10000, the box still shows at 9099, but no longer at 9100.
    if (promo->expirationDate - LAST_SHOWN_SECONDS > Time::universal()) {
        make<ClassicPromoMessageBox>(*display, promo->expirationDate, _gameModel)->sequence();
    }
}

}
