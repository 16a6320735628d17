/*
 * Offers a health kit for the missing lives and reports how the offer ended. The constructor picks
 * the kit and its good, the formater words the offer by the current lives, and a buy button is
 * added once the gem tutorial is done. A purchase ends in HK_BOUGHT; the close button, or another
 * way out after a retry, ends in NO_HP_GIVE_UP. The flags _bought and _gaveUp keep those endings
 * apart, so the order in which they are set and hide() is called matters.
 */
#include "features/shop/lives/ClassicMoreHpMessageBox.h"

#include "domain/analytics/LogController.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/ShopFront.h"
#include "domain/tutorial/TutorialState.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/PurchasePopupParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "platform/inject/Wiring.h"
#include "ui/widgets/counters/BankCreditsCounter.h"

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_W = 510;
constexpr int PICTURE_H = 250;
constexpr double HEAVY_FUE_OFFSET = 25;
/// Lives at which the offer has no point any more.
constexpr int FULL_LIVES = 5;
/// Retried after a loss.
constexpr int DURING_GRID_RETRY = 2;

// Looks for a kit that matches the missing lives, then for one that fills the whole range. With 2
// lives of 5 it asks for a kit of 3, then for one of 5. The result can still be empty, which
// callers must check.
Ref<BoHealthKit> chooseKit(int hp, int maxHp) {
    const BoItemInfos& items = StaticData::instance().itemInfos();
    const Ref<BoHealthKit> kit = items.healthKitOf(maxHp - hp);
    return kit ? kit : items.healthKitOf(maxHp);
}

}

MoreHpFormater::MoreHpFormater(const Ref<BoHealthKit>& kit, int hp, int maxHp)
    : PictoLoaderFormater(Picto{"generic_mb/" + std::string(EXT_FNAME), PICTURE_W, PICTURE_H}),
      _kit(kit),
      _hp(hp),
      _maxHp(maxHp) {}

// No lives is tested first, so it wins over the comparison with the maximum.
std::string MoreHpFormater::title() const {
    if (_hp == 0) {
        return _("You're out of Lives...");
    }
    return _hp == _maxHp ? _("Want more Lives?") : _("Need more Lives?");
}

std::string MoreHpFormater::description() const {
    if (_hp == _maxHp) {
        return _("You are at full health!");
    }
    // Until the gem tutorial is done, onPostBuildButtons adds no buy button, so the text speaks of
    // waiting instead of refilling.
    return TutorialState::ppTutoDone() ? _("Refill your Lives to continue your journey!")
                                       : _("Wait for a free refill of your Lives!");
}

Ref<DisplayObject> MoreHpFormater::picture() {
    if (_hp == _maxHp || !_kit) {
        // Without a kit there is no picture of the lives to name: the full one stands in.
        return PictoLoaderFormater::picture();
    }
    if (!_kitPicture) {
        // The file name is the first two letters of the kit's name and the lives plus one: a name
        // that starts with "hk" gives "hk1.png" at 0 lives and "hk3.png" at 2.
        const std::string name = _kit->name().substr(0, 2) + std::to_string(_hp + 1) + ".png";
        _kitPicture = _kit->getPictureLoader(PICTURE_W, PICTURE_H, settingsContext().throbberClass(), name);
    }
    return _kitPicture;
}

Ref<ClassicMoreHpMessageBox> ClassicMoreHpMessageBox::createandDisplay(const Ref<Object>& /*friendSelectorController*/,
                                                                       bool fromRetry, int hp, int maxHp) {
    auto popup = make<ClassicMoreHpMessageBox>(fromRetry, hp, maxHp);
    popup->display();
    return popup;
}

ClassicMoreHpMessageBox::ClassicMoreHpMessageBox(bool fromRetry, int hp, int maxHp)
    : _fromRetry(fromRetry), _hp(hp), _maxHp(maxHp), _healthKit(chooseKit(hp, maxHp)) {
    // At full lives _mbInfo stays empty, and with it the buy button. The same holds below full
    // lives when no kit was found, which is logged.
    if (hp < maxHp) {
        if (_healthKit) {
            _mbInfo = StaticData::instance().buyableModule()->getBuyableInfoByProductId(_healthKit->productId());
        } else {
            warning("no valid HK found");
        }
    }
    const auto formater = make<MoreHpFormater>(_healthKit, hp, maxHp);
    // The close button has a route of its own because it gives up even when the popup was not
    // opened from a retry, which hide() alone does not do.
    formater->closeButtonCallback = {this, &ClassicMoreHpMessageBox::closedGiveUp};
    _formater = formater;
}

void ClassicMoreHpMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    // Needs the session model injected just above. From here on, changes of the lives reach
    // viewHp.
    wiring.bind(_sessionModel->gameModel()->hpCache()->hpBinding(), &ClassicMoreHpMessageBox::viewHp);
}

void ClassicMoreHpMessageBox::onDisplaying() {
    if (TutorialState::fueControlHeavy()) {
        // The shift is made before the base class runs its own display step, which therefore
        // starts from the moved position.
        _mbContent->setY(_mbContent->y() + HEAVY_FUE_OFFSET);
    }
    ClassicInfoMessageBox::onDisplaying();
}

void ClassicMoreHpMessageBox::onPreBuildMb() {
    // Created before setViewPP, which fills in the counter only if it exists.
    _creditsCounter = PurchasePopupParts::creditsCounter();
    setViewPP(_sessionModel->gameModel()->ppCache()->pp());
}

void ClassicMoreHpMessageBox::onTopToBottomElementsComplete() {
    PurchasePopupParts::insertSecond(_topToBottomElements, _creditsCounter);
}

double ClassicMoreHpMessageBox::cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const {
    return element == _creditsCounter ? PurchasePopupParts::CREDITS_V_MARGIN : cTextFieldVMargin();
}

void ClassicMoreHpMessageBox::setViewPP(int gems) {
    if (_creditsCounter) {
        _creditsCounter->setValue(gems, _sessionModel->gameModel()->ppCache()->heldGems());
    }
    if (_mbInfo && _buttonsHelper) {
        PurchasePopupParts::followTheBalance(_buyButton, _("Buy for "), _mbInfo, *_sessionModel.get(), *_buttonsHelper,
                                             {this, &ClassicMoreHpMessageBox::onBuy});
    }
}

void ClassicMoreHpMessageBox::onPostBuildButtons() {
    // Set ahead of the early return, so the context is right even when the popup has no buy
    // button.
    ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_LIFE_PURCHASE;
    if (!_mbInfo || !TutorialState::ppTutoDone()) {
        return;
    }
    _buyButton = PurchasePopupParts::buyButton(_("Buy for "), _mbInfo, *_sessionModel.get());
    _buttonsGroup->addChild(_buyButton);
    _buttonsHelper->registerButton(_buyButton, {this, &ClassicMoreHpMessageBox::onBuy});
}

void ClassicMoreHpMessageBox::onBuy() {
    _currentAction = AC_BUY;
    const auto request = make<BuyMediatorItem>(_mbInfo, Callback<>(this, &ClassicMoreHpMessageBox::onBought));
    if (const auto log = LogController::instance()) {
        PurchaseContext context = log->currentGridInfoStruct();
        context.num_tries = log->nbGridRetries() + 1;
        // 2 for a popup opened from a retry, 0 otherwise.
        context.during_grid = _fromRetry ? DURING_GRID_RETRY : 0;
        request->setContext(context);
    }
    // Written to the good before the event is sent, as the success popup reads its number of lives
    // from displayAmount. With 3 lives missing it is "3", which also selects the plural sentences
    // there.
    _mbInfo->buyableProduct()->displayAmount = std::to_string(_sessionModel->gameModel()->hpCache()->missingHp());
    _dispatcher->bubble(GameEvent::BUY_EVENT, request);
}

void ClassicMoreHpMessageBox::onBought() {
    // Must precede hide(), which would otherwise count a purchase made from a retry as giving up.
    _bought = true;
    hide();
    _dispatcher->bubble(GameEvent::HK_BOUGHT, {.hpGain = _healthKit->hpGain(), .fromRetry = _fromRetry});
}

void ClassicMoreHpMessageBox::closedGiveUp() {
    _currentAction = AC_CLOSE;
    // Giving up comes before hiding, so the event goes out even if the base class declines to
    // hide. The call inside hide() then finds _gaveUp set and sends nothing more.
    giveUp();
    hide();
}

void ClassicMoreHpMessageBox::giveUp() {
    // The exchange sets the flag and returns its old value, so just the first call bubbles the
    // event.
    if (!std::exchange(_gaveUp, true)) {
        _dispatcher->bubble(GameEvent::NO_HP_GIVE_UP, _fromRetry);
    }
}

bool ClassicMoreHpMessageBox::hide() {
    // The base class decides whether the popup really goes. If it answers false, no give-up is
    // sent and the popup can still lead to a purchase.
    const bool hiding = ClassicInfoMessageBox::hide();
    if (hiding && _fromRetry && !_bought) {
        // A swipe, the back key or lives that came another way would leave the player on the lost grid.
        giveUp();
    }
    return hiding;
}

// Closes the offer once the lives are full. The button is hidden first and its visibility is part
// of the test, so a further update does not close it again. Without a button, as at full lives,
// the popup stays open.
void ClassicMoreHpMessageBox::viewHp(int lives) {
    if (lives >= FULL_LIVES && _buyButton && _buyButton->visible()) {
        _buyButton->setVisible(false);
        hide();
    }
}

}
