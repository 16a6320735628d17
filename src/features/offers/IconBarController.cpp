/*
 * Chooses the offer icons of the map's side bar and takes each offer from the press to its popup
 * and back. The helpers weigh the offers, and createIcons() makes the icons for the layout in use,
 * leaving out those already shown or used. Pressing an icon detaches it and, for the ads, the
 * starter pack and the sale, leads to a popup or the bank. When that has gone, its hidden handler
 * may free the offer and refresh the bar, so that the icon can be made again. onConstructHelpers()
 * has to run before createIcons(), which dereferences _conditions.
 */
#include "features/offers/IconBarController.h"

#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/SideIcon.h"
#include "features/offers/SponsorshipState.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"

namespace quarrow::inline features {
namespace {

// The two offers at 4 belong to different layouts: the ads icon is made only for the tablet bar
// and the sale only for the web bar.
constexpr double NO_ADS_PRIORITY = 4;
constexpr double PROMO_PRIORITY = 4;
constexpr double STARTER_PACK_PRIORITY = 3;
constexpr double VIDEO_OFFER_PRIORITY = 2;

}

void IconBarController::init(const Ref<SessionModel>& sessionModel) {
    BaseIconBarController::init(sessionModel);
}

void IconBarController::onConstructHelpers() {
    // The order matters: OffersCondition computes its weights in its constructor and asks the
    // sponsorship state for one of them.
    _sponsorship = make<SponsorshipState>(sessionModel()->progressController(), sessionModel()->userInfo());
    _conditions = make<OffersCondition>(_sponsorship, sessionModel()->userInfo(), sessionModel()->progressController());
}

int IconBarController::createIcons() {
    return settingsContext().isCanvasLayout() ? createWebIcons() : createTabletIcons();
}

// Returns the number of icons made, here 0 or 1, as the first offer that qualifies ends the
// search. If the ads offer is already shown or used, isDue() fails and the starter pack gets its
// turn.
int IconBarController::createTabletIcons() {
    if (_conditions->hasNoAdsIcon() && isDue(OffersCondition::OFFER_NOADS)) {
        addIcon(OffersCondition::OFFER_NOADS,
                make<SideIcon>(NO_ADS_PRIORITY, "button_sponsorship_pack", _("Get rid of ads"), "icon_cm_noads",
                               Callback<Ref<SideIcon>>(this, &IconBarController::noadsHandler)));
        return 1;
    }
    if (_conditions->StarterPackOrNPP() == OffersCondition::OFFER_START_PACK &&
        isDue(OffersCondition::OFFER_START_PACK)) {
        addIcon(OffersCondition::OFFER_START_PACK, starterPackIcon());
        return 1;
    }
    return 0;
}

// The starter pack and video answers may rest on random draws, so two calls can differ.
// createWebIcons() therefore asks once and works from the kept result.
IconBarController::WebOffers IconBarController::webOffersDue() const {
    return {.promotion = OffersCondition::hasPromoIcon(),
            .starterPack = _conditions->StarterPackOrNPP() == OffersCondition::OFFER_START_PACK,
            .videoOffer = _conditions->getOfferType() == OffersCondition::OFFER_VIDEO};
}

// The offers are tested independently, so the count returned runs from 0 to 3.
int IconBarController::createWebIcons() {
    const WebOffers due = webOffersDue();
    int created = 0;
    if (due.promotion && isDue(OffersCondition::OFFER_ICON_PROMO)) {
        addIcon(OffersCondition::OFFER_ICON_PROMO,
                make<SideIcon>(PROMO_PRIORITY, "button_promo", _("Special deal on Gems!"), "icon_cm_promo",
                               Callback<Ref<SideIcon>>(this, &IconBarController::promoHandler)));
        ++created;
    }
    if (due.starterPack && isDue(OffersCondition::OFFER_START_PACK)) {
        addIcon(OffersCondition::OFFER_START_PACK, starterPackIcon());
        ++created;
    }
    if (due.videoOffer && isDue(OffersCondition::OFFER_VIDEO)) {
        addIcon(OffersCondition::OFFER_VIDEO,
                make<SideIcon>(VIDEO_OFFER_PRIORITY, "button_video_offer", _("get free boosters!"),
                               "icon_cm_video_offer",
                               Callback<Ref<SideIcon>>(this, &IconBarController::videoOfferHandler)));
        sessionModel()->saveIconVideoOfferAvailable();
        ++created;
    }
    return created;
}

Ref<SideIcon> IconBarController::starterPackIcon() {
    return make<SideIcon>(STARTER_PACK_PRIORITY, "button_starter_pack", _("Get your starter pack!"),
                          "icon_cm_starter_pack", Callback<Ref<SideIcon>>(this, &IconBarController::starterHandler));
}

// Runs once or twice for one press. If the store's products are known, the first run goes straight
// on to the popup. If not, it asks for them and returns, and the callback runs it again with a
// null icon, which also keeps it from asking a second time.
void IconBarController::noadsHandler(const Ref<SideIcon>& icon) {
    if (icon) {
        detachButton(icon);
    }
    if (!settingsContext().mobileProductsAvaialble) {
        // Called back once, without an icon, when the details have been fetched or have failed to come.
        if (icon) {
            _dispatcher->bubble(GameEvent::HANDLE_PRODUCT_DEPENDENCY,
                                Callback<>(this, [this] { noadsHandler(nullptr); }));
            return;
        }
        // On the second run, products that are still awaited end the attempt; any other status
        // goes on to the popup even though the products are not available.
        if (RemoveAdsVGHelper::isStatusWaitingProducts()) {
            return;
        }
    }
    MessageBoxManager& popups = MessageBoxManager::instance();
    // Looks both among the popups of the manager and in its sequencer, since a popup queued by an
    // earlier call may not be showing yet. Finding one means no second offer is queued.
    if (popups.hasMessageBoxOfType<ClassicNoAdsOfferMessageBox>() ||
        popups.sequencer()->hasMessageBoxOfType<ClassicNoAdsOfferMessageBox>()) {
        return;
    }
    const auto popup = make<ClassicNoAdsOfferMessageBox>();
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &IconBarController::onNoAdsHidden);
    popup->sequence();
}

void IconBarController::onNoAdsHidden(const MessageBoxEvent& event) {
    const auto popup = event.msgbox.as<ClassicNoAdsOfferMessageBox>();
    // Only a cancelled popup frees the offer. After any other ending it is not freed here.
    if (popup && popup->isCancelled()) {
        freeOffer(OffersCondition::OFFER_NOADS);
        refreshOffers();
    }
}

void IconBarController::starterHandler(const Ref<SideIcon>& icon) {
    detachButton(icon);
    const auto helper =
        make<StarterPackPurchaseHelper>(_dispatcher, sessionModel(), StarterPackPurchaseHelper::CONTEXT_ICON);
    const auto popup = make<ClassicStarterPackLandingMessageBox>(helper);
    // Set before the popup is queued, so that closing it sends no STARTER_PACK_CANCELLED_EVENT.
    // isCancelled() is unaffected and still tells onStarterPackHidden() whether Buy was pressed.
    popup->userTriggered = true;
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &IconBarController::onStarterPackHidden);
    popup->sequence();
}

void IconBarController::onStarterPackHidden(const MessageBoxEvent& event) {
    const auto popup = event.msgbox.as<ClassicStarterPackLandingMessageBox>();
    if (popup && popup->isCancelled()) {
        freeOffer(OffersCondition::OFFER_START_PACK);
        refreshOffers();
    }
}

void IconBarController::promoHandler(const Ref<SideIcon>& icon) {
    detachButton(icon);
    // With the bank already open no callback is attached, so this press does not lead to
    // onPromoBankHidden() and the offer is not freed by it.
    if (MessageBoxManager::instance().hasMessageBoxOfType<ClassicMorePpMessageBox>()) {
        return;
    }
    const int gems = sessionModel()->gameModel()->ppCache()->pp();
    MessageBoxManager::instance().factory()->createAndDisplayMessageBox(
        TamselMessageBoxTypes::TYPE_BANK,
        make<SmartMorePpRequest>(SmartMorePpAdapter{.isGridMode = false, .curPp = gems}),
        {this, &IconBarController::onPromoBankHidden});
}

// Unlike the two handlers above, this frees the offer however the bank was left, whether or not
// gems were bought.
void IconBarController::onPromoBankHidden(const MessageBoxEvent& /*event*/) {
    freeOffer(OffersCondition::OFFER_ICON_PROMO);
    refreshOffers();
}

void IconBarController::videoOfferHandler(const Ref<SideIcon>& icon) {
    detachButton(icon);
}

// The icon-making methods must not run after this, as they use _conditions without a null check.
void IconBarController::dispose() {
    _sponsorship.reset();
    _conditions.reset();
    BaseIconBarController::dispose();
}

}
