#pragma once

#include "platform/core/Json.h"
#include "platform/events/Event.h"

namespace quarrow::inline domain {

/// The details that come with the reward of an item.
struct ItemReward {
    int id = -1;
    int amount = 0;
    int category = 0;
    int quantity = 0;
    std::string name;
    std::string label;
    std::string description;
    /// The item's type in the game data.
    std::string boType;

    static ItemReward fromObject(const Json& object);
};

/// Something that the player receives.
class MobileReward {
public:
    static constexpr std::string_view TYPE_HP = "hp";
    static constexpr std::string_view TYPE_GP = "gp";
    static constexpr std::string_view TYPE_PP = "pp";
    /// One booster; the value is its item id.
    static constexpr std::string_view TYPE_ITEM = "item";
    static constexpr std::string_view TYPE_ITEM_WEIGHTED = "item_weighted";
    /// A map key; the value is its quest's id.
    static constexpr std::string_view TYPE_KEY = "key";
    static constexpr std::string_view TYPE_VELANNE_KEY = "15";
    static constexpr std::string_view TYPE_MULTI_ITEM = "multi_item";
    static constexpr std::string_view TYPE_PACK = "pack";
    /// The removal of the ads.
    static constexpr std::string_view TYPE_AD = "ad";

    static constexpr std::string_view FIELD_TYPE = "type";
    static constexpr std::string_view FIELD_VALUE = "value";
    static constexpr std::string_view FIELD_MIN = "min";
    static constexpr std::string_view FIELD_MAX = "max";
    static constexpr std::string_view FIELD_ID = "id";
    static constexpr std::string_view FIELD_ITEM_ID = "item_id";
    static constexpr std::string_view FIELD_PACK_ID = "pack_id";
    static constexpr std::string_view FIELD_ITEM_IDS = "item_ids";
    static constexpr std::string_view FIELD_PARAMS = "params";

    MobileReward(std::string_view type, int value) : _type(type), _value(value) {}
    MobileReward(std::string_view type, ItemReward item) : _type(type), _value(item.id), _item(std::move(item)) {}
    /// Reads the value from any of the shapes in which rewards are written; one that fits none warns and gives 0.
    static MobileReward fromObject(const Json& raw, std::string_view type);

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] int value() const { return _value; }
    void overrideValue(int value) { _value = value; }
    /// The giver of a key.
    [[nodiscard]] const std::string& from() const { return _from; }
    void setFrom(std::string from) { _from = std::move(from); }
    [[nodiscard]] const std::optional<ItemReward>& item() const { return _item; }
    [[nodiscard]] std::string toString() const { return std::to_string(_value) + " " + _type; }

private:
    std::string _type;
    int _value;
    std::string _from;
    std::optional<ItemReward> _item;
};

}

/// The store, offers and rewards: a reward handed out.
namespace quarrow::GameEvent {

inline constexpr EventType<MobileReward> VIRALITY_REWARDED{"virality_rewarded"};
inline constexpr EventType<MobileReward> MANUALLY_ACCEPTED_REWARD{"manually_accepted_reward"};

}
