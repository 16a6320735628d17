#include "features/shop/bank/StarterPackOfferHelper.h"

#include "domain/store/BuyMediator.h"
#include "domain/store/ShopFront.h"
#include "features/shop/rows/BaseRow.h"

namespace quarrow::inline features {

StarterPackOfferHelper::StarterPackOfferHelper(const Ref<ClassicButtonHelper>& buttonHelper,
                                               const Ref<StarterPackPurchaseHelper>& purchaseHelper,
                                               const Callback<>& triggerCallback)
    : _buttonHelper(buttonHelper), _purchaseHelper(purchaseHelper), _triggerCallback(triggerCallback) {}

bool StarterPackOfferHelper::isStarterGemOfferDue(const Ref<SessionModel>& /*sessionModel*/) {
    return ShopFront::instance().isStartGemsAvailable() && BuyMediator::itemOffer().item;
}

Ref<StarterPackOfferHelper> StarterPackOfferHelper::forStarterGems(const Ref<ClassicButtonHelper>& buttonHelper,
                                                                   const Ref<EventDispatcher>& /*dispatcher*/,
                                                                   const Ref<SessionModel>& /*sessionModel*/) {
    // TODO: a StarterGemOfferPurchaseHelper, whose pack makes a StarterOfferRow.
    return make<StarterPackOfferHelper>(buttonHelper, nullptr, Callback<>());
}

void StarterPackOfferHelper::construct() {
    Object::construct();
}

void StarterPackOfferHelper::trigger() {
    _purchaseUnderWay = true;
    _triggerCallback();
}

void StarterPackOfferHelper::onAnswered() {
    _purchaseUnderWay = false;
    if (_disposeWhenAnswered) {
        release();
    }
}

void StarterPackOfferHelper::dispose() {
    if (_purchaseUnderWay) {
        _disposeWhenAnswered = true;
        return;
    }
    release();
}

void StarterPackOfferHelper::release() {
    _row.reset();
    _purchaseHelper.reset();
    _buttonHelper.reset();
    _triggerCallback = {};
    Object::dispose();
}

}
