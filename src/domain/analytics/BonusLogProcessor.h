/*
 * Swaps the place-dependent parts of the saga processor for bonus versions and leaves the rest of
 * its logging as inherited.
 */
#pragma once

#include "domain/analytics/SagaLogProcessor.h"

namespace quarrow::inline domain {

/// Describes play on bonus pages (bean "bonusLogProcessor").
class BonusLogProcessor final : public SagaLogProcessor {
private:
    // Ends up as `is_bonus_box` in the mobile purchase record.
    bool isBonusContext() const override { return true; }
    std::vector<std::string> defaultGlobalLogIds() const override;
    void fillGlobalLogSession(GlobalLogSession& context) const override;
    void initMapLogsSession(MapLogsSession& record) const override;
    void initStepLogsSession(StepLogsSession& record) const override;
};

}
