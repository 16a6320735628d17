/*
 * Fills the records of a finished grid, a finished step and a booster use, and writes them out as
 * JSON parameters. Each writeFields override calls its base first and then merges its own fields
 * with update, so a key written later replaces an equal one written earlier. The grid and step
 * records also merge the shared counters through writeCounters. Exclusion lists name fields by the
 * same text as their keys, so a renamed field must be renamed there too. The time between steps
 * rests on one mark in Runtime, which all step records share.
 */
#include "domain/analytics/records/PlayRecords.h"

#include "domain/analytics/records/LogFields.h"
#include "domain/gamedata/BoStep.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr double MS_PER_SECOND = 1000;

// The division is done in double, so 12500 ms becomes 12.5 before the conversion to unsigned.
unsigned secondsSinceStart() {
    return toUint32(static_cast<double>(Clock::instance().processMs()) / MS_PER_SECOND);
}

// The initializer runs when Runtime first makes the mark, so the first access decides the starting
// second.
struct LastStepMark {
    unsigned seconds = secondsSinceStart();
};

}

// A use also counts as an action, while buyBoost leaves num_actions alone. The map entry starts at
// 0 when the id is new: two uses of booster 3 add 2 to num_actions and leave "3" at 2 in
// boosts_used.
void PlayCounters::countBoostUse(int boosterId) {
    ++num_actions;
    ++boosts_used[std::to_string(boosterId)];
}

// Not virtual and not part of the writeFields chain, so each record that inherits the counters has
// to call it itself.
void PlayCounters::writeCounters(Json& params) const {
    params.update({LOG_FIELD(hp_end), LOG_FIELD(num_actions), LOG_FIELD(num_dp_used), LOG_FIELD(num_pdp_found),
                   LOG_FIELD(num_pdp_used), LOG_FIELD(num_solved), LOG_FIELD(num_traps_found), LOG_FIELD(stars_won),
                   LOG_FIELD(time), LOG_FIELD(used_extratime), LOG_FIELD(used_medikit), LOG_FIELD(boosts_bought),
                   LOG_FIELD(boosts_used)});
}

// The start time is read once, here. A record made before LAST_GRID_STARTED_TS is updated for the
// new grid keeps the earlier grid's time.
EndGridLogsSession::EndGridLogsSession() : start_ts(toUint32(settingsContext().LAST_GRID_STARTED_TS)) {}

// Keeps the total over all boosters in step with the counts by id. Calling countBoostUse directly
// on a grid record would leave boostsUsedCount behind.
void EndGridLogsSession::useBoost(int boosterId) {
    countBoostUse(boosterId);
    ++boostsUsedCount;
}

void EndGridLogsSession::writeFields(Json& params) const {
    BaseGridSkillsLogsSession::writeFields(params);
    writeCounters(params);
    params.update({LOG_FIELD(actual_difficulty),
                   LOG_FIELD(actual_time),
                   LOG_FIELD(boostsUsedCount),
                   LOG_FIELD(display_mode),
                   LOG_FIELD(distrib_id),
                   LOG_FIELD(end_dp),
                   LOG_FIELD(expected_difficulty),
                   LOG_FIELD(first_try),
                   LOG_FIELD(fps),
                   LOG_FIELD(game_won),
                   LOG_FIELD(grid_size),
                   LOG_FIELD(width),
                   LOG_FIELD(height),
                   LOG_FIELD(index_in_step),
                   LOG_FIELD(is_solvable),
                   LOG_FIELD(num_bt_used),
                   LOG_FIELD(num_crosses),
                   LOG_FIELD(pp_bought_fb),
                   LOG_FIELD(pp_earned_video),
                   LOG_FIELD(time_limit),
                   LOG_FIELD(trap_value_expected),
                   LOG_FIELD(tuning_dp_lose),
                   LOG_FIELD(tuning_dp_win),
                   LOG_FIELD(tuning_dp_win_density),
                   LOG_FIELD(start_ts)});
}

// Without this access the mark would first be made inside setLastStepDelay, and the first delay
// would miss the time since the first record was constructed.
EndStepLogsSession::EndStepLogsSession() {
    // The first record of a run sets the mark.
    Runtime::get<LastStepMark>();
}

// Reads the old mark and moves it to now in one exchange. With the mark at 40 and now at 100 the
// delay is 60 and the mark becomes 100. A second call for the same step would measure from the
// first, so call it once per record.
void EndStepLogsSession::setLastStepDelay() {
    const unsigned now = secondsSinceStart();
    last_step_delay = now - std::exchange(Runtime::get<LastStepMark>().seconds, now);
}

// An empty step, or one of any type but treasure, is reported as a star step. Until this is called
// step_type stays 0, which is neither constant.
void EndStepLogsSession::setStepType(const Ref<BoStep>& step) {
    step_type = step && step->type() == BoStep::TYPE_TREASURE ? STEP_TYPE_TREASURE : STEP_TYPE_STAR;
}

void EndStepLogsSession::writeFields(Json& params) const {
    StepLogsSession::writeFields(params);
    writeCounters(params);
    params.update({LOG_FIELD(last_step_delay), LOG_FIELD(num_hp_lost), LOG_FIELD(num_free_squares),
                   LOG_FIELD(num_tries), LOG_FIELD(step_tries), LOG_FIELD(step_type)});
}

LogsSession::FieldNames EndStepLogsSession::exclusions() const {
    return {"num_actions",      "num_dp_used", "num_pdp_found",  "num_pdp_used",
            "num_free_squares", "num_solved",  "num_traps_found"};
}

// Replaces the base's list and does not extend it, so num_pdp_found and num_pdp_used, which the
// base leaves out, are not excluded here.
LogsSession::FieldNames SmartEndGridLogsSession::exclusions() const {
    return {"saga_index",     "saga_id",     "season_index", "map_id",          "step_id",      "actual_time",
            "display_mode",   "num_bt_used", "num_crosses",  "pp_earned_video", "pp_bought_fb", "time_limit",
            "used_extratime", "grid_type",   "leg_level",    "leg_fpg",         "leg_mpg",      "leg_spg"};
}

// This too replaces the base's list: num_actions, num_solved and the other counters that
// EndStepLogsSession leaves out are not excluded for the phone.
LogsSession::FieldNames SmartEndStepLogsSession::exclusions() const {
    return {"saga_index",     "saga_id",   "season_index", "map_id",  "step_id",
            "used_extratime", "leg_level", "leg_fpg",      "leg_mpg", "leg_spg"};
}

// This record has no PlayCounters base, so num_traps_found is its own field and must be filled
// separately from the grid record's.
void BoosterUseLogSession::writeFields(Json& params) const {
    BaseGridLogsSession::writeFields(params);
    params.update({LOG_FIELD(booster_id),
                   LOG_FIELD(booster),
                   LOG_FIELD(width),
                   LOG_FIELD(height),
                   LOG_FIELD(actual_difficulty),
                   LOG_FIELD(distrib_id),
                   LOG_FIELD(is_max_reached),
                   LOG_FIELD(is_forced_booster),
                   LOG_FIELD(is_free_booster),
                   LOG_FIELD(during_prompt),
                   LOG_FIELD(from_prompt),
                   LOG_FIELD(dp),
                   LOG_FIELD(init_dp),
                   LOG_FIELD(num_traps_found),
                   LOG_FIELD(num_traps_in_grid),
                   LOG_FIELD(num_fulls_found),
                   LOG_FIELD(remaining_fulls),
                   LOG_FIELD(remaining_time_timer),
                   LOG_FIELD(remaining_time_3_stars),
                   LOG_FIELD(remaining_time_2_stars),
                   LOG_FIELD(remaining_time_1_star),
                   LOG_FIELD(num_boosters_used),
                   LOG_FIELD(num_boosters_bought)});
}

}
