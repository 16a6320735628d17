/*
 * Translates the numbered reward types of the game data into named ones and builds the matching
 * reward. `fromCanvasObject` finds the type, picks the member with the contents and hands both to
 * `toReward`, which separates items from all other rewards.
 */
#include "domain/economy/MobileRewardFactory.h"

#include "lumo/errors/Warning.h"

#include <nlohmann/json.hpp>

#include <array>

namespace quarrow::inline domain {
namespace {

struct TypeNumber {
    std::string_view number;
    std::string_view name;
};

// Each row is matched by number or by name, so data that already uses the names passes through
// unchanged.
constexpr std::array<TypeNumber, 9> canvasToMobile{{
    {"0", MobileReward::TYPE_HP},
    {"1", MobileReward::TYPE_GP},
    {"2", MobileReward::TYPE_PP},
    {"4", MobileReward::TYPE_ITEM},
    {"14", MobileReward::TYPE_KEY},
    {"15", MobileReward::TYPE_VELANNE_KEY},
    {"30", MobileReward::TYPE_MULTI_ITEM},
    {"34", MobileReward::TYPE_ITEM_WEIGHTED},
    {"35", MobileReward::TYPE_PACK},
}};

}

std::optional<MobileReward> MobileRewardFactory::toReward(const Json& raw, std::string_view type) {
    if (!json::truthy(raw)) {
        return std::nullopt;
    }
    // Both item types go through the item details, and the reward's value becomes the item's id.
    if (type == MobileReward::TYPE_ITEM || type == MobileReward::TYPE_ITEM_WEIGHTED) {
        return MobileReward(type, ItemReward::fromObject(raw));
    }
    // The warning does not end the parsing; the reward is still read by the general rules.
    if (type == MobileReward::TYPE_MULTI_ITEM) {
        warning("A reward of type multi item is not handled client side, use a pack instead! - ");
    }
    return MobileReward::fromObject(raw, type);
}

std::string CanvasTypeToMobileReward::toMobileType(const Json& object) {
    const std::string type = json::text(json::field(object, MobileReward::FIELD_TYPE)).value_or("");
    if (type.empty()) {
        warning("Invalid object type: " + json::write(object));
    }
    for (const auto& [number, name] : canvasToMobile) {
        if (type == number || type == name) {
            return std::string(name);
        }
    }
    if (!type.empty()) {
        warning("Mobile reward types does not support " + type);
    }
    return "";
}

std::optional<MobileReward> CanvasTypeToMobileReward::fromCanvasObject(const Json& object) {
    const std::string type = toMobileType(object);
    // The parameters win when both members are present. For `{"type": "1", "value": 50}` the value
    // is used, which gives 50 of type "gp"; a value of 0 gives no reward.
    const auto key =
        object.contains(MobileReward::FIELD_PARAMS) ? MobileReward::FIELD_PARAMS : MobileReward::FIELD_VALUE;
    return MobileRewardFactory::toReward(json::field(object, key), type);
}

}
