#pragma once

#include "domain/persistence/BuiltInTypeCache.h"

#include <map>

namespace quarrow::inline domain {

/// Analytics values that outlive a run, each stored under its id.
class BaseCachedLogSession {
public:
    using Value = Ref<BuiltInTypeCache<int>>;

    static constexpr int UNSET = -1;

    /// Unsets every value, in memory only.
    void clear();
    /// Ids that name no value, or one that is unset, are passed over.
    void save(const std::vector<std::string>& ids) const;

protected:
    explicit BaseCachedLogSession(const Ref<CacheSerizalizer>& serializer) : _serializer(serializer) {}

    Value addCache(const std::string& id);

private:
    Ref<CacheSerizalizer> _serializer;
    std::map<std::string, Value> _caches;
};

/// Where the player played last.
class GlobalLogSession final : public BaseCachedLogSession {
public:
    static constexpr const char* FIELD_SAGA_ID = "saga_id";
    static constexpr const char* FIELD_MAP_ID = "map_id";
    static constexpr const char* FIELD_STEP_ID = "step_id";
    static constexpr const char* FIELD_SAGA_INDEX = "saga_index";
    static constexpr const char* FIELD_SEASON_INDEX = "season_index";
    static constexpr const char* FIELD_STEP_INDEX = "step_index";
    static constexpr const char* FIELD_MAP_INDEX = "map_index";

    explicit GlobalLogSession(const Ref<CacheSerizalizer>& serializer) : BaseCachedLogSession(serializer) {}

    const Value sagaId = addCache(FIELD_SAGA_ID);
    const Value mapId = addCache(FIELD_MAP_ID);
    const Value stepId = addCache(FIELD_STEP_ID);
    const Value sagaIndex = addCache(FIELD_SAGA_INDEX);
    const Value seasonIndex = addCache(FIELD_SEASON_INDEX);
    const Value stepIndex = addCache(FIELD_STEP_INDEX);
    const Value mapIndex = addCache(FIELD_MAP_INDEX);
};

}
