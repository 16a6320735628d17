/*
 * Fills the bank's main tab: at most one special row on top, then the gem packs. Both versions of
 * refresh() clear the tab, release the previous helpers, choose the special row, add the packs and
 * end with EVENT_REFRESHED, on which the bank reads the rows and the pack count. The special row
 * comes first because it affects how many packs follow and where they start. The base leaves the
 * choice of packs to WebOfferLineup, while the mobile provider takes those that have a store
 * price. A tapped pack goes through onBuy(), which sends a purchase event and does not itself buy.
 */
#include "features/shop/bank/PpOfferProvider.h"

#include "domain/analytics/AppEventManager.h"
#include "domain/analytics/LogController.h"
#include "domain/analytics/LogEvent.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/DiscountTableHelper.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/PromoDisplayHelper.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/SponsorshipState.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/bank/PpTutoHelper.h"
#include "features/shop/bank/StarterPackOfferHelper.h"
#include "features/shop/rows/ClassicRow.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/core/MainLoop.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double X = 5;
constexpr double ROW_GAP = 2;
constexpr double TOP_WITH_SPECIAL_ROW = 2;
constexpr double TOP = 15;
constexpr std::size_t PACKS_WITH_SPECIAL_ROW = 4;
constexpr std::size_t PACKS = 5;
constexpr double STARTER_GEMS_HINT_DELAY_MS = 2000;
constexpr std::string_view MOST_POPULAR = "most_popular";
/// A bank opened from the map, a grid or a step's start offers gems alone; any other, for an item.
constexpr std::array BASIC_OFFER_CONTEXTS{ClassicMorePpMessageBox::CONTEXT_MAP, ClassicMorePpMessageBox::CONTEXT_GRID,
                                          ClassicMorePpMessageBox::CONTEXT_START_STEP};

// Dereferences the product, so the caller must have made sure that there is one. Either price is
// enough.
bool hasPrice(const MobileBuyableItemInfo& good) {
    const BuyableProduct& product = *good.buyableProduct();
    return product.price || product.originalPrice;
}

bool isMostPopular(const BuyableProduct& product) {
    const auto found = product.vgProps.find(std::string(MOST_POPULAR));
    // The key alone is not enough: a pack that carries it with a zero value is not marked.
    return found != product.vgProps.end() && found->second;
}

}

PpOfferProvider::PpOfferProvider(BankOpening opening, const Ref<SessionModel>& sessionModel,
                                 const Ref<ProgressController>& progressController, const Ref<PpModel>& ppCache,
                                 const Ref<EventDispatcher>& globalDispatcher,
                                 const Ref<ScreenController>& screenController)
    : _opening(opening),
      _sessionModel(sessionModel),
      _progressController(progressController),
      _ppCache(ppCache),
      _dispatcher(globalDispatcher),
      _screenController(screenController) {}

void PpOfferProvider::construct() {
    EmptyTabContentProvider::construct();
    _silentPromoHelper = make<SilentPromoHelper>();
    _dispatcher->bubble(LogEvent::LOG_BANK_SET_VIDEO_DATA, {.eligible = false, .timesLaunched = 0});
    const Ref<CanvasUserInfo> userInfo = _sessionModel->userInfo();
    // Needed before the first refresh(), as createSpecialRow() uses it without a null check.
    _offersCondition =
        make<OffersCondition>(make<SponsorshipState>(_progressController, userInfo), userInfo, _progressController);
}

// The offers are tried in order of rank and the first that applies wins: the tutorial gift, the
// starter pack, then the starter gems. Null means that the packs stand alone.
Ref<BaseRow> PpOfferProvider::createSpecialRow() {
    if (TutorialState::ppTutoRequired() && TutorialState::ppTutoStarted()) {
        const StaticGameData& global = StaticData::instance().global();
        const int reward = global.userReward();
        // The second figure is the reward times the exchange rate: a reward of 5 at a rate of 10
        // gives 5 and 50.
        const auto row = make<SpecialRow>(reward, reward * global.ppExchangeRate(), SpecialRow::T_FREE_GIFT);
        _ppTutoHelper =
            make<PpTutoHelper>(_buttonHelper, row, row->_btn, _ppCache,
                               Callback<>(this, &PpOfferProvider::onTutoGiftTaken), Ref<EventDispatcher>(_dispatcher));
        // Set before the packs are added, because addGemRows() disables their buttons when it
        // finds this row.
        tutoRow = row;
        return row;
    }
    // In the two grid contexts the starter pack is passed over, and the choice goes on to the
    // starter gems.
    if (_offersCondition->getOfferType() == OffersCondition::OFFER_START_PACK &&
        _opening.context != ClassicMorePpMessageBox::CONTEXT_GRID &&
        _opening.context != ClassicMorePpMessageBox::CONTEXT_BOOSTER_GRID) {
        _starterHelper = make<StarterPackOfferHelper>(
            _buttonHelper,
            make<StarterPackPurchaseHelper>(Ref<EventDispatcher>(_dispatcher), _sessionModel,
                                            StarterPackPurchaseHelper::CONTEXT_BANK),
            Callback<>(this, &PpOfferProvider::onStarterPackSent));
        return _starterHelper->row();
    }
    if (StarterPackOfferHelper::isStarterGemOfferDue(_sessionModel)) {
        _starterHelper =
            StarterPackOfferHelper::forStarterGems(_buttonHelper, Ref<EventDispatcher>(_dispatcher), _sessionModel);
        starterGemRow = _starterHelper->row();
        MainLoop::instance().after(STARTER_GEMS_HINT_DELAY_MS, {this, &PpOfferProvider::startStarterGemsHint});
        return starterGemRow;
    }
    return nullptr;
}

void PpOfferProvider::onTutoGiftTaken() {
    // releaseHelpers() leaves tutoRow alone, so it has to be cleared here. Otherwise the refresh
    // would keep the packs disabled, and the bank would go on refusing to close.
    tutoRow.reset();
    refresh();
}

void PpOfferProvider::onStarterPackSent() {
    // Lowered before the event and the refresh, so that whatever reads the flag in either finds
    // the pack gone.
    TamselDataStore::instance().setStarterPackAvailable(false);
    _dispatcher->bubble(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
    refresh();
}

void PpOfferProvider::startStarterGemsHint() {
    TutorialGate::instance().startStarterGemsTuto();
}

void PpOfferProvider::onBuy(const Ref<ClassicRow>& row) {
    const Ref<MobileBuyableItemInfo> good = row->itemInfo();
    // The callback keeps its own hold on the good, so it can report the gems even after a refresh
    // has removed the row.
    const auto item = make<BuyMediatorItem>(good, Callback<>(this, [this, good] {
                                                _dispatcher->bubble(LogEvent::LOG_BANK_ADD_PP_PURCHASE,
                                                                    good->buyableProduct()->displayAmountInt());
                                            }));
    AppEventManager::instance().logInitiatedCheckout(*good->buyableProduct());
    if (const auto log = LogController::instance()) {
        PurchaseContext context = _opening.isGridMode ? log->currentGridInfoStruct() : log->currentStepStruct();
        if (_opening.isGridMode) {
            // Retries do not count the first attempt: after 2 retries this is try 3.
            context.num_tries = log->nbGridRetries() + 1;
        }
        item->setContext(context);
    }
    item->setScreenContext();
    // The starter pack is withdrawn at the tap, ahead of the store's answer, and listeners hear of
    // it before the purchase event goes out.
    TamselDataStore::instance().setStarterPackAvailable(false);
    _dispatcher->dispatch(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
    // Sent last, since the item travels with the event and needs its contexts by then.
    _dispatcher->bubble(GameEvent::BUY_EVENT, item);
}

// Returns where the next row starts: a row 40 high at 15 gives 57, the gap of 2 included.
double PpOfferProvider::addRow(const Ref<BaseRow>& row, double y) {
    row->setPosition(X, y);
    _root->addChild(row);
    return y + row->height() + ROW_GAP;
}

// Runs at the start of every refresh and on disposal, so helpers of an old line-up do not outlive
// their rows.
void PpOfferProvider::releaseHelpers() {
    if (_ppTutoHelper) {
        _ppTutoHelper->dispose();
        _ppTutoHelper.reset();
    }
    if (_starterHelper) {
        _starterHelper->dispose();
        _starterHelper.reset();
    }
    starterGemRow.reset();
}

void PpOfferProvider::dispose() {
    releaseHelpers();
    tutoRow.reset();
    EmptyTabContentProvider::dispose();
}

// Gives the height at which the packs begin: 15 without a special row, or 64 below one that is 60
// high (2 + 60 + 2).
double PpOfferProvider::addSpecialRow(const Ref<BaseRow>& special) {
    return special ? addRow(special, TOP_WITH_SPECIAL_ROW) : TOP;
}

void PpOfferProvider::addGemRows(const BuyableList& goods, int firstPicture, int pictureStep,
                                 const Ref<MobileBuyableItemInfo>& bestValue, double y) {
    int picture = firstPicture;
    for (const auto& good : goods) {
        // The best value is matched by identity, so a null bestValue marks no pack.
        const auto row = make<ClassicRow>(good, picture, isMostPopular(*good->buyableProduct()), good == bestValue);
        // While the gift is on show the packs can be seen but not bought.
        if (tutoRow) {
            row->_btn->setDisable();
        } else {
            _buttonHelper->registerButton(row->_btn, {this, [this, row] { onBuy(row); }});
        }
        y = addRow(row, y);
        // A step of -1 counts the pictures down: starting from 5, three packs get 5, 4 and 3.
        picture += pictureStep;
    }
    // Counts the packs without the special row; the bank closes itself on zero unless the gift is
    // shown.
    _numOffersDisplayed = int(goods.size());
}

bool PpOfferProvider::isBasicOffer() const {
    return std::ranges::find(BASIC_OFFER_CONTEXTS, _opening.context) != BASIC_OFFER_CONTEXTS.end();
}

bool PpOfferProvider::isPayer() const {
    // The two counts are added, so gems bought on either side make a payer: 0 and 20 are enough.
    return _sessionModel->userInfo()->ppBoughtFb + TamselDataStore::instance().ipadPpBought() > 0;
}

unsigned PpOfferProvider::userInfoToPayerProfile(const CanvasUserInfo& userInfo, bool isItemOffer) {
    return WebOfferLineup::payerProfile(userInfo.ppBoughtFb, userInfo.arpt, isItemOffer);
}

void PpOfferProvider::refresh() {
    clear();
    releaseHelpers();
    const Ref<BaseRow> special = createSpecialRow();
    const bool isItemOffer = !isBasicOffer();
    payerProfile = userInfoToPayerProfile(*_sessionModel->userInfo(), isItemOffer);
    const auto reverseTest = TamselABTests::getAB(TamselABTests::REVERSE_BANK_LINEUP, true);
    // The reversal needs both the test to exist and its value to be true; a missing test leaves
    // the order as it is.
    const WebOfferLineup::Request request{.isItemOffer = isItemOffer,
                                          .hasSpecialRow = bool(special),
                                          .payerProfile = payerProfile,
                                          .isPayer = isPayer(),
                                          .reverseForPayers = reverseTest && reverseTest->boolValue(),
                                          .curPp = _opening.curPp,
                                          .requiredPp = _opening.requiredPp,
                                          .ppMax = _ppCache->ppMaxGD()};
    const WebOfferLineup::Lineup lineup =
        WebOfferLineup::choose(request, WebOfferLineup::Tables::fromGameData(StaticData::instance().global()),
                               StaticData::instance().buyableModule()->getBuyableInfos(VirtualGoodTypes::PP_OFFER));
    lineupType = lineup.lineupType;
    // Worked out before udpateOffers() touches the goods, so that its changes cannot count as
    // promotions here.
    boPromoApplied = std::ranges::any_of(lineup.goods, [](const auto& good) { return bool(good->promoData()); });
    // The silent promotions of an earlier line-up do not carry over to this one.
    for (const auto& good : lineup.goods) {
        good->PromoVgType = 0;
    }
    silentPromoApplied = _silentPromoHelper->udpateOffers(lineup.goods);

    // The inner call is an argument and runs first, so the special row is in place before the
    // first pack is added.
    addGemRows(lineup.goods, lineup.firstPicture, lineup.reversed ? -1 : 1, nullptr, addSpecialRow(special));
    dispatch(EVENT_REFRESHED);
}

void MobileOffersProvider::refresh() {
    clear();
    releaseHelpers();
    payerProfile = 1;
    const Ref<BaseRow> special = createSpecialRow();

    BuyableList goods = StaticData::instance().buyableModule()->getBuyableInfos(VirtualGoodTypes::PP_OFFER);
    const bool payer = isPayer();
    // The test for a product comes first, because hasPrice() would dereference a null one.
    std::erase_if(goods, [](const auto& good) { return !good->buyableProduct() || !hasPrice(*good); });

    const double y = addSpecialRow(special);
    // Cut before the reversal below, so payers and others get the same packs. Of 7 packs without a
    // special row, the first five stay, and a payer sees them as 5, 4, 3, 2, 1. The minimum keeps
    // resize() from padding a short list with null goods.
    goods.resize(std::min(goods.size(), special ? PACKS_WITH_SPECIAL_ROW : PACKS));
    if (payer) {
        std::ranges::reverse(goods);
    }
    // A loop of its own, so that the table knows the whole line-up before buildPromo() is asked
    // about any one pack.
    for (const auto& good : goods) {
        DiscountTableHelper::registerPack(good->buyableProduct()->priceValue,
                                          good->buyableProduct()->displayAmountInt());
    }
    Ref<MobileBuyableItemInfo> bestValue;
    double bestRatio = 1;
    for (const auto& good : goods) {
        // A promotion that the good already carries is kept; the discount table only fills the
        // gap.
        if (!good->promoData()) {
            good->attachPromo(DiscountTableHelper::buildPromo(good->buyableProduct()->priceValue,
                                                              good->buyableProduct()->displayAmountInt()));
        }
        // Starting from 1 with a strict comparison, a pack must really be cheaper to win, and the
        // first of equals stays: ratios of 0.9, 0.7 and 0.7 pick the second pack. If none is below
        // 1, no pack is marked.
        if (const auto& promo = good->promoData(); promo && promo->contentData && promo->priceRatio() < bestRatio) {
            bestRatio = promo->priceRatio();
            bestValue = good;
        }
    }
    // Pictures follow the packs through the reversal: with three packs, others get 1, 2, 3 and a
    // payer 3, 2, 1, so each pack keeps its own.
    addGemRows(goods, payer ? int(goods.size()) : 1, payer ? -1 : 1, bestValue, y);
    dispatch(EVENT_REFRESHED);
}

}
