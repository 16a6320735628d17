/*
 * Keeps the star totals of one bonus box in step with its saved page records. init() rebuilds the
 * totals from the records; afterwards results go through addResult(), which writes the record
 * first and then copies the record's star count into the totals. addScore() works out the stars
 * from the score and hands both on to it.
 */
#include "domain/progress/BonusProgressCache.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "lumo/context/events/ScreenEvents.h"

namespace quarrow::inline domain {

int BonusProgressCache::bonusBoxId() const {
    return _box->bonusBoxId();
}

void BonusProgressCache::init() {
    _starProgress = GameplayElementAccumulator(BonusPageModel::MAX_STARS_PER_PAGE);
    // Stops at the first page without a record, so records count only as far as they follow on
    // from page 0 without a gap.
    for (int page = 0; const Ref<BonusPageProgressSession> record = recordOf(page); ++page) {
        for (int spot = 0; spot < record->level(); ++spot) {
            _starProgress.setElemCount(record->starsCountOfIndex(spot), page, spot);
        }
    }
}

void BonusProgressCache::addScore(int score, int pageIndex, int spotIndex) {
    const StarTimeData& starTimes = _box->pageAt(pageIndex)->spotAt(spotIndex)->starTimeData();
    addResult(score, starTimes.getStarsWon(static_cast<std::uint32_t>(score)), pageIndex, spotIndex);
}

int BonusProgressCache::getLevel(int pageIndex) const {
    const Ref<BonusPageProgressSession> record = recordOf(pageIndex);
    return record ? record->level() : 0;
}

void BonusProgressCache::addResult(int score, int stars, int pageIndex, int spotIndex) {
    const auto record = _records->createProgress(_box->saga()->id(), _box->season()->id(), pageIndex);
    record->addScore(spotIndex, score);
    record->updateStars(spotIndex, stars);

    // Read before the total changes: the event is for the result that fills the page, not for
    // replays of a full one.
    const bool hadAllStars = _starProgress.getReachedMaxElementCount(pageIndex);
    _starProgress.setElemCount(record->starsCountOfIndex(spotIndex), pageIndex, spotIndex);
    if (!hadAllStars && _starProgress.getReachedMaxElementCount(pageIndex) &&
        record->level() == BonusPageModel::MAX_SPOT_PER_PAGE) {
        _dispatcher->bubble(GameEvent::JUST_COMPLETED_ALL_BONUS_STARS);
    }
}

Ref<BonusPageProgressSession> BonusProgressCache::recordOf(int pageIndex) const {
    return _records->getProgress(_box->saga()->id(), _box->season()->id(), pageIndex);
}

}
