/*
 * Converts an analytics action to and from its queue form, an object holding the name and the
 * params. Copies share one immutable Json, so stamping copies the parameters, changes the copy and
 * builds a new action around it.
 */
#include "domain/analytics/LogAction.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::string_view FIELD_ACTION = "action";
constexpr std::string_view FIELD_PARAMS = "params";

}

LogAction::LogAction(std::string action, Json params)
    : _action(std::move(action)), _params(std::make_shared<const Json>(std::move(params))) {}

LogAction LogAction::fromObject(const Json& object) {
    // A name that yields no text becomes empty, and the entry is still built.
    return {json::text(json::field(object, FIELD_ACTION)).value_or(""), json::field(object, FIELD_PARAMS)};
}

double LogAction::ts() const {
    return json::number(json::field(params(), FIELD_TS)).value_or(0);
}

LogAction LogAction::stamped(std::int64_t ts) const {
    Json stampedParams = params();
    stampedParams[FIELD_TS] = ts;
    return {_action, std::move(stampedParams)};
}

Json LogAction::toObject() const {
    return {{FIELD_ACTION, _action}, {FIELD_PARAMS, params()}};
}

}
