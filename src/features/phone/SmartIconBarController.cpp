/*
 * Fills the selector's corner with at most one offer icon and turns a tap on it into a popup.
 * createIcons tries the removal of the ads first and the starter pack after it. The tapped icon's
 * handler takes the icon off and hands a popup to the sequencer, for the ads perhaps after a wait
 * for the store's products. When that popup is hidden, onOfferHidden frees the starter pack and
 * refreshes the offers if nothing was bought.
 */
#include "features/phone/SmartIconBarController.h"

#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/phone/SmartSideIcon.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Log.h"

namespace quarrow::inline features {

SmartIconBarController::SmartIconBarController(const Ref<Sprite>& root, const Ref<EventDispatcher>& dispatcher,
                                               const Ref<ProgressController>& progress, double yOffset)
    : BaseIconBarController(root, dispatcher, yOffset), _pc(progress) {}

void SmartIconBarController::init(const Ref<SessionModel>& sessionModel) {
    // The helper needs the session model, so it is made here and not in the constructor. Without
    // it createIcons shows a discount of 0.
    BaseIconBarController::init(sessionModel);
    // It only reads the discount, so the display counter is left as it is.
    _spPurchaseHelper =
        make<StarterPackPurchaseHelper>(_dispatcher, sessionModel, StarterPackPurchaseHelper::CONTEXT_ICON, false);
}

bool SmartIconBarController::starterPackAvailable() const {
    // The progress is held weakly: the local reference keeps it alive through the call. Progress
    // that has gone, or that has no game model, counts as no starter pack.
    const Ref<ProgressController> progress = _pc;
    const Ref<GameModel> gameModel = progress ? progress->igameModel() : nullptr;
    return gameModel && StarterPackPurchaseHelper::isStarterPackAvailable(nullptr, *gameModel, progress->season(),
                                                                          &progress->bonusbox());
}

int SmartIconBarController::createIcons() {
    // The corner holds one icon: a second one, stacked below it, stood half off the bottom edge. The next comes when
    // the first has gone and its popup was closed.
    if (!settingsContext().isSmartLayout || !icons().empty()) {
        return 0;
    }
    constexpr int NO_ADS = OffersCondition::OFFER_NOADS;
    constexpr int STARTER_PACK = OffersCondition::OFFER_START_PACK;
    // The result is the number of icons added, 0 or 1. This branch returns before the starter pack
    // is looked at, so the removal of the ads wins when both are on offer.
    if (_conditions->hasNoAdsIcon() && !isShown(NO_ADS) && !isUsed(NO_ADS)) {
        addIcon(NO_ADS, make<SmartSideIcon>(NO_ADS_PRIORITY, "icon_cm_noads", -1,
                                            Callback<Ref<SideIcon>>(this, &SmartIconBarController::noadsHandler),
                                            Point{}, false));
        return 1;
    }
    if (starterPackAvailable() && _conditions->StarterPackOrNPP() == STARTER_PACK && !isShown(STARTER_PACK) &&
        !isUsed(STARTER_PACK)) {
        const int percent = _spPurchaseHelper ? _spPurchaseHelper->percentOff() : 0;
        addIcon(STARTER_PACK,
                make<SmartSideIcon>(STARTER_PACK_PRIORITY, "icon_promo_generic", percent,
                                    Callback<Ref<SideIcon>>(this, &SmartIconBarController::starterHandler)));
        return 1;
    }
    return 0;
}

void SmartIconBarController::noadsHandler(const Ref<SideIcon>& icon) {
    if (icon) {
        detachButton(icon);
    }
    // A tap without products sends the request and returns; the callback enters again with a null
    // icon. If the products have come, this block is skipped; if they are still awaited, nothing
    // opens; if the request has failed, the popup opens all the same.
    if (!settingsContext().mobileProductsAvaialble) {
        // Called back once, without an icon, when the details have come or have failed to: it never asks twice.
        if (icon) {
            Log::debug("no ads offer - retrieve products request");
            _dispatcher->bubble(GameEvent::HANDLE_PRODUCT_DEPENDENCY,
                                Callback<>(this, [this] { noadsHandler(nullptr); }));
            return;
        }
        if (RemoveAdsVGHelper::isStatusWaitingProducts()) {
            return;
        }
    }
    Log::debug("no ads offer");
    MessageBoxManager& popups = MessageBoxManager::instance();
    // The products may arrive long after the tap, so the popup may already show or wait in the
    // sequencer; a second one is not queued.
    if (popups.hasMessageBoxOfType<ClassicNoAdsOfferMessageBox>() ||
        popups.sequencer()->hasMessageBoxOfType<ClassicNoAdsOfferMessageBox>()) {
        return;
    }
    const auto popup = make<ClassicNoAdsOfferMessageBox>();
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &SmartIconBarController::onOfferHidden);
    popup->sequence();
}

void SmartIconBarController::starterHandler(const Ref<SideIcon>& icon) {
    detachButton(icon);
    Log::debug("Smart starter pack offer");
    // The popup gets a helper of its own, made without the `false` with which init leaves the
    // display counter alone.
    const auto helper =
        make<StarterPackPurchaseHelper>(_dispatcher, sessionModel(), StarterPackPurchaseHelper::CONTEXT_ICON);
    const auto popup = make<ClassicStarterPackLandingMessageBox>(helper);
    popup->userTriggered = true;
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &SmartIconBarController::onOfferHidden);
    popup->sequence();
}

void SmartIconBarController::onOfferHidden(const MessageBoxEvent& event) {
    // Whichever popup was closed unbought, the starter pack may come back to the corner; the removal of the ads does
    // not.
    const auto noAds = event.msgbox.as<ClassicNoAdsOfferMessageBox>();
    // One of the two casts is null for either popup, so only the matching half of the test below
    // counts.
    const auto starterPack = event.msgbox.as<ClassicStarterPackLandingMessageBox>();
    if ((noAds && noAds->isCancelled()) || (starterPack && starterPack->isCancelled())) {
        // Freed before the refresh, so that the refresh already finds the offer free.
        freeOffer(OffersCondition::OFFER_START_PACK);
        refreshOffers();
    }
}

void SmartIconBarController::dispose() {
    _spPurchaseHelper.reset();
    // createIcons reads the conditions without a test, so it must not run after this.
    _conditions.reset();
    BaseIconBarController::dispose();
}

}
