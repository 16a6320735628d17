#pragma once

#include "domain/gamedata/BoDataGrid.h"
#include "domain/gamedata/BoWorld.h"

namespace quarrow::inline domain {

/// A pool of grid ids, also sorted by the width of their records.
class GridsPerSize {
public:
    static constexpr int ANY_SIZE = -1;

    void addGridId(int id);
    void addGridIdFromArray(const std::vector<int>& ids);
    /// Takes one occurrence of the id out of the pool.
    void dropId(int id);

    /// The ids of width 5, 7, 10, 15 or 20; all ids for any other size.
    const std::vector<int>& sizeToVector(int size);
    [[nodiscard]] const std::vector<int>& allIds() const { return _allIds; }
    [[nodiscard]] const std::vector<int>& usedIds() const { return _usedIds; }

private:
    void sortIn(int id);

    std::vector<int> _allIds;
    std::vector<int> _usedIds;
    /// Empty until a width is first asked for.
    std::map<int, std::vector<int>> _byWidth;
};

/// Pools by number, from which grids are drawn. They never refill during a run.
class GridPools : public IStaticDataModule {
public:
    void initialize(const Json& value) override;

protected:
    int count(int pool, int ofSize);
    /// Empty when the pool has nothing of that size or the id names no record.
    Ref<BoDataGrid> draw(int pool, int idx, int ofSize, bool drop);

    std::map<int, GridsPerSize> _pools;
};

class BoGridsByGroup : public GridPools {
public:
    static constexpr int GROUP_PICTURE = 1;
    static constexpr int GROUP_SYMBOL = 2;
    static constexpr int GROUP_GLYPH = 3;
    static constexpr int GROUP_BONUS = 4;
    static constexpr int GROUP_BONUS_SMART_FUE = 5;
    static constexpr int GROUP_BONUS_SMART = 6;

    [[nodiscard]] std::string_view field() const override { return "grids_by_group"; }
    void initialize(const Json& value) override;

    int getGridCountOfGroup(int group, int ofSize = GridsPerSize::ANY_SIZE) { return count(group, ofSize); }
    /// The grid leaves its pool, except in GROUP_BONUS and GROUP_BONUS_SMART.
    Ref<BoDataGrid> getGridOfGroupByIndex(int group, int idx, int ofSize = GridsPerSize::ANY_SIZE);
};

class BoGridsByWorld : public GridPools {
public:
    [[nodiscard]] std::string_view field() const override { return "grids_by_world"; }

    int getGridCountOfWorld(const Ref<BoWorld>& world, int ofSize = GridsPerSize::ANY_SIZE);
    /// The grid leaves its pool.
    Ref<BoDataGrid> getGridOfWorldByIndex(const Ref<BoWorld>& world, int idx, int ofSize = GridsPerSize::ANY_SIZE);
};

}
