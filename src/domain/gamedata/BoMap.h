#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/MapPositions.h"
#include "platform/core/Object.h"
#include "platform/events/Event.h"

#include <map>

namespace quarrow::inline domain {

/// A map (episode) of one quest and season.
class BoMap : public Object {
public:
    explicit BoMap(const Json& record);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int sagaId() const { return _sagaId; }
    [[nodiscard]] int seasonId() const { return _seasonId; }
    /// Runs on across seasons, from 1.
    [[nodiscard]] int order() const { return _order; }
    [[nodiscard]] const std::string& label() const { return _label; }
    /// The map's texture pack, which also names its world.
    [[nodiscard]] const std::string& pack() const { return _pack; }
    /// Epoch seconds from which the map is shown and from which it opens; 0 for always, not a number for never.
    [[nodiscard]] double teasingDateTs() const { return _teasingDateTs; }
    [[nodiscard]] double startDateTs() const { return _startDateTs; }
    [[nodiscard]] const MapPositions& positions() const { return _positions; }
    /// Map gates are switched off.
    [[nodiscard]] bool gateEnabled() const { return false; }
    [[nodiscard]] bool gateEnabledIgnoringABTestValue() const { return _gateEnabled; }

private:
    int _id;
    int _sagaId;
    int _seasonId;
    int _order;
    std::string _label;
    std::string _pack;
    double _teasingDateTs;
    double _startDateTs;
    bool _gateEnabled;
    MapPositions _positions;
};

class BoMaps : public IStaticDataModule {
public:
    using MapList = std::vector<Ref<BoMap>>;
    static constexpr int ALL_SEASONS = -1;

    [[nodiscard]] std::string_view field() const override { return "maps"; }
    void initialize(const Json& value) override;

    /// In order; empty when there are none.
    [[nodiscard]] const MapList& getMapsBy(int sagaId, int seasonId = ALL_SEASONS) const;
    [[nodiscard]] Ref<BoMap> getMapById(int id) const;
    /// The map's position among all the maps of the quest, or -1.
    [[nodiscard]] int getMapIndex(int sagaId, int mapId) const;
    [[nodiscard]] Ref<BoMap> getPreviousMap(const Ref<BoMap>& map, bool fromAllSeasons = false) const;
    [[nodiscard]] Ref<BoMap> getNextMap(const Ref<BoMap>& map, bool fromAllSeasons = false) const;
    /// Whether the map closes a season whose twelve maps are all shown.
    [[nodiscard]] bool isLastSeasonMap(const Ref<BoMap>& map) const;

private:
    [[nodiscard]] Ref<BoMap> neighbour(const BoMap& map, bool fromAllSeasons, int offset) const;

    std::map<int, Ref<BoMap>> _byId;
    std::map<std::pair<int, int>, MapList> _bySagaAndSeason;
};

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
