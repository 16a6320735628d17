/*
 * Shows the gem bank: the balance, a column of offers under tabs, and a payment note. Once
 * injected, it makes the offer provider that suits the layout and hands it to the tabs; each
 * refresh of that provider comes back through onProviderRefreshed(), which takes over the special
 * rows or closes a bank with nothing left to offer. Changes of gems and lives arrive through
 * setViewPP() and viewHp(), which drop the shortage wording once. Two pieces of state are shared
 * with other code: the opening context, and the good waiting for gems in BuyMediator::itemOffer().
 */
#include "features/shop/bank/ClassicMorePpMessageBox.h"

#include "domain/analytics/LogEvent.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/IBuyableModule.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/GridScreen.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/intro/StepIntroScreen.h"
#include "features/map/MapScreen.h"
#include "features/shop/bank/PpOfferProvider.h"
#include "features/shop/bank/TabsContainer.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/rows/ClassicRow.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/DisplayEvent.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/counters/BankCreditsCounter.h"

namespace quarrow::inline features {
namespace {

constexpr int BANK_PRIORITY = 1000;
constexpr double CREDITS_V_MARGIN = 6;

struct BankContext {
    unsigned value = ClassicMorePpMessageBox::CONTEXT_MAP;
};

bool isMobile() {
    return TamselConfig::instance().isMobile();
}

// The calls come in pairs: false when the bank is built, true when it leaves the stage. Without
// the second, the popups of both queues would stay invisible.
void setLowerQueuesVisible(bool visible) {
    TamselMessageBoxManager& popups = TamselMessageBoxManager::instance();
    popups.setQueueVisibility(MBQDefinitions::MBQ_DEFAULT, visible);
    popups.setQueueVisibility(MBQDefinitions::MBQ_CONFIRM, visible);
}

}

SmartMorePpRequest::SmartMorePpRequest(SmartMorePpAdapter adapter)
    : SmartTamselMessageBoxFormater({.title = _("GEM BANK"),
                                     .description = _("Here you can buy Gems, the currency in Quarrow"),
                                     .showGemsCounter = true}),
      adapter(adapter) {}

std::string MorePpFormater::title() const {
    return _("Quarrow Gem Bank");
}

// A price above zero means that the bank was opened for want of gems: 30 gives the shortage text,
// 0 the plain one.
std::string MorePpFormater::description() const {
    return _requiredPp > 0 ? _("You don't have enough Gems, get more Gems here")
                           : _("Here you can buy Gems, the currency in Quarrow");
}

// Hands out a reference to the one value kept in Runtime, so openers assign to it directly. The
// bank does not reset it on closing; a value stays until the next opener writes its own.
unsigned& ClassicMorePpMessageBox::context() {
    return Runtime::get<BankContext>().value;
}

ClassicMorePpMessageBox::ClassicMorePpMessageBox(const SmartMorePpAdapter& params)
    : ClassicInfoMessageBox(make<MorePpFormater>(params.requiredPp)),
      _requiredPp(params.requiredPp),
      _currentPp(params.curPp),
      _isGridMode(params.isGridMode) {
    // Runs before onPostConstruct() makes the provider, whose line-up reads the promotions of this
    // module's goods.
    StaticData::instance().buyableModule()->refreshModulePromo();
    _priority = BANK_PRIORITY;
}

void ClassicMorePpMessageBox::construct() {
    ClassicInfoMessageBox::construct();
    _paymentNote = Classes::getClip("bank.PaymentGroup");
    const auto note = _paymentNote->child<TextField>("_tf");
    note->setText(_("Secure payment"));
    TextFieldManager::instance().fitText(note);
    // The first tab gets its label here, but its content only in onPostConstruct(), since the
    // provider needs the injected session model.
    _tabs = make<TabsContainer>(std::vector<std::string>{_("Pay by Card")});
    on(DisplayEvent::REMOVED_FROM_STAGE, this, &ClassicMorePpMessageBox::onRemoved);
}

void ClassicMorePpMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_screenController);
    // Reads through _sessionModel straight away, so it has to stay below the injection of that
    // model.
    wiring.bind(_sessionModel->gameModel()->hpCache()->hpBinding(), &ClassicMorePpMessageBox::viewHp);
    wiring.postConstruct(&ClassicMorePpMessageBox::onPostConstruct);
}

void ClassicMorePpMessageBox::onPostConstruct() {
    // Both conditions count: a bank opened without a price over the lives popup is a plain visit,
    // and full lives then have no wording to change.
    _openedForLives = _requiredPp > 0 && MessageBoxManager::instance().hasMessageBoxOfType<ClassicMoreHpMessageBox>();
    const BankOpening opening{context(), _isGridMode, _currentPp, _requiredPp};
    const auto progress = _sessionModel->progressController();
    const auto& gems = _sessionModel->gameModel()->ppCache();
    if (settingsContext().isCanvasLayout()) {
        // The base's line-up is the web layout's, by payer profile.
        _provider = make<PpOfferProvider>(opening, _sessionModel.get(), progress, gems, _dispatcher.get(),
                                          _screenController.get());
    } else {
        _provider = make<MobileOffersProvider>(opening, _sessionModel.get(), progress, gems, _dispatcher.get(),
                                               _screenController.get());
    }
    // Listens before the tabs get the provider, so that a refresh set off by init() is not missed.
    _provider->on(EmptyTabContentProvider::EVENT_REFRESHED, this, &ClassicMorePpMessageBox::onProviderRefreshed);
    TabsContainer::Providers providers{_provider};
    // Holds the labels of the tabs after the first, whose label went to the constructor. With the
    // gift card there are two providers and one label here; a further tab needs an entry in both
    // lists.
    std::vector<std::string> more;
    if (settingsContext().F_CARD) {
        providers.push_back(make<EmptyTabContentProvider>());
        more.push_back(_("Redeem Gift Card"));
    }
    _tabs->init(providers, more);
}

// A row that is not on show comes back as null, without the base being asked.
Ref<Object> ClassicMorePpMessageBox::element(std::string_view name) const {
    if (name == "tutoRow") {
        return tutoRow;
    }
    if (name == "starterGemRow") {
        return starterGemRow;
    }
    return ClassicInfoMessageBox::element(name);
}

void ClassicMorePpMessageBox::onProviderRefreshed() {
    // Copied on every refresh, null included, so the bank does not hold on to a row that the
    // provider has dropped.
    tutoRow = _provider->tutoRow;
    starterGemRow = _provider->starterGemRow;
    if (tutoRow) {
        _tutoWasVisible = true;
        // A refresh can come before the popup is on the stage; the timer then waits for it, so
        // that the lesson does not start on a row nobody sees yet.
        if (parent()) {
            startTutoTimer();
        } else {
            once(DisplayEvent::ADDED_TO_STAGE, this, &ClassicMorePpMessageBox::startTutoTimer);
        }
    } else if (_tutoWasVisible) {
        hide();
    }
    // The count takes in gem packs alone, so a starter row does not keep the bank open. Made
    // invisible first, the empty bank does not show while it closes. If the branch above has
    // already begun to hide it, this hide() is turned away.
    if (_provider->numOffersDisplayed() == 0 && !tutoRow) {
        setVisible(false);
        hide();
    }
}

void ClassicMorePpMessageBox::startTutoTimer() {
    _tutoTimer = OneShotTimer::after(TUTO_ROW_DELAY_MS, {this, &ClassicMorePpMessageBox::onTutoTimer});
}

void ClassicMorePpMessageBox::onTutoTimer() {
    _tutoTimer->stop();
    _tutoTimer.reset();
    // Checked again, since the gift may have gone during the delay.
    if (tutoRow) {
        TutorialGate::instance().startPpTutoRow();
    }
    if (isMobile() && _closeButton) {
        _closeButton->setVisible(false);
    }
}

// Gives back the close button that onTutoTimer() took away on mobile.
void ClassicMorePpMessageBox::onStealthed() {
    ClassicInfoMessageBox::onStealthed();
    if (isMobile() && _closeButton) {
        _closeButton->setVisible(true);
    }
}

bool ClassicMorePpMessageBox::display(int /*queueId*/) {
    return ClassicInfoMessageBox::display(MBQDefinitions::MBQ_SHOP);
}

bool ClassicMorePpMessageBox::hide() {
    // Comes before the checks, so even a refused hide() forgets the waiting good.
    BuyMediator::itemOffer().item.reset();
    if (tutoRow) {
        return false;
    }
    // Stands before the log, so that a second call does not report the same closing twice.
    if (hidden() || hiding()) {
        return false;
    }
    _dispatcher->bubble(LogEvent::LOG_BANK_CLOSE, logParam());
    return ClassicInfoMessageBox::hide();
}

void ClassicMorePpMessageBox::setViewPP(int gems) {
    // The counter is made in onPreBuildMb(); a balance that arrives earlier is skipped here and
    // read afresh there.
    if (!_creditsCounter) {
        return;
    }
    _creditsCounter->setValue(gems, _sessionModel->gameModel()->ppCache()->heldGems());
    // A balance that changes while the bank shows, as by a late order, keeps its line centred.
    recenterElement(_creditsCounter);
    // For a price of 30, a balance going from 10 to 35 gets in here once: _requiredPp becomes 0,
    // and later changes only move the counter. _mbBuildComplete keeps out calls made during the
    // build, such as the one from onPreBuildMb().
    if (_requiredPp > 0 && gems >= _requiredPp && _mbBuildComplete) {
        _requiredPp = 0;
        // Once the purchase that raised the balance has been delivered.
        MainLoop::instance().after(0, {this, &ClassicMorePpMessageBox::onPriceCovered});
    }
}

// The gems that the bank was opened for are there: it no longer says that they are lacking, nor sells the starter
// gems with the good that they were to pay, which the popup below now sells for gems.
void ClassicMorePpMessageBox::onPriceCovered() {
    // The bank may have been disposed of between the scheduling and this call.
    if (disposed()) {
        return;
    }
    sayNothingIsLacking();
    dropStarterGems();
}

void ClassicMorePpMessageBox::sayNothingIsLacking() {
    formatDescription(_("Here you can buy Gems, the currency in Quarrow"));
    // The new text has a width of its own, so the line has to be centred again.
    recenterElement(_mbDescription);
}

// Lives that fill up while the bank shows leave the starter gems nothing to bring, and the popup below goes. A bank
// opened for the price of the lives no longer says that gems are lacking.
void ClassicMorePpMessageBox::viewHp(int /*lives*/) {
    // As long as one life is missing, both the starter gems and the shortage text still have their
    // reason.
    if (_sessionModel->gameModel()->hpCache()->missingHp() > 0) {
        return;
    }
    // A reference into the shared offer, not a copy: dropStarterGems() empties it, so good must
    // not be read after that call.
    const Ref<MobileBuyableItemInfo>& good = BuyMediator::itemOffer().item;
    if (good && good->type() == VirtualGoodTypes::HK) {
        dropStarterGems();
    }
    if (_openedForLives && _requiredPp > 0 && _mbBuildComplete) {
        _requiredPp = 0;
        sayNothingIsLacking();
    }
}

void ClassicMorePpMessageBox::dropStarterGems() {
    if (starterGemRow && _provider) {
        // The good is forgotten before the refresh, which decides anew in createSpecialRow()
        // whether a starter row is due. The refresh then comes back through onProviderRefreshed(),
        // which updates the bank's own starterGemRow.
        BuyMediator::itemOffer().item.reset();
        _provider->refresh();
    }
}

void ClassicMorePpMessageBox::onPreBuildMb() {
    const Ref<Clip> header = Classes::getClip("bank.Header");
    _creditsCounter = make<BankCreditsCounter>(header->child<TextField>("_credits"),
                                               Classes::getInstance("currency.CurrencyGlowingGem").as<DisplayObject>());
    // Has to follow the making of the counter, without which setViewPP() returns at once.
    setViewPP(_sessionModel->gameModel()->ppCache()->pp());
    _mbTitle->setDefaultTextFormat(header->child<TextField>("_title")->defaultTextFormat());
    _mbDescription->setDefaultTextFormat(header->child<TextField>("_description")->defaultTextFormat());

    _dispatcher->bubble(LogEvent::LOG_BANK_OPEN, logParam());
    TamselAppEventManager::instance().logOpenedBank(screenName(), _requiredPp);
    setLowerQueuesVisible(false);
    // The throbber is only made invisible, not closed; ending it stays with the code that put it
    // up.
    if (const auto throbber = TamselMessageBoxManager::instance().getMessageBoxOfType<ClassicPleaseWaitMessageBox>()) {
        throbber->setVisible(false);
    }
}

void ClassicMorePpMessageBox::onTopToBottomElementsComplete() {
    // The note stays in the column on mobile too, but invisible and one unit high, so that it
    // takes up next to no room.
    if (isMobile()) {
        _paymentNote->setVisible(false);
        _paymentNote->setHeight(1);
    }
    // The order of these calls is the order on screen, from top to bottom.
    _topToBottomElements.push_back(_creditsCounter);
    _topToBottomElements.push_back(_tabs);
    _topToBottomElements.push_back(_paymentNote);
}

double ClassicMorePpMessageBox::cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const {
    return element == _creditsCounter ? CREDITS_V_MARGIN : cTextFieldVMargin();
}

std::string ClassicMorePpMessageBox::screenName() const {
    const Ref<ScreenController> screens = ScreenController::current();
    if (!screens) {
        return "other";
    }
    if (screens->isScreenOfType<MapScreen>()) {
        return "map";
    }
    if (screens->isScreenOfType<StepIntroScreen>()) {
        return "intro";
    }
    // A grid counts as "lose" while the end-of-step popup is open. The map selector has no name of
    // its own here and falls to "other".
    if (screens->isScreenOfType<GridScreen>()) {
        return TamselMessageBoxManager::instance().hasMessageBoxOfType<ClassicEndStepLoseMessageBox>() ? "lose"
                                                                                                       : "grid";
    }
    return "other";
}

BankActionLogParam ClassicMorePpMessageBox::logParam() const {
    // Before onPostConstruct() and after dispose() there is no provider, and the context is all
    // that can be reported.
    if (!_provider) {
        return {.triggeredFrom = int(context())};
    }
    return {.lineupType = int(_provider->lineupType),
            .payerProfile = int(_provider->payerProfile),
            .boPromoApplied = int(_provider->boPromoApplied),
            .silentPromoApplied = int(_provider->silentPromoApplied),
            .triggeredFrom = int(context())};
}

// Tied to the stage event and not to hide(), so the lower queues come back whichever way the bank
// leaves the stage.
void ClassicMorePpMessageBox::onRemoved() {
    setLowerQueuesVisible(true);
}

void ClassicMorePpMessageBox::dispose() {
    if (_tabs) {
        _tabs->dispose();
    }
    if (_provider) {
        // The bank's rows go with it, and so do their helpers, but for a purchase that the store has yet to answer.
        _provider->dispose();
    }
    // Left running, the timer would call onTutoTimer() on a disposed bank.
    if (_tutoTimer) {
        _tutoTimer->stop();
    }
    _provider.reset();
    _paymentNote.reset();
    _creditsCounter.reset();
    ClassicInfoMessageBox::dispose();
}

}
