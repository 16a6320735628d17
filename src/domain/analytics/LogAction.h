#pragma once

#include "platform/core/Json.h"

#include <memory>
#include <string>

namespace quarrow::inline domain {

/// One entry of the analytics queue: a name and its parameters. It never changes, so its copies are cheap.
class LogAction {
public:
    static constexpr std::string_view FIELD_TS = "ts";

    LogAction(std::string action, Json params);
    static LogAction fromObject(const Json& object);

    const std::string& action() const { return _action; }
    const Json& params() const { return *_params; }
    /// The second at which it was queued.
    double ts() const;
    LogAction stamped(std::int64_t ts) const;
    Json toObject() const;

private:
    std::string _action;
    std::shared_ptr<const Json> _params;
};

}
