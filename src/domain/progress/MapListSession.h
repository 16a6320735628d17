#pragma once

#include "domain/persistence/MobileCachable.h"
#include "domain/progress/MapProgressSession.h"

#include <map>

namespace quarrow::inline domain {

/// The saved records of the maps (bean "progressModel").
class MapListSession : public MobileCachable, public IListSession {
public:
    explicit MapListSession(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) { encoded = false; }

    /// By map id. Records are added through ProgressController::mapCreateProgress.
    std::map<int, Ref<MapProgressSession>> mapProgressions;

    int count() const { return static_cast<int>(mapProgressions.size()); }
    Ref<MapProgressSession> getProgress(int mapId) const;
    Ref<BaseProgressSession> getBaseProgress(const std::string& id) const override;

    void init() override { mapProgressions.clear(); }
    std::string key() const override { return "maps"; }
    /// Merges into the records in memory, and drops maps that the game data lacks.
    void fromObject(const Json& stored) override;
    Json toObject() const override;
};

}
