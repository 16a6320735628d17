/*
 * Runs an offer that comes in numbered periods and can be answered once in each. The shared offer
 * model names the current pack and period, from which pack() and product() find what is sold.
 * isAvailable() compares the period with the last one answered in the data store, createMB()
 * builds the popup and notes where it was opened, and processBuy() sends the purchase request.
 * Success and refusal both end in recordAnswer(), which closes the offer until a higher period
 * number comes.
 */
#include "features/offers/PeriodicOfferHelper.h"

#include "domain/economy/ProductId.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/offers/ClassicBaseSpecialOfferMessageBox.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/Translate.h"
#include "platform/device/Lifecycle.h"
#include "ui/popups/buttons/SmartCurrencyButton.h"

namespace quarrow::inline features {
namespace {

/// The confirmation is shown as HTML.
std::string escapeHtml(const std::string& text) {
    std::string escaped;
    // One pass over the input, so the ampersands of the entities just written are not escaped
    // again: "A<B & C" becomes "A&lt;B &amp; C".
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

}

PeriodicOfferHelper::PeriodicOfferHelper(const Ref<EventDispatcher>& dispatcher, const Ref<SessionModel>& sessionModel)
    : BaseSpecialOfferHelper(PRIORITY_PERIODIC_OFFER, dispatcher), _sessionModel(sessionModel) {}

void PeriodicOfferHelper::construct() {
    BaseSpecialOfferHelper::construct();
    // The answer is dropped; the call is made for its side effects, which are setting up the
    // mobile offer and asking the store for missing product details when the app becomes active
    // again.
    Lifecycle::instance().on(Lifecycle::ACTIVATE, this, [this] { isAvailable(); });
}

void PeriodicOfferHelper::dispose() {
    // The listener captures this, so it has to be removed before the helper goes.
    Lifecycle::instance().off(Lifecycle::ACTIVATE, this);
    BaseSpecialOfferHelper::dispose();
}

OnceChanceOfferDataModel& PeriodicOfferHelper::model() {
    return *StaticData::instance().onceChanceOfferData();
}

Ref<BoPack> PeriodicOfferHelper::pack() {
    const int id = model().packId();
    // A negative id stands for no current offer and gives null, which the callers test for.
    return id < 0 ? nullptr : StaticData::instance().packs().getPackById(id);
}

Ref<MobileBuyableItemInfo> PeriodicOfferHelper::product() {
    const Ref<BoPack> offerPack = pack();
    const auto& module = StaticData::instance().buyableModule();
    if (!offerPack || !module) {
        return nullptr;
    }
    // The web edition sells each pack under the pack type's own product ids, the phone under products of its own.
    if (TamselConfig::instance().isCanvas()) {
        return module->getBuyableInfoByProductId(createProductId(VirtualGoodTypes::P_PACK, offerPack->id()));
    }
    const std::string_view prefix = settingsContext().isSmartLayout ? PHONE_PRODUCT_PREFIX : PRODUCT_PREFIX;
    // The pack id is appended to the prefix, so pack 12 is looked up as the layout's prefix
    // followed by 12.
    return module->getBuyableInfoByProductId(std::string(prefix) + std::to_string(offerPack->id()));
}

bool PeriodicOfferHelper::isAvailable(int /*context*/) {
    if (!TutorialState::ppTutoDone()) {
        return false;
    }
    if (TamselConfig::instance().isMobile()) {
        // Comes before product(), which reads the pack id from the model that this call sets up.
        model().initMobileOffer();
    }
    const Ref<MobileBuyableItemInfo> good = product();
    if (!good) {
        return false;
    }
    // The stored number is the last period answered. With 7 stored, period 7 is refused and period
    // 8 is open. Locked boosters also hold the offer back.
    const bool available = model().packId() != -1 && TamselDataStore::instance().periodicOfferId() < model().poId() &&
                           TutorialState::ppTutoDone() && _sessionModel->numLockedBoosters() == 0;
    // Without the store's details there is no offer yet: they are requested and the answer is no
    // for now, so the caller has to ask again later.
    if (available && !good->buyableProduct()->infoReceived()) {
        StaticData::instance().buyableModule()->getProductsFromStore();
        return false;
    }
    return available;
}

Ref<ClassicInfoMessageBox> PeriodicOfferHelper::createMB(int context) {
    // Kept for processBuy(), which puts it into the purchase context; the popup therefore has to
    // be created here before a purchase is made.
    _purchaseContext = context;
    return make<ClassicBaseSpecialOfferMessageBox>(
        Ref<PeriodicOfferHelper>(this), make<PeriodicOfferFormater>(StaticData::instance().onceChanceOfferData()));
}

std::string PeriodicOfferHelper::confirmMBTitle() const {
    const Ref<BoPack> offerPack = pack();
    const std::string gems = StarterPackPurchaseHelper::packToGemString(offerPack);
    const int boosters = offerPack ? StarterPackPurchaseHelper::packToBoosterCount(offerPack) : 0;
    const std::string content = boosters > 0 ? Z_("%1 + %2\u00A0Free Boosters", gems, boosters) : gems;
    const Ref<MobileBuyableItemInfo> good = product();
    // Only the inserted values are escaped, not the translated sentence. A missing product leaves
    // the price empty.
    return Z_("Are you sure? Please note this is your very last chance to take advantage of this Classic Offer: %1 for "
              "only %2",
              escapeHtml(content), escapeHtml(good ? good->pricingLabel() : ""));
}

Ref<ClassicMbButton> PeriodicOfferHelper::purchaseButtonInstance() {
    // The same button is handed out until it is disposed. The price is read only when a button is
    // made, so a kept one goes on showing the label it was given.
    if (!_buyButton || _buyButton->disposed()) {
        const Ref<MobileBuyableItemInfo> good = product();
        _buyButton = make<SmartCurrencyButton>(good ? good->pricingLabel() : "", "", Mb::A_BG_AND_TEXT, true);
    }
    return _buyButton;
}

Ref<BuyableProduct> PeriodicOfferHelper::offerProduct() const {
    const Ref<MobileBuyableItemInfo> good = product();
    return good ? good->buyableProduct() : nullptr;
}

// True means that the request was sent, not that the sale went through. Without a valid pack or
// product nothing is sent and the answer is false. The period is not marked as answered here.
bool PeriodicOfferHelper::processBuy() {
    const Ref<BoPack> offerPack = pack();
    const Ref<MobileBuyableItemInfo> good = product();
    if (!offerPack || offerPack->id() < 0 || !good) {
        return false;
    }
    const auto request = make<BuyMediatorItem>(good);
    // However late its order arrives, the sale answers the period in which it was made.
    request->answersPeriod = model().poId();
    PurchaseContext context = _sessionModel->currentStepStruct();
    context.purchase_context = _purchaseContext;
    request->setContext(context);
    _dispatcher->bubble(GameEvent::BUY_EVENT, request);
    return true;
}

// A refusal is stored just like a purchase, so either one uses up the period.
void PeriodicOfferHelper::processDecline() {
    recordAnswer();
}

void PeriodicOfferHelper::processSuccess() {
    recordAnswer();
}

void PeriodicOfferHelper::recordAnswer() {
    TamselDataStore::instance().setPeriodicOfferId(model().poId());
}

}
