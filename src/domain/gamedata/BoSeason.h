/*
 * Describes seasons and offers them by id or as a sorted list.
 */
#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

/// A run of twelve maps in each quest.
class BoSeason : public Object {
public:
    static constexpr int MAPS_PER_SEASON = 12;

    explicit BoSeason(const Json& record);

    [[nodiscard]] int id() const { return _id; }
    /// The season's number, from 1.
    [[nodiscard]] int order() const { return _order; }
    [[nodiscard]] const std::string& label() const { return _label; }

private:
    int _id;
    int _order;
    std::string _label;
};

class BoSeasons : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "seasons"; }
    void initialize(const Json& value) override;

    // The id is the season's key in the game data object, which is what `initialize` files it
    // under.
    [[nodiscard]] Ref<BoSeason> getSeasonFromId(int id) const { return _seasons.find(id); }
    [[nodiscard]] const std::vector<Ref<BoSeason>>& getSeasons() const { return _ordered; }

private:
    RecordTable<BoSeason> _seasons;
    // Holds the same objects as `_seasons`, sorted by `order()`; it is rebuilt from the table at
    // the end of `initialize`.
    std::vector<Ref<BoSeason>> _ordered;
};

}
