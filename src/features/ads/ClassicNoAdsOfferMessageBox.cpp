/*
 * Builds a popup with a button that starts the purchase and closes it. The picture and text are
 * fixed at construction, the price when the buttons are built.
 */
#include "features/ads/ClassicNoAdsOfferMessageBox.h"

#include "domain/store/MobileBuyableItemInfo.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_WIDTH = 510;
constexpr int PICTURE_HEIGHT = 250;

std::string picturePath() {
    return settingsContext().isSmartLayout ? "smart/mb_noads_smart" : "generic_mb/mb_noads";
}

}

// The button does not close the popup by itself, as onBuy calls hide().
ClassicNoAdsOfferMessageBox::ClassicNoAdsOfferMessageBox()
    : ClassicInfoMessageBox(
          make<PictoLoaderFormater>(Picto{.path = picturePath(), .width = PICTURE_WIDTH, .height = PICTURE_HEIGHT},
                                    PopupContent{.description = _("Get rid of ads"), .closeOnButtonTrigger = false})) {
    _priority = MessageBoxSequencer::MP_SPECIAL_OFFER;
}

void ClassicNoAdsOfferMessageBox::onPreBuildButtons() {
    // The product may be unknown; the button then shows an empty price and still starts the
    // purchase flow.
    const Ref<MobileBuyableItemInfo> good = RemoveAdsVGHelper::noAdsItemInfo();
    _buyButton = make<ClassicCurrencyButton>(_("Buy for"), nullptr, Mb::S_LARGEST, Mb::A_BG_AND_TEXT,
                                             good ? good->pricingLabel() : "", true);
    _buttonsGroup->addChild(_buyButton);
    _buttonsHelper->registerButton(_buyButton, {this, &ClassicNoAdsOfferMessageBox::onBuy});
}

void ClassicNoAdsOfferMessageBox::onBuy() {
    // Set before hide(), so that whoever reads isCancelled() as the popup closes sees a purchase.
    _isCancelled = false;
    RemoveAdsVGHelper::doBuyRemoveAdsVG();
    hide();
}

}
