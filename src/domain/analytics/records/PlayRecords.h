#pragma once

#include "domain/analytics/records/LogsSession.h"
#include "platform/core/Ref.h"

namespace quarrow::inline domain {

class BoStep;

/// Counts by booster id, written as text.
using BoosterCounts = std::map<std::string, unsigned>;

/// What is counted both over a grid and over its step. `dp` is the grid's health, `pdp` a pick-up that costs some.
struct PlayCounters {
    void buyBoost(int boosterId) { ++boosts_bought[std::to_string(boosterId)]; }
    void countBoostUse(int boosterId);
    void writeCounters(Json& params) const;

    /// The lives at the end.
    unsigned hp_end = 0;
    unsigned num_actions = 0;
    unsigned num_dp_used = 0;
    unsigned num_pdp_found = 0;
    unsigned num_pdp_used = 0;
    unsigned num_solved = 0;
    unsigned num_traps_found = 0;
    unsigned stars_won = 0;
    /// Seconds.
    unsigned time = 0;
    unsigned used_extratime = 0;
    unsigned used_medikit = 0;
    BoosterCounts boosts_bought;
    BoosterCounts boosts_used;
};

class EndGridLogsSession : public BaseGridSkillsLogsSession, public PlayCounters {
public:
    EndGridLogsSession();

    std::string_view key() const override { return _isBonusBox ? "end_bonus_grid" : "end_grid_v3"; }
    void setIsBonusBox(bool isBonusBox) { _isBonusBox = isBonusBox; }
    void useBoost(int boosterId);

    unsigned actual_difficulty = 0;
    unsigned actual_time = 0;
    int boostsUsedCount = 0;
    /// 1 in full screen.
    unsigned display_mode = 0;
    unsigned distrib_id = 0;
    unsigned end_dp = 0;
    unsigned expected_difficulty = 0;
    bool first_try = true;
    unsigned fps = 0;
    /// One of BaseLogProcessor's result codes.
    unsigned game_won = 0;
    /// From 0 for a width of 5 to 3 for one of 20.
    unsigned grid_size = 0;
    /// Rounded up to a multiple of 5.
    unsigned width = 0;
    unsigned height = 0;
    unsigned index_in_step = 0;
    bool is_solvable = false;
    /// Time pick-ups.
    unsigned num_bt_used = 0;
    unsigned num_crosses = 0;
    unsigned pp_bought_fb = 0;
    unsigned pp_earned_video = 0;
    unsigned time_limit = 0;
    double trap_value_expected = UNSET;
    double tuning_dp_lose = UNSET;
    double tuning_dp_win = UNSET;
    double tuning_dp_win_density = UNSET;
    /// The second at which the player last launched a grid.
    unsigned start_ts;

protected:
    void writeFields(Json& params) const override;
    FieldNames exclusions() const override { return {"num_pdp_found", "num_pdp_used"}; }

private:
    bool _isBonusBox = false;
};

class EndStepLogsSession : public StepLogsSession, public PlayCounters {
public:
    static constexpr unsigned STEP_TYPE_STAR = 1;
    static constexpr unsigned STEP_TYPE_TREASURE = 2;

    EndStepLogsSession();

    std::string_view key() const override { return "end_step"; }
    void useBoost(int boosterId) { countBoostUse(boosterId); }
    /// Takes the seconds since the last time that any such record did.
    void setLastStepDelay();
    void setStepType(const Ref<BoStep>& step);

    unsigned last_step_delay = 0;
    unsigned num_hp_lost = 0;
    unsigned num_free_squares = 0;
    unsigned num_tries = 0;
    /// As the map's progress counts them.
    unsigned step_tries = 0;
    unsigned step_type = 0;

protected:
    void writeFields(Json& params) const override;
    FieldNames exclusions() const override;
};

/// The phone layout's two records, which report other fields under other names.
class SmartEndGridLogsSession final : public EndGridLogsSession {
public:
    std::string_view key() const override { return "end_grid_phone"; }

private:
    FieldNames exclusions() const override;
};

class SmartEndStepLogsSession final : public EndStepLogsSession {
public:
    std::string_view key() const override { return "end_step_phone"; }

private:
    FieldNames exclusions() const override;
};

class MapCompletedLogsSession final : public MapLogsSession {
public:
    std::string_view key() const override { return "map_completed"; }
};

class BoosterUseLogSession final : public BaseGridLogsSession {
public:
    std::string_view key() const override { return "booster_use"; }

    unsigned booster_id = 0;
    /// All the boosters owned.
    unsigned booster = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned actual_difficulty = 0;
    unsigned distrib_id = 0;
    unsigned is_max_reached = 0;
    unsigned is_forced_booster = 0;
    unsigned is_free_booster = 0;
    unsigned during_prompt = 0;
    unsigned from_prompt = 0;
    unsigned dp = 0;
    unsigned init_dp = 0;
    unsigned num_traps_found = 0;
    unsigned num_traps_in_grid = 0;
    unsigned num_fulls_found = 0;
    unsigned remaining_fulls = 0;
    /// Seconds; 0 when the limit has passed or the grid has none.
    unsigned remaining_time_timer = 0;
    unsigned remaining_time_3_stars = 0;
    unsigned remaining_time_2_stars = 0;
    unsigned remaining_time_1_star = 0;
    /// Of this booster, on this grid.
    unsigned num_boosters_used = 0;
    unsigned num_boosters_bought = 0;

private:
    void writeFields(Json& params) const override;
};

}
