/*
 * Sets up a bonus page and derives its star requirement, its texts and its record key from its
 * index and its box. Building a page takes a background from the box, so pages have to be built in
 * the order in which they are to appear.
 */
#include "domain/progress/bonus/BonusPageModel.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/BoWorld.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/MapState.h"
#include "domain/progress/SeasonState.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "lumo/errors/Error.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline domain {

// The world counter is worked out from _background, so that member has to stay declared before
// _worldCounter.
BonusPageModel::BonusPageModel(int pageIdx, const Ref<BonusBoxModel>& bbox, int requiredStars)
    : _pageIdx(pageIdx),
      _bbox(bbox),
      _requiredStarsForUnlock(requiredStars),
      _background(bbox->nextBackground()),
      _worldCounter(bbox->getWorldCount(_background)) {}

int BonusPageModel::pageIdxToRequiredStars(int pageIdx) {
    if (pageIdx == 0) {
        return 0;
    }
    // A share of the stars of the maps played by then, and a share of those of the pages before.
    const int maps = pageIdx < 3 ? 6 : std::min(pageIdx + 4, BoSeason::MAPS_PER_SEASON);
    const double mapShare = pageIdx < 5 ? 0.55 : pageIdx < 8 ? 0.6 : 0.7;
    const double pageShare = pageIdx < 7 ? 0.55 : 0.6;
    // For page index 2 this is 0.55 of the stars of 6 maps plus 0.55 * 45 * 2 = 49.5, rounded up
    // once as a sum.
    return ceilToInt(mapShare * MapState::starsMax() * maps + pageShare * MAX_STARS_PER_PAGE * pageIdx);
}

std::string BonusPageModel::world() const {
    return BoWorld::packToWorld(_background);
}

std::string BonusPageModel::title() const {
    return Z_("Bonus Episode\u00A0#%1", _pageIdx + 1);
}

std::string BonusPageModel::subtitle() const {
    return SeasonState::getSagaSeasonLabelStr(_bbox->saga(), _bbox->season());
}

std::string BonusPageModel::pageUniqueId() const {
    return BonusPageProgressSession::toUniqueId(_bbox->saga()->id(), _bbox->season()->id(), _pageIdx);
}

int BonusPageModel::pageUniqueIdInt() const {
    return BonusPageProgressSession::uniqueIdToInt(pageUniqueId());
}

void BonusPageModel::addSpot(const Ref<BonusSpotModel>& spot) {
    if (std::ranges::count(_spots, spot) > 0) {
        throw Error("A spot cannot be added twice to a page!");
    }
    // Spots go to the end, and createSpot() takes the next spot's index from the length of this
    // list.
    _spots.push_back(spot);
}

}
