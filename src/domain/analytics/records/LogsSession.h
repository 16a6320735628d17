#pragma once

#include "domain/analytics/LogAction.h"

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace quarrow::inline domain {

/// An analytics record: plain fields, named as they travel, which become the parameters of one action.
class LogsSession {
public:
    /// The value of a real field that nothing has filled.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    virtual ~LogsSession() = default;

    /// The action's name.
    virtual std::string_view key() const = 0;
    /// The action holds the values of this moment.
    LogAction toLogAction() const;
    Json toObject() const;

protected:
    using FieldNames = std::vector<std::string_view>;

    /// Adds every field to the parameters. An override begins by calling its base.
    virtual void writeFields(Json& /*params*/) const {}
    /// The fields that are counted but not reported.
    virtual FieldNames exclusions() const { return {}; }
};

// Each of these adds one level of context to the one before. A bonus page stands in for a map, and a spot for a step.

class MapLogsSession : public LogsSession {
public:
    int saga_index = 0;
    unsigned saga_id = 0;
    int season_index = 0;
    int map_index = 0;
    unsigned map_id = 0;

protected:
    void writeFields(Json& params) const override;
};

class StepLogsSession : public MapLogsSession {
public:
    unsigned step_id = 0;
    int step_index = 0;

protected:
    void writeFields(Json& params) const override;
};

class BaseGridLogsSession : public StepLogsSession {
public:
    unsigned grid_id = 0;
    unsigned grid_index = 0;
    unsigned grid_type = 0;
    /// 0 for pixel art, 1 for a generated grid.
    unsigned generation_type = 0;
    unsigned num_tries = 0;

protected:
    void writeFields(Json& params) const override;
};

/// How well the player plays: velocity in hundredths, and each quest's failures, mistakes and solved cells per grid.
struct SkillFields {
    double arpt = LogsSession::UNSET;
    double velocity = LogsSession::UNSET;
    double leg_fpg = LogsSession::UNSET;
    double leg_mpg = LogsSession::UNSET;
    double leg_spg = LogsSession::UNSET;
    double main_fpg = LogsSession::UNSET;
    double main_mpg = LogsSession::UNSET;
    double main_spg = LogsSession::UNSET;

    void writeSkills(Json& params) const;
};

class BaseGridSkillsLogsSession : public BaseGridLogsSession, public SkillFields {
public:
    unsigned main_level = 0;
    unsigned leg_level = 0;
    int tuning_code = 0;

protected:
    void writeFields(Json& params) const override;
};

}
