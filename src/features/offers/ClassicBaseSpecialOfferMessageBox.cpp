/*
 * Runs a special offer's popup as a front for the offer object, which supplies the product, the
 * purchase button and the handling of buying and declining. Closing either declines at once or
 * makes the popup transparent behind a confirmation, whose two buttons lead to onDecline() and
 * onBuy(). While it listens, the popup also follows the product's purchase events and the removal
 * of popups; each handler that ends the popup does so through hide(), which ends that listening.
 */
#include "features/offers/ClassicBaseSpecialOfferMessageBox.h"

#include "domain/store/BuyableProduct.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "features/offers/PurchaseResultPopups.h"
#include "features/offers/SpecialOfferInterfaces.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Error.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/text/TextField.h"
#include "ui/popups/formaters/ConfirmContentFormater.h"
#include "ui/popups/formaters/MobileContentFormater.h"

namespace quarrow::inline features {

// Without data the texts are empty and the picture path is just the folder. Buttons are set not to
// close the popup on their own, so onBuy() calls hide() itself.
PeriodicOfferFormater::PeriodicOfferFormater(const Ref<OnceChanceOfferDataModel>& data)
    : PictoLoaderFormater(Picto{.path = "generic_mb/" + (data ? data->image() : std::string()),
                                .width = PICTURE_WIDTH,
                                .height = PICTURE_HEIGHT,
                                .customImagePath = TamselConfig::instance().localizedImagesURL()},
                          PopupContent{.closeOnButtonTrigger = false}),
      _data(data) {}

std::string PeriodicOfferFormater::title() const {
    return _data ? _data->title() : "";
}

std::string PeriodicOfferFormater::description() const {
    return _data ? _data->description() : "";
}

void ClassicSpecialOfferConfirmMessageBox::updateDescription(const Ref<TextField>& field, const std::string& text) {
    field->setHtmlText(text);
    MobileContentFormater::formatDescription(field);
}

ClassicBaseSpecialOfferMessageBox::ClassicBaseSpecialOfferMessageBox(const Ref<Object>& offer,
                                                                     const Ref<BaseContentFormater>& formater)
    : ClassicInfoMessageBox(formater), _offer(offer) {
    // Checked once here, so that the reference cast in offer() cannot fail later; a null offer is
    // refused too.
    if (!dynamic_cast<ISpecialOfferUI*>(offer.get())) {
        throw Error("A special offer popup needs an ISpecialOfferUI");
    }
    _priority = MessageBoxSequencer::MP_SPECIAL_OFFER;
}

ISpecialOfferUI& ClassicBaseSpecialOfferMessageBox::offer() const {
    return dynamic_cast<ISpecialOfferUI&>(*_offer);
}

void ClassicBaseSpecialOfferMessageBox::construct() {
    _formater->closeButtonCallback = {this, &ClassicBaseSpecialOfferMessageBox::onCloseOffer};
    ClassicInfoMessageBox::construct();
    // Only the offer's own purchase concerns the popup, not whatever else the store delivers meanwhile.
    if (const Ref<BuyableProduct> product = offer().offerProduct()) {
        product->on(BuyableProduct::BUY_SUCCESSFUL, this, &ClassicBaseSpecialOfferMessageBox::onOfferBought);
        product->on(BuyableProduct::BUY_FAILED, this, &ClassicBaseSpecialOfferMessageBox::onOfferFailed);
    }
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_REMOVED, this,
                                     &ClassicBaseSpecialOfferMessageBox::onPostBuyProcessMBRemoved);
}

void ClassicBaseSpecialOfferMessageBox::onPreBuildButtons() {
    // The offer may supply no button, in which case none is added or registered.
    if (const Ref<ClassicMbButton> button = offer().purchaseButtonInstance()) {
        _buttonsGroup->addChild(button);
        _buttonsHelper->registerButton(button, {this, &ClassicBaseSpecialOfferMessageBox::onBuy});
    }
}

void ClassicBaseSpecialOfferMessageBox::onCloseOffer() {
    if (!offer().requiresConfirmMB()) {
        offer().processDecline();
        hide();
        return;
    }
    // Made transparent rather than hidden: hide() would stop the listening and end the popup while
    // the player can still accept.
    setAlpha(0);
    const auto texts = make<ConfirmContentFormater>(offer().confirmMBTitle(), _("Accept Offer"), _("Decline Offer"));
    _confirmMb = make<ClassicSpecialOfferConfirmMessageBox>(texts);
    _confirmMb->addButton(_("Decline Offer"), {this, &ClassicBaseSpecialOfferMessageBox::onDecline},
                          ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_RED});
    _confirmMb->addButton(_("Accept Offer"), {this, &ClassicBaseSpecialOfferMessageBox::onBuy},
                          ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_GREEN});
    _confirmMb->display(MBQDefinitions::MBQ_SECONDARY_MB);
}

void ClassicBaseSpecialOfferMessageBox::hideConfirmation() {
    // The field is emptied before hide() runs, so a repeated call finds nothing to hide.
    if (const Ref<ClassicInfoMessageBox> confirmation = std::exchange(_confirmMb, nullptr)) {
        confirmation->hide();
    }
}

void ClassicBaseSpecialOfferMessageBox::onDecline() {
    hideConfirmation();
    _opaqueBgTweenTime = DECLINE_FADE_S;
    offer().processDecline();
    hide();
}

void ClassicBaseSpecialOfferMessageBox::onBuy() {
    hideConfirmation();
    setAlpha(0);
    // Starts as true and is cleared only here, so closing or declining leaves the popup counted as
    // cancelled.
    _isCancelled = false;
    offer().processSuccess();
    // Hiding first removes the product listeners, so the result of a purchase that processBuy()
    // starts does not come back to this popup.
    hide();
    offer().processBuy();
}

void ClassicBaseSpecialOfferMessageBox::onOfferBought() {
    if (offer().requiresConfirmMB()) {
        offer().processSuccess();
        hide();
    }
}

void ClassicBaseSpecialOfferMessageBox::onOfferFailed() {
    _offerFailed = true;
}

void ClassicBaseSpecialOfferMessageBox::onPostBuyProcessMBRemoved(const MessageBoxManagerEvent& event) {
    // While the popup still listens, it reappears only if the purchase has failed and the box just
    // removed is a failure message; other boxes closing leave its alpha alone. Clearing the flag
    // lets one failure restore it once.
    if (offer().requiresConfirmMB() && _offerFailed && event.msgbox && PurchaseResultPopups::isFailure(*event.msgbox)) {
        _offerFailed = false;
        setAlpha(1);
    }
}

void ClassicBaseSpecialOfferMessageBox::stopListening() {
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_REMOVED, this);
    // The product is asked for again, so the offer must still return the one construct()
    // subscribed to, or these listeners stay on the earlier product.
    if (const Ref<BuyableProduct> product = offer().offerProduct()) {
        product->offAll(this);
    }
}

bool ClassicBaseSpecialOfferMessageBox::hide() {
    stopListening();
    return ClassicInfoMessageBox::hide();
}

}
