#pragma once

#include "domain/analytics/LogEvent.h"
#include "domain/analytics/LogModel.h"
#include "domain/analytics/PurchaseContext.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {

class BuyMediatorItem;
class IBuyable;
class MobileBuyableItemInfo;
class PpModel;

/// Counts play into the LogModel's records, and fills a record when it is due. What depends on where the player is, is
/// left to the subclasses.
class BaseLogProcessor : public Object {
public:
    /// The result codes of a grid.
    static constexpr unsigned WIN = 1;
    static constexpr unsigned LOSE_DP = 2;
    static constexpr unsigned LOSE_TIME = 3;
    static constexpr unsigned LOSE_QUIT = 4;
    static constexpr unsigned LOSE_RETRY = 5;
    static constexpr unsigned LOSE_RETRY_FUE = 6;
    static constexpr unsigned LOSE_RETRY_FUE_FORCED = 7;

    void wire(Wiring& wiring) override;

    // The grid in play.
    void initIngameLogSession();
    void increaseRetryCounter() { ++_logModel->nbGridRetries; }
    void increaseExtraTimeCounter();
    void increaseMedikitCounter();
    void initEndGridLogSession() { _logModel->endGridLogSessionInit(); }
    void setTuning(const Ref<TuningController>& tuning);
    void buyBoosterEndGridLogSession(int boosterId);
    void useBoosterEndGridLogSession(int boosterId);
    void increaseActionCounter();
    void increaseBonusTimeUsedCounter() { ++grid().num_bt_used; }
    void increaseDpUsed(int value);
    void increaseDpFound(int value);
    /// Fills the LogModel's end-of-grid record; false, after a warning, when there is no grid to describe.
    virtual bool fillEndGridLogSession(const FillEndGridLogParam& end) = 0;
    virtual const BoosterUseLogSession& fillBoosterUseLogSession(const BoosterUseLogParam& use) = 0;

    // The step and the map.
    void initEndStepLogSession() { _logModel->endStepLogSessionInit(); }
    void increaseEndStepRetryCounter() { ++step().num_tries; }
    void endStepIncreaseHpLost() { ++step().num_hp_lost; }
    virtual const EndStepLogsSession& fillEndStepLogSession();
    MapCompletedLogsSession fillMapCompletedLogsSession() const;
    void saveGlobalLogSession(const GlobalLogIds& ids);

    // The bank.
    const BankOpenLogsSession& openBank(const BankActionLogParam& bank);
    virtual const BankCloseLogsSession& closeBank() = 0;
    void bankAddPPFromHomeOffer(int gems);
    void bankAddPPFromPurchase(int gems);
    void bankSetVideoOfferValues(const BankVideoDataParam& videos);

    // Purchases and gifts.
    const VirtualGoodBuyLogsSession& virtualGoodBuy(const IBuyable& good, const PurchaseContext& context);
    const VirtualGoodBuyLogsSession& virtualGoodBuy(const BuyMediatorItem& request);
    MobilePurchaseLogsSession fillMobilePurchaseLogSession(const BuyMediatorItem& request) const;
    const PPEcoLogSession& mobileTutoPPRewardedWith(int gems);
    const BoosterEcoLogSession& logRewardedBooster(const BoosterEcoLogParams& reward);

protected:
    /// The open records.
    EndGridLogsSession& grid() const { return _logModel->endGridLogSession(); }
    EndStepLogsSession& step() const { return _logModel->endStepLogSession(); }

    virtual bool isBonusContext() const = 0;
    virtual std::vector<std::string> defaultGlobalLogIds() const = 0;
    virtual void fillGlobalLogSession(GlobalLogSession& context) const = 0;

    // Each fills the fields of one kind of record, and of the kinds that it extends.
    virtual void initMapLogsSession(MapLogsSession& record) const = 0;
    virtual void initStepLogsSession(StepLogsSession& record) const = 0;
    virtual void initGridSkillsLogsSession(BaseGridSkillsLogsSession& record) const = 0;
    virtual void initVirtualGoodBuySession(VirtualGoodBuyLogsSession& record) const = 0;
    virtual void initBankLogsSession(BankLogsSession& record, const BankActionLogParam& bank) const = 0;
    virtual void initPPEco(PPEcoLogSession& record) const = 0;
    virtual void initBoosterEco(BoosterEcoLogSession& record, const BoosterEcoLogParams& reward) const = 0;

    Injected<LogModel> _logModel;

private:
    VirtualGoodBuyLogsSession& fillPurchase(int virtualGoodType, int itemId, const PurchaseContext& context);

    Injected<PpModel> _ppModel;
};

}
