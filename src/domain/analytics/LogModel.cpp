/*
 * Builds the end-of-grid and end-of-step records, in the phone variant when the layout is smart.
 * Each Init call destroys the record it replaces, so a reference obtained earlier must not be used
 * afterwards.
 */
#include "domain/analytics/LogModel.h"

#include "lumo/context/SettingsContext.h"

namespace quarrow::inline domain {
namespace {

template <class Record, class PhoneRecord>
std::unique_ptr<Record> recordForLayout() {
    return settingsContext().isSmartLayout ? std::make_unique<PhoneRecord>() : std::make_unique<Record>();
}

}

LogModel::LogModel(const Ref<CacheSerizalizer>& serializer) : globalLogSession(serializer) {
    endGridLogSessionInit();
    endStepLogSessionInit();
}

void LogModel::endGridLogSessionInit() {
    _endGrid = recordForLayout<EndGridLogsSession, SmartEndGridLogsSession>();
}

void LogModel::endStepLogSessionInit() {
    const auto previous = std::exchange(_endStep, recordForLayout<EndStepLogsSession, SmartEndStepLogsSession>());
    // There is no previous record on the constructor's call, so the counters keep their defaults.
    if (previous) {
        _endStep->num_tries = previous->num_tries;
        _endStep->num_hp_lost = previous->num_hp_lost;
    }
}

}
