/*
 * Turns JSON into reward objects. The factory joins the object's "type" and a suffix into a key,
 * finds the creator registered under it, makes a blank reward and lets that reward read its own
 * fields.
 */
#include "domain/analytics/server/GenericRewardFactory.h"

#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// A field that yields no integer counts as 0.
int integerAt(const Json& object, std::string_view key) {
    return json::integer(json::field(object, key)).value_or(0);
}

}

void NumericReward::fromObject(const Json& object) {
    const Json& range = json::field(object, "params");
    // An explicit value wins, even over an open range. Otherwise a range of 5 to 5 gives 5, and 1
    // to 3 throws. With neither, value keeps what it had.
    if (object.contains("value")) {
        value = integerAt(object, "value");
    } else if (range.contains("min") && range.contains("max")) {
        if (integerAt(range, "min") != integerAt(range, "max")) {
            throw std::invalid_argument("NumericReward value undefined!");
        }
        value = integerAt(range, "min");
    }
}

void BoReward::fromObject(const Json& object) {
    type = integerAt(object, "type");
}

void BoNumericReward::fromObject(const Json& object) {
    BoReward::fromObject(object);
    // Without params, the bounds given to the constructor stay.
    if (const Json& range = json::field(object, "params"); !range.is_null()) {
        min = integerAt(range, "min");
        max = integerAt(range, "max");
    }
}

GenericRewardFactory& GenericRewardFactory::instance() {
    return Runtime::get<GenericRewardFactory>();
}

GenericRewardFactory::GenericRewardFactory() {
    registerReward<HpReward>(std::to_string(REWARD_HP));
    registerReward<GpReward>(std::to_string(REWARD_GP));
    registerReward<BoNumericReward>(std::to_string(REWARD_GP) + FROM_BO_SUFFIX);
    registerReward<XpReward>(std::to_string(REWARD_XP));
}

void GenericRewardFactory::add(const std::string& key, Registration&& kind) {
    // try_emplace leaves an existing entry untouched, so the message can name the class that holds
    // the key.
    if (const auto [entry, added] = _kinds.try_emplace(key, std::move(kind)); !added) {
        throw std::logic_error(fmt::format("reward of type {} already defined as {}", key, entry->second.className));
    }
}

Ref<IReward> GenericRewardFactory::rewardFromJsonObject(const Json& object, const std::string& keySuffix) const {
    // Type "1" with the suffix "fromBo" looks up "1fromBo". The constructor registers that form
    // for REWARD_GP alone.
    const auto kind = _kinds.find(json::text(json::field(object, "type")).value_or("") + keySuffix);
    if (kind == _kinds.end()) {
        return nullptr;
    }
    Ref<IReward> reward = kind->second.create();
    reward->fromObject(object);
    return reward;
}

}
