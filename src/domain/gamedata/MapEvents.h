#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline domain {

class BoMap;

/// An achievement on a map that could be shared.
struct MapStory {
    Ref<BoMap> map;
    bool explicitlyShared = false;
};

}

/// Screens and navigation, and sharing: the map concerned.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BoMap>> CHANGE_MAP{"change_map"};
inline constexpr EventType<Ref<BoMap>> MAP_CARD_UNLOCK_BOUGHT_EVENT{"card_unlock_bought"};
inline constexpr EventType<Ref<BoMap>> MAP_CARD_UNLOCK_KEY_EVENT{"card_unlock_key"};
inline constexpr EventType<MapStory> OG_MAP_COMPLETED_EVENT{"og_map_completed_event"};
inline constexpr EventType<MapStory> OG_MAP_UNLOCKED_EVENT{"og_map_unlocked_event"};

}
