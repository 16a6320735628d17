/*
 * Runs the offer to continue a lost grid: opening it builds a shade and two buttons and moves the
 * gem counter above the shade, and disposing of it undoes this. Shade and counter live in the grid
 * screen, not in this sprite, so they have to be put away by hand. A tap on the main button
 * bubbles a purchase request through the dispatcher, and the outcome comes back through the
 * request's callbacks. While the bank popup is open, shade and counter are hidden together.
 */
#include "features/gridflow/lose/ContinueOffer.h"

#include "domain/analytics/LogController.h"
#include "domain/economy/ItemPrice.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "domain/store/ShopFront.h"
#include "features/gridflow/lose/ContinueTransitionContainer.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/Quad.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"

namespace quarrow::inline features {
namespace {

constexpr Point CORNER{9, 4};
constexpr Point COUNTER_POSITION{178, 80};
constexpr double VIDEO_GAP = 20;
constexpr double BUTTONS_Y = 630;
constexpr double FADE_TIME = 0.3;
constexpr std::string_view BANK_POPUP = "ClassicMorePpMessageBox";

void fadeIn(const Ref<DisplayObject>& object) {
    tween(object).fromTo(prop::alpha, 0, 1).delay(FADE_TIME).over(FADE_TIME).ease(Ease::CubicInOut);
}

}

void ContinueOffer::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
}

void ContinueOffer::open(double shadeAlpha) {
    const Ref<Sprite> gridScreen = _formater->gpuContainer();
    _shade = gridScreen->addChild(make<Quad>(settingsContext().WIDTH, settingsContext().HEIGHT, 0));
    _shade->setAlpha(shadeAlpha);
    // Cancels the grid screen's own offset: with the screen at y 40, the shade sits at -40 and
    // starts at the top of the screen's parent.
    _shade->setY(-gridScreen->y());

    _buttons = make<ClassicButtonHelper>();
    _giveUpButton = addChild(make<ClassicMbButton>(Mb::S_SMALL, Mb::T_RED, _("Give up"), Mb::A_TEXT));
    _giveUpButton->setPosition(CORNER);
    _buttons->registerButton(_giveUpButton, {this, &ContinueOffer::giveUp});
    fadeIn(_giveUpButton);

    // The choice of button below reads this item's price, so the lookup has to come first.
    _good = StaticData::instance().buyableModule()->getBuyableInfoByProductId(_item->productId());
    _continueButton = createContinueButton();
    _buttons->registerButton(_continueButton, {this, &ContinueOffer::buy});
    addChild(make<ContinueTransitionContainer>(_item, _continueButton));

    // Has to follow the adding of the shade, since a later child is drawn above an earlier one.
    liftCounter();
    gridScreen->setTouchable(true);
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_ADDED, this,
                                     [this](const MessageBoxManagerEvent& event) { onPopupAdded(event.msgbox); });
}

Ref<Sprite> ContinueOffer::createContinueButton() const {
    // At a price of 10, a player with 9 gems counts as short and one with exactly 10 does not.
    // Either button ends up in buy(); only the look differs.
    const bool shortOfGems = _gameModel->ppCache()->pp() < _good->pricing()->price()->value();
    if (shortOfGems && ShopFront::instance().isStartGemsAvailable()) {
        return make<ClassicMbButton>(Mb::S_XLARGEST, Mb::T_BLUE, toUpperCase(_("Special offer")));
    }
    return make<ClassicCurrencyButton>(_("One more try!"), _good, Mb::S_XLARGEST);
}

void ContinueOffer::liftCounter() {
    if (const Ref<DisplayObject> counter = _formater->menuPpCounter) {
        // Parent, position and alpha are noted before the next lines change all three; dispose()
        // relies on them.
        _counterHome = CounterHome{counter->parent(), counter->position(), counter->alpha()};
        _formater->gpuContainer()->addChild(counter)->setPosition(COUNTER_POSITION);
        fadeIn(counter);
    }
}

void ContinueOffer::showVideoButton(const Ref<Sprite>& button) const {
    // Right edge of a button centred on the screen: for a width of 1000 and a button of 300 it is
    // 650, which puts the video button at 670.
    const double buyRight = (settingsContext().WIDTH + _continueButton->width()) / 2;
    button->setPosition(buyRight + VIDEO_GAP, BUTTONS_Y + (_continueButton->height() - button->height()) / 2);
    button->setVisible(true);
    fadeIn(button);
}

void ContinueOffer::buy() {
    // Further taps are ignored while a request is pending. The flag is cleared only by the
    // request's second callback, which also brings back the button to give up.
    if (std::exchange(_buying, true)) {
        return;
    }
    _actions.onBuying();
    _giveUpButton->removeFromParent();
    ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_CONTINUE;

    const auto request = make<BuyMediatorItem>(_good, _actions.onBought, Callback<>(this, [this] {
                                                   _buying = false;
                                                   addChild(_giveUpButton);
                                               }));
    PurchaseContext context = _sessionModel->currentGridInfoStruct();
    const auto log = LogController::instance();
    // Counts the current attempt too: two retries give 3, and without a log controller the value
    // is 1.
    context.num_tries = (log ? log->nbGridRetries() : 0) + 1;
    request->setContext(context);
    request->setScreenContext();
    _dispatcher->bubble(GameEvent::BUY_EVENT, request);
}

void ContinueOffer::giveUp() {
    setTouchable(false);
    tween(_giveUpButton).to(prop::alpha, 0).over(0.2).ease(Ease::CubicInOut);
    _actions.onGiveUp.consume();
}

void ContinueOffer::onPopupAdded(const Ref<IMessageBox>& popup) {
    // Compares the name of the popup's dynamic class, so renaming that class requires changing
    // BANK_POPUP as well.
    if (classNameOf(typeid(*popup.get())) == BANK_POPUP) {
        showShade(false);
        popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDING, this, [this] { showShade(true); });
    }
}

void ContinueOffer::showShade(bool visible) {
    _shade->setVisible(visible);
    if (_formater->menuPpCounter) {
        _formater->menuPpCounter->setVisible(visible);
    }
}

void ContinueOffer::dispose() {
    MessageBoxManager::instance().offAll(this);
    const Ref<DisplayObject> counter = _formater->menuPpCounter;
    // Emptying the record first means the counter is handed back at most once. If its old parent
    // is gone, it is left where it is.
    if (const auto home = std::exchange(_counterHome, std::nullopt); home && home->parent && counter) {
        // A fade still running would go on changing the alpha restored below.
        killTweensOf(counter);
        home->parent->addChild(counter)->setPosition(home->position);
        counter->setAlpha(home->alpha);
        counter->setVisible(true);
    }
    // Shade and button helper are both made in open(), so neither exists if the offer was never
    // opened.
    if (_shade) {
        _shade->removeAndDispose();
        _buttons->dispose();
    }
    Sprite::dispose();
}

}
