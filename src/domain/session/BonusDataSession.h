/*
 * Reads grids, star times and world name from the bonus box on each call and keeps no copies. The
 * scope's global index picks the page and its local index the spot.
 */
#pragma once

#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/SessionModelDefs.h"

namespace quarrow::inline domain {

/// A grid of a bonus page's spot.
class BonusDataSession : public DataSession {
public:
    BonusDataSession(const Ref<BonusBoxModel>& box, GridScope scope, const Ref<CacheSerizalizer>& serializer,
                     const Ref<GridSubstitutionController>& substitutionController = {})
        : DataSession(scope, serializer, substitutionController), _box(box) {}

    const Grids& allGrids() const override { return spot().grids(); }
    int gridBaseType() const override { return SessionModelDefs::GRID_STAR; }
    std::optional<StarTimeData> starTimeData() const override { return spot().starTimeData(); }

private:
    std::string worldName() const override { return page().background(); }
    // Dereferences the lookup, so the scope must name a page of the box; spot() needs the same of
    // its local index.
    const BonusPageModel& page() const { return *_box->pageAt(globalScopeIdx()); }
    const BonusSpotModel& spot() const { return *page().spotAt(localScopeIdx()); }

    Ref<BonusBoxModel> _box;
};

}
