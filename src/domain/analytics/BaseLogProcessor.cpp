/*
 * Keeps running counters in records that `_logModel` holds, and completes a record when its event
 * is reported. The counting methods add to the open grid and step records, which the init calls
 * start. The fill methods first let a subclass's init hook describe the player's place and then
 * write their own fields over it. Several return a reference to a shared record that the next call
 * of the same kind overwrites, so a caller must be done with it by then.
 */
#include "domain/analytics/BaseLogProcessor.h"

#include "domain/economy/GenericVirtualGood.h"
#include "domain/economy/ItemPrice.h"
#include "domain/economy/SimplePrice.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/PromoData.h"
#include "domain/tuning/TuningController.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
namespace {

using namespace VirtualGoodTypes;

/// How the analytics class a change of the player's possessions.
enum Action : unsigned { BOUGHT, SPENT, GRANTED };

constexpr unsigned SOURCE_GEMS_TUTORIAL = 21;
constexpr unsigned SOURCE_BOOSTER_UNLOCK = 30;
constexpr double RATE_DOLLARS = 100;

// How a purchase of one type is reported: `ppAction` is for the gems, `action` for the good. The
// defaults suit a good paid for in gems, so the row {HK, 4} means gems SPENT and good BOUGHT,
// while {PP_OFFER, 1, BOUGHT} has both BOUGHT.
struct PurchaseCodes {
    int virtualGoodType;
    unsigned sourceType;
    Action ppAction = SPENT;
    Action action = BOUGHT;
};

// The size must match the number of rows: a larger one would add rows of type 0, which codesOf
// could then find.
constexpr std::array<PurchaseCodes, 15> PURCHASE_CODES{{
    {P_PACK, 20, GRANTED, GRANTED},
    {S_PACK, 1, GRANTED, GRANTED},
    {PP_OFFER, 1, BOUGHT},
    {VG_CURRENCY, 1, BOUGHT},
    {PP_OFFER_PROMO_5, 1, BOUGHT},
    {PP_OFFER_PROMO_10, 1, BOUGHT},
    {PP_OFFER_PROMO_12, 1, BOUGHT},
    {HK, 4},
    {INVENTORY_ITEM, 7},
    {CONTINUE, 22},
    {MAP_EARLY_UNLOCK, 24},
    {MAP_GATING_UNLOCK, 25},
    {MAP_EARLY_GATING_UNLOCK, 26},
    {BONUS_MAP_UNLOCK, 27},
    {NO_ADS, 28},
}};

// An unknown type is still reported, after a warning, with the source type passed in and the
// default actions.
PurchaseCodes codesOf(int virtualGoodType, unsigned lastSourceType) {
    const auto found = std::ranges::find(PURCHASE_CODES, virtualGoodType, &PurchaseCodes::virtualGoodType);
    if (found == PURCHASE_CODES.end()) {
        warning("unhandled vg type");
        return {virtualGoodType, lastSourceType};
    }
    return *found;
}

// Gives 0 for a good that has no price or none that can be had as a PpPrice.
int gemPriceOf(const IBuyable& good) {
    const Ref<ItemPrice> pricing = good.itemPriceClone();
    const Ref<PpPrice> price = pricing && pricing->price() ? PpPrice::extractPpPrice(pricing->price()) : nullptr;
    return price ? price->value() : 0;
}

}

void BaseLogProcessor::wire(Wiring& wiring) {
    wiring.inject(_logModel, "logModel");
    wiring.inject(_ppModel, "ppModel");
}

// Resets only the counts kept in the model itself. The step record has its own counts of extra
// time and medikits, which go on until that record is started again.
void BaseLogProcessor::initIngameLogSession() {
    _logModel->nbGridRetries = 0;
    _logModel->nbExtraTime = 0;
    _logModel->nbMedikit = 0;
}

void BaseLogProcessor::increaseExtraTimeCounter() {
    ++step().used_extratime;
    ++_logModel->nbExtraTime;
}

void BaseLogProcessor::increaseMedikitCounter() {
    ++step().used_medikit;
    ++_logModel->nbMedikit;
}

void BaseLogProcessor::setTuning(const Ref<TuningController>& tuning) {
    const DpTuning& health = tuning->playerDpTuning();
    grid().tuning_dp_lose = health.trapValue();
    grid().tuning_dp_win = health.dooberValue();
    grid().tuning_dp_win_density = health.dooberDensity();
    // The purchase record gets the code here too, because fillPurchase sets none itself.
    grid().tuning_code = _logModel->virtualGoodBuy.tuning_code = tuning->tuningCode();
}

void BaseLogProcessor::buyBoosterEndGridLogSession(int boosterId) {
    step().buyBoost(boosterId);
    grid().buyBoost(boosterId);
}

void BaseLogProcessor::useBoosterEndGridLogSession(int boosterId) {
    step().useBoost(boosterId);
    grid().useBoost(boosterId);
}

void BaseLogProcessor::increaseActionCounter() {
    ++grid().num_actions;
    ++step().num_actions;
}

// Counts uses, not amounts: 5 adds one to num_dp_used and -3 adds one to num_pdp_used. Zero counts
// with the positive values.
void BaseLogProcessor::increaseDpUsed(int value) {
    const auto counter = value >= 0 ? &PlayCounters::num_dp_used : &PlayCounters::num_pdp_used;
    ++(grid().*counter);
    ++(step().*counter);
}

void BaseLogProcessor::increaseDpFound(int value) {
    // Only negative finds are counted; zero and above change nothing.
    if (value < 0) {
        ++grid().num_pdp_found;
        ++step().num_pdp_found;
    }
}

// Returns the open record, not a copy, so later counts still change it.
const EndStepLogsSession& BaseLogProcessor::fillEndStepLogSession() {
    initStepLogsSession(step());
    step().setLastStepDelay();
    return step();
}

MapCompletedLogsSession BaseLogProcessor::fillMapCompletedLogsSession() const {
    MapCompletedLogsSession record;
    initMapLogsSession(record);
    return record;
}

void BaseLogProcessor::saveGlobalLogSession(const GlobalLogIds& ids) {
    GlobalLogSession& context = _logModel->globalLogSession;
    // Cleared first, so that a value the subclass does not fill stays unset and is passed over by
    // save, instead of being stored again from an earlier call.
    context.clear();
    fillGlobalLogSession(context);
    // The defaults stand in only when no ids are given; a list that is given but empty saves
    // nothing.
    context.save(ids.value_or(defaultGlobalLogIds()));
}

// The closing record is started along with the opening one, so that the bankAdd calls can gather
// gains in it while the bank is open. They must therefore come after this call.
const BankOpenLogsSession& BaseLogProcessor::openBank(const BankActionLogParam& bank) {
    initBankLogsSession(_logModel->bankOpenLogSession, bank);
    _logModel->bankCloseLogSessionInit();
    initBankLogsSession(_logModel->bankCloseLogSession(), bank);
    return _logModel->bankOpenLogSession;
}

void BaseLogProcessor::bankAddPPFromHomeOffer(int gems) {
    BankCloseLogsSession& record = _logModel->bankCloseLogSession();
    ++record.nb_transac_home_offer;
    record.pp_from_home_offer += gems;
}

void BaseLogProcessor::bankAddPPFromPurchase(int gems) {
    BankCloseLogsSession& record = _logModel->bankCloseLogSession();
    ++record.nb_transac_purchase;
    record.pp_from_purchase += gems;
}

void BaseLogProcessor::bankSetVideoOfferValues(const BankVideoDataParam& videos) {
    // Replaces the number, unlike the gains above, so `videos` must carry the total.
    _logModel->bankCloseLogSession().nb_videos_launched = videos.timesLaunched;
}

VirtualGoodBuyLogsSession& BaseLogProcessor::fillPurchase(int virtualGoodType, int itemId,
                                                          const PurchaseContext& context) {
    VirtualGoodBuyLogsSession& record = _logModel->virtualGoodBuy;
    initVirtualGoodBuySession(record);
    // Read after the init hook, since an unknown type keeps the source type that the record holds
    // at this point.
    const PurchaseCodes codes = codesOf(virtualGoodType, record.source_type);
    record.during_grid = record.purchase_context = context.during_grid;
    record.type = virtualGoodType;
    record.id = record.source_value = record.pp_source_value = itemId;
    record.source_type = record.pp_source_type = codes.sourceType;
    record.action = codes.action;
    record.pp_action = codes.ppAction;
    record.pp = _ppModel->pp();
    // The record is reused, so the rate and offer of an earlier purchase must not show up in this
    // one. The overload for store products sets them again.
    record.rate = LogsSession::UNSET;
    record.offer_id.reset();
    return record;
}

const VirtualGoodBuyLogsSession& BaseLogProcessor::virtualGoodBuy(const IBuyable& good,
                                                                  const PurchaseContext& context) {
    VirtualGoodBuyLogsSession& record = fillPurchase(good.virtualGoodType(), good.itemId(), context);
    // Negative because the gems leave the player: a price of 30 is logged as -30.
    record.delta_pp = -gemPriceOf(good);
    return record;
}

// The request must have an `mInfo` with a product, as both are used unchecked.
const VirtualGoodBuyLogsSession& BaseLogProcessor::virtualGoodBuy(const BuyMediatorItem& request) {
    const BuyableProduct& product = *request.mInfo->buyableProduct();
    VirtualGoodBuyLogsSession& record = fillPurchase(request.mInfo->type(), product.baseItemId(), product.context);
    const Ref<PromoData> promo = request.mInfo->promoData();
    const double priceRatio = promo ? promo->priceRatio() : 1;
    record.delta_pp = product.displayAmountInt();
    // Gems per hundred dollars at the price after the promotion: 500 gems at 5 dollars give 500 /
    // 5 * 100 = 10000, and with a price ratio of 0.5 they give 20000.
    record.rate = roundHalfUp(product.displayAmountInt() / (product.usdPrice * priceRatio) * RATE_DOLLARS);
    // A promotion without an id still changes the rate but names no offer; id 7 gives "promo_7".
    if (promo && promo->id != PromoData::NO_ID) {
        record.offer_id = "promo_" + std::to_string(promo->id);
    }
    return record;
}

// Builds a record of its own and returns it by value, so later purchases do not touch it.
MobilePurchaseLogsSession BaseLogProcessor::fillMobilePurchaseLogSession(const BuyMediatorItem& request) const {
    const BuyableProduct& product = *request.mInfo->buyableProduct();
    MobilePurchaseLogsSession record;
    initGridSkillsLogsSession(record);
    record.product_id = product.productId();
    record.currency_amount = product.price;
    record.amount = product.priceValue;
    record.currency_code = product.currencyCode;
    record.is_max_reached = product.context.is_max_reached;
    record.during_grid = product.context.during_grid;
    record.is_bonus_box = isBonusContext();
    return record;
}

const PPEcoLogSession& BaseLogProcessor::mobileTutoPPRewardedWith(int gems) {
    PPEcoLogSession& record = _logModel->ppEco;
    initPPEco(record);
    record.rate = RATE_DOLLARS;
    record.delta_pp = gems;
    // Set after the init hook, so the hook cannot change how the gift is classed.
    record.action = GRANTED;
    record.source_type = SOURCE_GEMS_TUTORIAL;
    return record;
}

const BoosterEcoLogSession& BaseLogProcessor::logRewardedBooster(const BoosterEcoLogParams& reward) {
    BoosterEcoLogSession& record = _logModel->boosterEco;
    initBoosterEco(record, reward);
    record.action = GRANTED;
    record.source_type = SOURCE_BOOSTER_UNLOCK;
    return record;
}

}
