#pragma once

#include "domain/gamedata/StarTimeData.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace quarrow::inline domain {

class BoGrid;
class BonusPageModel;

/// One level of a bonus page: grids that are played in a row.
class BonusSpotModel : public Object {
public:
    BonusSpotModel(int spotIdx, const Ref<BonusPageModel>& page, std::vector<Ref<BoGrid>> grids, StarTimeData starTimes)
        : _spotIdx(spotIdx), _page(page), _grids(std::move(grids)), _starTimes(starTimes) {}

    int spotIdx() const { return _spotIdx; }
    Ref<BonusPageModel> page() const { return _page; }
    const std::vector<Ref<BoGrid>>& grids() const { return _grids; }
    /// Those of the last grid.
    const StarTimeData& starTimeData() const { return _starTimes; }

    /// The spot's number in its box, from 1.
    int level() const;
    std::string label() const;

private:
    int _spotIdx;
    Weak<BonusPageModel> _page;
    std::vector<Ref<BoGrid>> _grids;
    StarTimeData _starTimes;
};

}
