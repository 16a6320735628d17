/*
 * Turns the different JSON shapes of a reward into a type and one integer value.
 * `MobileReward::fromObject` first tries the general shapes in `readValue`, then the one peculiar
 * to keys, and finally falls back to 0 with a warning. `ItemReward::fromObject` is a separate path
 * that collects an item's details. Malformed data is mostly reported by warnings and replaced by
 * defaults, so parsing can go on.
 */
#include "domain/economy/MobileReward.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

using Reward = MobileReward;

// Text that is missing and text without a leading number both end as 0.
int leadingInteger(const Json& value) {
    return static_cast<int>(parseLeadingInteger(json::text(value).value_or("")).value_or(0));
}

// Gives 0 without a warning, for members that may be left out; `requiredInteger` is the variant
// that reports a missing key.
int integerAt(const Json& object, std::string_view key) {
    return json::integer(json::field(object, key)).value_or(0);
}

std::string textAt(const Json& object, std::string_view key) {
    return json::text(json::field(object, key)).value_or("");
}

/// The member, after a warning if it is missing.
const Json& required(const Json& object, std::string_view key) {
    if (!object.contains(key)) {
        warning(fmt::format("Missing key [{}] in object {}", key, json::write(object)));
    }
    return json::field(object, key);
}

// `absent` also replaces a member that is present but gives no integer; only a missing key causes
// the warning.
int requiredInteger(const Json& object, std::string_view key, int absent = 0) {
    return json::integer(required(object, key)).value_or(absent);
}

int drawFromRange(const Json& range, std::string_view type) {
    const double low = integerAt(range, Reward::FIELD_MIN);
    const double spread = integerAt(range, Reward::FIELD_MAX) - low;
    // Gems with equal bounds pass quietly, since the result is then fixed. A real range warns but
    // is still drawn.
    if (type == Reward::TYPE_PP && spread != 0) {
        warning("Attempting to use a dynamic PP reward!");
    }
    // With bounds 2 and 4, a random 0.5 gives 2 + 2 * 0.5 = 3.
    return roundToInt(low + spread * randomUnit());
}

int firstItemOf(const Json& raw, std::string_view listKey) {
    const Json& items = json::field(raw, listKey);
    // A missing, scalar or empty list gives -1, which keeps it apart from the 0 of an unreadable
    // id.
    if (!items.is_structured() || items.empty()) {
        return -1;
    }
    // Only the first item is used; the others are reported and dropped.
    if (items.size() > 1) {
        warning("Multi item reward is not supported! - " + json::write(raw));
    }
    return items.front().is_object() ? requiredInteger(items.front(), Reward::FIELD_ITEM_ID)
                                     : leadingInteger(items.front());
}

/// The value by the rules that hold for more than keys; the first that applies decides.
std::optional<int> readValue(const Json& raw, std::string_view type) {
    // Accepts whole numbers only. A fraction such as 2.5 matches none of the member checks below,
    // which are false for anything but an object.
    if (raw.is_number() && json::number(raw) == json::integer(raw)) {
        return json::integer(raw);
    }
    if (raw.is_string()) {
        return leadingInteger(raw);
    }
    // Stands before the id check, so an object with both bounds and an id is drawn from its range.
    if (raw.contains(Reward::FIELD_MIN) && raw.contains(Reward::FIELD_MAX)) {
        return drawFromRange(raw, type);
    }
    if (raw.contains(Reward::FIELD_ID)) {
        return integerAt(raw, Reward::FIELD_ID);
    }
    if (raw.contains(Reward::FIELD_ITEM_IDS)) {
        return firstItemOf(raw, Reward::FIELD_ITEM_IDS);
    }
    if (raw.contains(Reward::FIELD_PARAMS) && type == Reward::TYPE_ITEM_WEIGHTED) {
        return firstItemOf(raw, Reward::FIELD_PARAMS);
    }
    // Decides for every pack that gets this far: without a pack id it warns and gives 0 instead of
    // trying further shapes.
    if (type == Reward::TYPE_PACK) {
        return requiredInteger(raw, Reward::FIELD_PACK_ID);
    }
    // A reward wrapped in its own type counts only if that type is the one asked for: `{"type":
    // "hp", "value": 3}` read as "hp" gives 3.
    if (raw.contains(Reward::FIELD_VALUE) && json::text(json::field(raw, Reward::FIELD_TYPE)) == type) {
        return integerAt(raw, Reward::FIELD_VALUE);
    }
    return std::nullopt;
}

// A list of ids takes precedence over a single id; -1 stands for an unknown item, as in the
// default of `ItemReward::id`.
int itemIdOf(const Json& object) {
    if (!object.contains(Reward::FIELD_ITEM_IDS)) {
        return requiredInteger(object, Reward::FIELD_ID, -1);
    }
    const Json& ids = json::field(object, Reward::FIELD_ITEM_IDS);
    if (ids.size() > 1) {
        warning("Attempting to use a multi item as a single item reward: " + json::write(object));
    }
    return json::integer(json::element(ids, 0)).value_or(-1);
}

}

// The key shape comes last, so a key written as `{"id": 4}` gets the value 4 and no giver.
MobileReward MobileReward::fromObject(const Json& raw, std::string_view type) {
    if (const auto value = readValue(raw, type)) {
        return {type, *value};
    }
    if (type == TYPE_KEY) {
        MobileReward key(type, requiredInteger(raw, "saga_id"));
        key.setFrom(json::text(required(raw, "from")).value_or(""));
        return key;
    }
    warning(fmt::format("Unable to parse reward - type: {} {}", type, json::write(raw)));
    return {type, 0};
}

// Only the id can cause a warning; the other members silently become 0 or empty text.
ItemReward ItemReward::fromObject(const Json& object) {
    return {.id = itemIdOf(object),
            .amount = integerAt(object, "amount"),
            .category = integerAt(object, "category"),
            .quantity = integerAt(object, "quantity"),
            .name = textAt(object, "name"),
            .label = textAt(object, "label"),
            .description = textAt(object, "description"),
            .boType = textAt(object, Reward::FIELD_TYPE)};
}

}
