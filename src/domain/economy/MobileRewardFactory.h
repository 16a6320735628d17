#pragma once

#include "domain/economy/MobileReward.h"

namespace quarrow::inline domain {

namespace MobileRewardFactory {

/// An item comes with its details. Nothing when `raw` is null, 0, false or the empty text.
std::optional<MobileReward> toReward(const Json& raw, std::string_view type);

}

/// Reads the rewards of the game data, whose types are numbers.
namespace CanvasTypeToMobileReward {

/// The type's name; empty, after a warning, for a type that is missing or not supported.
std::string toMobileType(const Json& object);
std::optional<MobileReward> fromCanvasObject(const Json& object);

}

}
