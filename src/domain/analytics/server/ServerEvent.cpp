/*
 * Builds an event from its type and params, picking out the virality and reward parts as typed
 * values while keeping the full JSON for params().
 */
#include "domain/analytics/server/ServerEvent.h"

#include "domain/analytics/server/GenericRewardFactory.h"
#include "platform/core/Strings.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

std::optional<ViralityInfo> ViralityInfo::fromObject(const Json& object) {
    if (object.is_null()) {
        return std::nullopt;
    }
    // An empty array of params becomes an empty object. A missing channel overrides the field's
    // default with no value, so isPublish() is then false.
    const Json& args = json::field(object, "params");
    return ViralityInfo{.method = json::text(json::field(object, "method")).value_or(""),
                        .args = SharedJson(args == Json::array() ? Json::object() : args),
                        .channel = json::text(json::field(object, FIELD_CHANNEL))};
}

ServerEvent::ServerEvent(std::string_view type, const Json& params) : _type(type), _params(params) {
    if (const Json& virality = json::field(params, ViralityInfo::FIELD_VIRALITY); json::truthy(virality)) {
        _viralityInfo = ViralityInfo::fromObject(virality);
    }
    if (const Json& rewards = json::field(params, FIELD_REWARDS); json::truthy(rewards)) {
        _rewards.emplace();
        for (const Json& reward : rewards) {
            // An exception from a reward, such as a numeric range of 1 to 3, leaves this
            // constructor too, and no event is made.
            _rewards->push_back(GenericRewardFactory::instance().rewardFromJsonObject(reward));
        }
    }
}

std::string ServerEvent::toString() const {
    std::vector<std::string> pairs;
    // A value with no text form is written as JSON.
    for (const auto& [name, value] : _params.get().items()) {
        pairs.push_back(name + "=" + json::text(value).value_or(json::write(value)));
    }
    return "ServerEvent:" + _type + "(" + join(pairs, ", ") + ")";
}

}
