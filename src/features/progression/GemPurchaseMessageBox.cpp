/*
 * Sells one virtual good for gems from within a popup, as a base for popups that add their own
 * words and buttons. The good is looked up during construction, so a popup cannot exist without
 * something to sell. wire() then ties the gem counter to the player's balance. A subclass adds its
 * button with addBuyButton() and calls requestPurchase(), which hands the purchase over as an
 * event.
 */
#include "features/progression/GemPurchaseMessageBox.h"

#include "domain/economy/ProductId.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/errors/Error.h"
#include "lumo/loader/Classes.h"
#include "platform/inject/Wiring.h"
#include "platform/library/Clip.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"
#include "ui/widgets/counters/BankCreditsCounter.h"

namespace quarrow::inline features {
namespace {

constexpr double CREDITS_V_MARGIN = 3;

// Throws instead of returning null, so the rest of the class can use `_mBInfo` unchecked.
Ref<MobileBuyableItemInfo> soldGood(int virtualGoodType, int itemId) {
    if (Ref<MobileBuyableItemInfo> good = GemPurchaseMessageBox::findGood(virtualGoodType, itemId)) {
        return good;
    }
    throw Error(GemPurchaseMessageBox::MISSING_GOOD);
}

}

// Compares full product ids within the goods of one type. Null means not on sale, which lets a
// caller ask before building a popup.
Ref<MobileBuyableItemInfo> GemPurchaseMessageBox::findGood(int virtualGoodType, int itemId) {
    const std::string productId = createProductId(virtualGoodType, itemId);
    for (const auto& good : StaticData::instance().buyableModule()->getBuyableInfos(virtualGoodType)) {
        if (good->buyableProduct()->productId() == productId) {
            return good;
        }
    }
    return nullptr;
}

GemPurchaseMessageBox::GemPurchaseMessageBox(const Ref<BaseContentFormater>& formater, int virtualGoodType, int itemId,
                                             std::string familyItemId)
    : ClassicInfoMessageBox(formater), _mBInfo(soldGood(virtualGoodType, itemId)) {
    _mBInfo->buyableProduct()->familyItemId = std::move(familyItemId);
}

void GemPurchaseMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    // Must follow the injection of the session model, since the binding is reached through it.
    wiring.bind(_sessionModel->gameModel()->ppCache()->ppBinding(), &GemPurchaseMessageBox::setViewPP);
}

void GemPurchaseMessageBox::setViewPP(int gems) {
    // The balance can change before the counter is made, or in a popup that shows none.
    if (_creditsCounter) {
        _creditsCounter->setValue(gems, _sessionModel->gameModel()->ppCache()->heldGems());
    }
}

void GemPurchaseMessageBox::onPreBuildButtons() {
    // A subclass has to set `_showsCredits` before the buttons are built, for instance in its
    // constructor.
    if (!_showsCredits) {
        return;
    }
    _creditsCounter = make<BankCreditsCounter>(Classes::getClip("Header")->childByName("_credits").as<TextField>(),
                                               Classes::getInstance("CurrencyGlowingGem").as<DisplayObject>());
    // Sets the starting balance by hand, because updates that came before the counter existed were
    // dropped.
    setViewPP(_sessionModel->gameModel()->ppCache()->pp());
    _topToBottomElements.insert(_topToBottomElements.begin() + 1, _creditsCounter);
}

double GemPurchaseMessageBox::cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const {
    return element == _creditsCounter ? CREDITS_V_MARGIN : cTextFieldVMargin();
}

void GemPurchaseMessageBox::addBuyButton(const std::string& label, std::string_view size, const Callback<>& buy) {
    const auto button = make<ClassicCurrencyButton>(label, _mBInfo, size);
    // Index 0 puts the buy button ahead of the buttons already in the group.
    _buttonsGroup->addChildAt(button, 0);
    _buttonsHelper->registerButton(button, buy);
}

void GemPurchaseMessageBox::requestPurchase(const PurchaseContext& context, const Callback<>& onBought) {
    const auto request = make<BuyMediatorItem>(_mBInfo, onBought);
    request->setContext(context);
    // The context is shared by the whole class, not by one popup, and is set before the event so
    // that a handler that offers more gems finds it.
    ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_EARLY_UNLOCK;
    _dispatcher->bubble(GameEvent::BUY_EVENT, request);
}

}
