/*
 * Presents the starter pack, starts its purchase and reports a refusal. construct() makes the
 * formater, which takes its texts and picture from the purchase helper, and hands the helper a
 * callback that closes the popup. A press on the buy button clears _isCancelled and leaves the
 * popup open while the helper runs the purchase. Every close that comes through hide() then uses
 * that flag and userTriggered to decide whether a cancellation is announced.
 */
#include "features/offers/ClassicStarterPackLandingMessageBox.h"

#include "domain/store/MobileBuyableItemInfo.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"

namespace quarrow::inline features {

StarterPackFormater::StarterPackFormater(const Ref<StarterPackPurchaseHelper>& helper)
    : PictoLoaderFormater(Picto{.path = "generic_mb/" + std::string(helper->isOriginal() ? EXT_FNAME : EXT_FNAME_GEN),
                                .width = PICTURE_WIDTH,
                                .height = PICTURE_HEIGHT,
                                .customImagePath = TamselConfig::instance().localizedImagesURL()},
                          PopupContent{.closeOnButtonTrigger = false}),
      _helper(helper) {}

std::string StarterPackFormater::title() const {
    return _("Get your starter pack!");
}

std::string StarterPackFormater::contentOf(const Ref<StarterPackPurchaseHelper>& helper) {
    std::string gems = StarterPackPurchaseHelper::packToGemString(helper->pack());
    // Without a pack the count is 0 and the gems text is returned alone. With a gems text of "100
    // Gems" and 5 boosters the result starts "100 Gems + 5 FREE Boosters"; the no-break space
    // keeps the number beside FREE.
    const int boosters = helper->pack() ? StarterPackPurchaseHelper::packToBoosterCount(helper->pack()) : 0;
    if (boosters <= 0) {
        return gems;
    }
    return Z_("%1 + %2\u00A0FREE Boosters (%3)", gems, boosters,
              StarterPackPurchaseHelper::packToBoosterString(helper->pack()));
}

std::string StarterPackFormater::description() const {
    return Z_("This special pack contains: %1.", contentOf(_helper));
}

std::string StarterPackFormater::priceStr() const {
    const Ref<MobileBuyableItemInfo> good = StarterPackPurchaseHelper::StarterPackRegular();
    return good ? good->pricingLabel() : "";
}

ClassicStarterPackLandingMessageBox::ClassicStarterPackLandingMessageBox(const Ref<StarterPackPurchaseHelper>& helper)
    : _purchaseHelper(helper) {
    _priority = MessageBoxSequencer::MP_SPECIAL_OFFER;
}

void ClassicStarterPackLandingMessageBox::construct() {
    // The formater has to be set before the buttons are built, since onPreBuildButtons() reads the
    // price from it.
    const auto formater = make<StarterPackFormater>(_purchaseHelper);
    formater->closeButtonCallback = {this, &ClassicStarterPackLandingMessageBox::onCloseOffer};
    _formater = formater;
    _purchaseHelper->closeStarterPackMb = {this, &ClassicStarterPackLandingMessageBox::onCloseOffer};
    ClassicInfoMessageBox::construct();
}

void ClassicStarterPackLandingMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

void ClassicStarterPackLandingMessageBox::onPreBuildButtons() {
    const std::string price = _formater.as<StarterPackFormater>()->priceStr();
    _buyButton = make<ClassicCurrencyButton>(_("Buy for"), nullptr, Mb::S_LARGEST, Mb::A_BG_AND_TEXT, price, true);
    _buttonsGroup->addChild(_buyButton);
    _buttonsHelper->registerButton(_buyButton, {this, &ClassicStarterPackLandingMessageBox::onBuy});
}

void ClassicStarterPackLandingMessageBox::onBuy() {
    // Cleared before the purchase starts, so a close that the helper asks for during it is not
    // announced as a refusal. Nothing in this class sets it back.
    _isCancelled = false;
    _purchaseHelper->triggerPurchase();
}

void ClassicStarterPackLandingMessageBox::onCloseOffer() {
    hide();
}

bool ClassicStarterPackLandingMessageBox::hide() {
    // A second call while the popup is going stops here, so the cancellation event is not sent
    // twice for one closing.
    if (hidden() || hiding()) {
        return false;
    }
    if (_isCancelled && !userTriggered && _dispatcher) {
        _dispatcher->dispatch(GameEvent::STARTER_PACK_CANCELLED_EVENT);
    }
    return ClassicInfoMessageBox::hide();
}

}
