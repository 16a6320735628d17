/*
 * Declares the map variant of the saga processor: the base class drives the filling of records,
 * and the overrides supply the place, the global context and the answer that this is no bonus
 * play.
 */
#pragma once

#include "domain/analytics/SagaLogProcessor.h"

namespace quarrow::inline domain {

/// Describes play on the maps (bean "mapLogProcessor").
class MapLogProcessor final : public SagaLogProcessor {
public:
    const EndStepLogsSession& fillEndStepLogSession() override;

private:
    bool isBonusContext() const override { return false; }
    std::vector<std::string> defaultGlobalLogIds() const override;
    void fillGlobalLogSession(GlobalLogSession& context) const override;
    void initMapLogsSession(MapLogsSession& record) const override;
    void initStepLogsSession(StepLogsSession& record) const override;
};

}
