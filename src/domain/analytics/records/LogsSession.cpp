/*
 * Turns a record into a named log action. toLogAction() starts the virtual writeFields() chain, in
 * which each class lets its base write first and then adds its own level, from saga and map down
 * to step, grid and skills. Exclusions are applied last, to the complete set.
 */
#include "domain/analytics/records/LogsSession.h"

#include "domain/analytics/records/LogFields.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

LogAction LogsSession::toLogAction() const {
    // An empty object and not null, since erase() by name throws on a null value.
    Json params = Json::object();
    writeFields(params);
    // Done after all classes have written, so a record can drop inherited parameters too; a name
    // that is not there is ignored.
    for (const std::string_view name : exclusions()) {
        params.erase(std::string(name));
    }
    return {std::string(key()), std::move(params)};
}

Json LogsSession::toObject() const {
    return toLogAction().toObject();
}

void MapLogsSession::writeFields(Json& params) const {
    LogsSession::writeFields(params);
    params.update(
        {LOG_FIELD(saga_index), LOG_FIELD(saga_id), LOG_FIELD(season_index), LOG_FIELD(map_index), LOG_FIELD(map_id)});
}

void StepLogsSession::writeFields(Json& params) const {
    MapLogsSession::writeFields(params);
    params.update({LOG_FIELD(step_id), LOG_FIELD(step_index)});
}

void BaseGridLogsSession::writeFields(Json& params) const {
    StepLogsSession::writeFields(params);
    params.update({LOG_FIELD(grid_id), LOG_FIELD(grid_index), LOG_FIELD(grid_type), LOG_FIELD(generation_type),
                   LOG_FIELD(num_tries)});
}

// Kept apart from writeFields() so that records outside the grid hierarchy can include the skills
// as well.
void SkillFields::writeSkills(Json& params) const {
    params.update({LOG_FIELD(arpt), LOG_FIELD(velocity), LOG_FIELD(leg_fpg), LOG_FIELD(leg_mpg), LOG_FIELD(leg_spg),
                   LOG_FIELD(main_fpg), LOG_FIELD(main_mpg), LOG_FIELD(main_spg)});
}

void BaseGridSkillsLogsSession::writeFields(Json& params) const {
    BaseGridLogsSession::writeFields(params);
    writeSkills(params);
    params.update({LOG_FIELD(main_level), LOG_FIELD(leg_level), LOG_FIELD(tuning_code)});
}

}
