/*
 * Puts one batch of a booster on sale, from the map or over a grid in play. The formater supplies
 * the title, description and picture, while the popup adds the gem balance and, for a good found
 * in the catalogue, a buy button. A press bubbles a purchase request that carries a callback; the
 * boosters are credited and the popup closes when that callback runs. The button may be exchanged
 * while the popup is open, since each balance update goes through setViewPP.
 */
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"

#include "domain/analytics/LogController.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "features/play/GameController.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/PurchasePopupParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/loader/ILoader.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Wiring.h"
#include "ui/widgets/counters/BankCreditsCounter.h"

namespace quarrow::inline features {
namespace {

constexpr std::string_view PLAIN_MARK = "_booster_";

}

BuyBoosterFormater::BuyBoosterFormater(const Ref<BoBooster>& booster, const Ref<GameModel>& gameModel)
    : _booster(booster), _gameModel(gameModel) {}

std::string BuyBoosterFormater::title() const {
    return _booster->label();
}

std::string BuyBoosterFormater::description() const {
    return _booster->description();
}

std::string BuyBoosterFormater::pictureUrl() const {
    // With an amount of 3, "a_booster_b.png" becomes "a_boosterx3_b.png". The first mark found is
    // replaced, and a name without the mark is returned as it is.
    std::string name = _booster->illustration();
    if (const auto mark = name.find(PLAIN_MARK); mark != std::string::npos) {
        name.replace(mark, PLAIN_MARK.size(), "_boosterx" + std::to_string(_booster->amount()) + "_");
    }
    return name;
}

// Built on the first call and kept in _skin, so later calls return the same clip and start no
// second load.
Ref<DisplayObject> BuyBoosterFormater::picture() {
    if (_skin) {
        return _skin;
    }
    _skin = Classes::getClip("BoosterPictureSkin");
    const Ref<DisplayObject> placeholder = _skin->child("_placeholder");
    // Hidden but left in the clip, because onBatchPictureFailed reads its position and size.
    placeholder->setVisible(false);
    _batchPicture =
        _booster->getPictureLoader(_skin->width(), _skin->height(), settingsContext().throbberClass(), pictureUrl());
    _batchPicture->on(LoadingEvent::LOADER_FAIL, this, &BuyBoosterFormater::onBatchPictureFailed);
    _skin->addChild(_batchPicture);
    return _skin;
}

// Falls back to the plain illustration, fitted to the placeholder's box instead of the whole skin.
// The replacement gets no failure listener here, so one failed batch picture leads to one further
// load and no loop.
void BuyBoosterFormater::onBatchPictureFailed() {
    const Ref<DisplayObject> placeholder = _skin->child("_placeholder");
    const auto plain = _booster->getPictureLoader(placeholder->width(), placeholder->height(),
                                                  settingsContext().throbberClass(), _booster->illustration());
    plain->setPosition(placeholder->x(), placeholder->y());
    // The index is taken while the failed picture is still a child, so the new one lands at the
    // same depth. Removing the old picture first would lose that index.
    _skin->addChildAt(plain, _skin->childIndex(_batchPicture));
    _batchPicture->removeFromParent();
    _batchPicture = plain;
}

// The good is looked up by the booster's product id. An empty result is allowed: setViewPP and
// onPreBuildButtons both test _mBInfo before they touch the button.
ClassicBuyBoosterMessageBox::ClassicBuyBoosterMessageBox(const Ref<BuyBoosterFormater>& formater, bool gridMode)
    : ClassicInfoMessageBox(formater),
      _bFormater(formater),
      _gridMode(gridMode),
      _mBInfo(StaticData::instance().buyableModule()->getBuyableInfoByProductId(formater->booster()->productId())) {}

void ClassicBuyBoosterMessageBox::showOverGrid(const Ref<BoBooster>& booster, const Ref<GameModel>& gameModel,
                                               const Ref<EventDispatcher>& dispatcher) {
    make<ClassicBuyBoosterMessageBox>(make<BuyBoosterFormater>(booster, gameModel), true)->display();
    dispatcher->bubble(GameEvent::GAME_HIDE);
    // The grid comes back on the manager's "no more boxes" event, not on this popup's own closing,
    // so another popup opened meanwhile keeps it hidden. The callback holds the dispatcher weakly
    // and does nothing if it has gone by then.
    MessageBoxManager::instance().once(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, dispatcher,
                                       [dispatcher = Weak<EventDispatcher>(dispatcher)] {
                                           if (const Ref<EventDispatcher> shown = dispatcher) {
                                               shown->bubble(GameEvent::GAME_SHOW);
                                           }
                                       });
}

void ClassicBuyBoosterMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameController, "gameController");
}

void ClassicBuyBoosterMessageBox::onPreBuildMb() {
    // The counter has to exist before setViewPP, which skips a missing one and would leave the
    // balance unset.
    _creditsCounter = PurchasePopupParts::creditsCounter();
    setViewPP(_sessionModel->gameModel()->ppCache()->pp());
}

void ClassicBuyBoosterMessageBox::onTopToBottomElementsComplete() {
    PurchasePopupParts::insertSecond(_topToBottomElements, _creditsCounter);
}

// Recognises the counter by identity and gives it the narrower shared margin; other elements keep
// the usual one.
double ClassicBuyBoosterMessageBox::cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const {
    return element == _creditsCounter ? PurchasePopupParts::CREDITS_V_MARGIN : cTextFieldVMargin();
}

// Counter and button are tested separately, since this may run when just one of them is there, as
// it can from onPreBuildMb.
void ClassicBuyBoosterMessageBox::setViewPP(int gems) {
    if (_creditsCounter) {
        _creditsCounter->setValue(gems, _sessionModel->gameModel()->ppCache()->heldGems());
    }
    if (_mBInfo && _buttonsHelper) {
        // _buyButton goes in by reference and may point to another button afterwards, so don't
        // keep a copy of it across this call.
        PurchasePopupParts::followTheBalance(_buyButton, _("Buy for"), _mBInfo, *_sessionModel.get(), *_buttonsHelper,
                                             {this, &ClassicBuyBoosterMessageBox::onBuy});
    }
}

void ClassicBuyBoosterMessageBox::onPreBuildButtons() {
    // A booster that the catalogue does not sell is only described.
    if (!_mBInfo) {
        return;
    }
    _buyButton = PurchasePopupParts::buyButton(_("Buy for"), _mBInfo, *_sessionModel.get());
    _buttonsGroup->addChild(_buyButton);
    // The same callback is handed to followTheBalance, so a button that takes this one's place
    // still buys.
    _buttonsHelper->registerButton(_buyButton, {this, &ClassicBuyBoosterMessageBox::onBuy});
}

// Builds the request and sends it off; nothing is credited here. The context of the gem popup is
// shared state, so it is set before the event goes out, and in both branches, or a value from an
// earlier popup would remain.
void ClassicBuyBoosterMessageBox::onBuy() {
    const auto request = make<BuyMediatorItem>(_mBInfo, Callback<>(this, &ClassicBuyBoosterMessageBox::onBought));
    const auto log = LogController::instance();
    if (_gridMode) {
        ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_BOOSTER_GRID;
        if (log) {
            PurchaseContext context = log->currentGridInfoStruct();
            // Counts tries, not retries: with 0 retries this is try 1, with 2 it is try 3.
            context.num_tries = log->nbGridRetries() + 1;
            request->setContext(context);
        }
    } else {
        ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_BOOSTER_MAP;
        if (log) {
            request->setContext(log->currentStepStruct());
        }
    }
    request->setScreenContext();
    _dispatcher->bubble(GameEvent::BUY_EVENT, request);
}

void ClassicBuyBoosterMessageBox::onBought() {
    const BoBooster& booster = *_bFormater->booster();
    // The inventory is credited before the event, so listeners of BOOSTER_BOUGHT find the new
    // stock.
    _bFormater->gm()->boostersInventory()->addBooster(booster.id(), booster.amount());
    _dispatcher->bubble(GameEvent::BOOSTER_BOUGHT, booster.id());
    hide();
}

}
