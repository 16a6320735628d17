/*
 * Builds the bank row of a starter offer and carries its tap to the purchase helper. The type of
 * that helper decides both the row made in construct() and the product that productOf() listens
 * to. From the tap until the store's answer, the product's listeners retain this object, and
 * dispose() only leaves a note. onAnswered() then does the postponed release.
 */
#include "features/shop/bank/StarterPackOfferHelper.h"

#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediator.h"
#include "features/offers/StarterGemOfferPurchaseHelper.h"
#include "features/shop/rows/StarterRows.h"

namespace quarrow::inline features {
namespace {

/// The store product that a helper's purchase buys.
Ref<BuyableProduct> productOf(const StarterPackPurchaseHelper& helper) {
    // Gem offers carry their own pack info; another helper stands for the regular starter pack.
    // Either way the result may be null.
    if (const auto* gems = dynamic_cast<const StarterGemOfferPurchaseHelper*>(&helper)) {
        return gems->packInfo() ? gems->packInfo()->buyableProduct() : nullptr;
    }
    const auto regular = StarterPackPurchaseHelper::StarterPackRegular();
    return regular ? regular->buyableProduct() : nullptr;
}

}

StarterPackOfferHelper::StarterPackOfferHelper(const Ref<ClassicButtonHelper>& buttonHelper,
                                               const Ref<StarterPackPurchaseHelper>& purchaseHelper,
                                               const Callback<>& triggerCallback)
    : _buttonHelper(buttonHelper), _purchaseHelper(purchaseHelper), _triggerCallback(triggerCallback) {}

bool StarterPackOfferHelper::isStarterGemOfferDue(const Ref<SessionModel>& sessionModel) {
    const ProgressController& progress = *sessionModel->progressController();
    return StarterPackPurchaseHelper::isStartGemsAvailable(progress.season(), &progress.bonusbox(),
                                                           sessionModel->userInfo()) &&
           BuyMediator::itemOffer().item;
}

Ref<StarterPackOfferHelper> StarterPackOfferHelper::forStarterGems(const Ref<ClassicButtonHelper>& buttonHelper,
                                                                   const Ref<EventDispatcher>& dispatcher,
                                                                   const Ref<SessionModel>& sessionModel) {
    return make<StarterPackOfferHelper>(buttonHelper, make<StarterGemOfferPurchaseHelper>(dispatcher, sessionModel),
                                        Callback<>());
}

void StarterPackOfferHelper::construct() {
    Object::construct();
    const Ref<BoPack>& pack = _purchaseHelper->pack();
    // Without a pack there is neither a row nor a registered button, so callers must check row().
    if (!pack) {
        return;
    }
    if (const auto gems = _purchaseHelper.as<StarterGemOfferPurchaseHelper>()) {
        _row = make<StarterOfferRow>(pack, gems->itemInfo());
    } else {
        _row = make<StarterPackRow>(pack);
    }
    _buttonHelper->registerButton(_row->_btn, {this, &StarterPackOfferHelper::trigger});
}

void StarterPackOfferHelper::trigger() {
    // A further tap while an answer is awaited adds no second pair of listeners, but still reaches
    // triggerPurchase().
    if (const auto product = productOf(*_purchaseHelper); product && !_purchaseUnderWay) {
        _purchaseUnderWay = true;
        // Until the store answers, the helper outlives the row that made it.
        product->on(BuyableProduct::BUY_SUCCESSFUL, this, &StarterPackOfferHelper::onAnswered, {.retain = true});
        // Both listeners are in place before triggerPurchase(), so an answer that came during that
        // call would not be missed.
        product->on(BuyableProduct::BUY_FAILED, this, &StarterPackOfferHelper::onAnswered, {.retain = true});
    }
    _purchaseHelper->triggerPurchase();
    _triggerCallback();
}

// Success and failure end here alike. Both listeners go at once, and the flag is cleared before
// any postponed release.
void StarterPackOfferHelper::onAnswered() {
    if (const auto product = productOf(*_purchaseHelper)) {
        product->offAll(this);
    }
    _purchaseUnderWay = false;
    if (_disposeWhenAnswered) {
        release();
    }
}

// Closing the bank during a purchase sets _disposeWhenAnswered and returns; the answer then clears
// _purchaseUnderWay and calls release(). With no purchase under way, the release is immediate.
void StarterPackOfferHelper::dispose() {
    if (_purchaseUnderWay) {
        // The purchase delivers the waiting good through the helper once the store answers.
        _disposeWhenAnswered = true;
        return;
    }
    release();
}

void StarterPackOfferHelper::release() {
    if (_purchaseHelper) {
        _purchaseHelper->dispose();
    }
    _row.reset();
    _purchaseHelper.reset();
    _buttonHelper.reset();
    _triggerCallback = {};
    Object::dispose();
}

}
