#pragma once

#include "domain/analytics/GlobalLogSession.h"
#include "domain/analytics/records/EconomyRecords.h"
#include "domain/analytics/records/PlayRecords.h"

namespace quarrow::inline domain {

/// The bean "logModel": the analytics records that are open or reused, and the counters of the grid in play.
class LogModel : public Object {
public:
    explicit LogModel(const Ref<CacheSerizalizer>& serializer);

    /// Each of these three lasts until its `Init` replaces it.
    EndGridLogsSession& endGridLogSession() { return *_endGrid; }
    EndStepLogsSession& endStepLogSession() { return *_endStep; }
    BankCloseLogsSession& bankCloseLogSession() { return _bankClose; }

    void endGridLogSessionInit();
    /// The tries and the lives lost carry over.
    void endStepLogSessionInit();
    void bankCloseLogSessionInit() { _bankClose = {}; }

    GlobalLogSession globalLogSession;
    BoosterUseLogSession useBoosterLogSession;
    BankOpenLogsSession bankOpenLogSession;
    VirtualGoodBuyLogsSession virtualGoodBuy;
    PPEcoLogSession ppEco;
    BoosterEcoLogSession boosterEco;

    /// The retries of the grid in play, and its continues of each kind.
    int nbGridRetries = 0;
    int nbExtraTime = 0;
    int nbMedikit = 0;

private:
    std::unique_ptr<EndGridLogsSession> _endGrid;
    std::unique_ptr<EndStepLogsSession> _endStep;
    BankCloseLogsSession _bankClose;
};

}
