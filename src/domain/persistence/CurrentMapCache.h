#pragma once

#include "domain/persistence/BuiltInTypeCache.h"

namespace quarrow::inline domain {

/// The id of the map that the player was last on; -1 for none.
class CurrentMapCache : public BuiltInTypeCache<int> {
public:
    explicit CurrentMapCache(const Ref<CacheSerizalizer>& serializer)
        : BuiltInTypeCache(serializer, "current_map_id", -1) {}

    /// Ignores an id that the game data does not know.
    void fromObject(const Json& stored) override;
};

}
