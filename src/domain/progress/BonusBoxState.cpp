/*
 * Answers what is locked, reached and complete in the bonus boxes. It keeps no results itself:
 * both forms of recordOf() look the page up in the saved records on each call, and the other
 * queries build on them. A page without a record counts as unreached and adds no stars. Box totals
 * are sums over pages, and quest totals are sums over boxes.
 */
#include "domain/progress/BonusBoxState.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"

namespace quarrow::inline domain {

Ref<BonusPageModel> BonusBoxState::previousPage(const Ref<BonusPageModel>& page) {
    return page && page->pageIdx() > 0 ? page->bbox()->pageAt(page->pageIdx() - 1) : nullptr;
}

int BonusBoxState::maxStars(const Ref<BonusBoxModel>& box) {
    return box ? box->maxPages() * BonusPageModel::MAX_STARS_PER_PAGE : 0;
}

bool BonusBoxState::isPageLocked(const Ref<BonusPageModel>& page) const {
    // An empty page is not locked either, so a false answer does not prove that there is a page.
    return page && page->pageIdx() != 0 && !recordOf(page);
}

bool BonusBoxState::isComplete(const Ref<BonusPageModel>& page) const {
    const auto record = recordOf(page);
    // The level is the length of the score list. It can equal the number of spots only because
    // loading cuts longer lists.
    return record && record->level() == BonusPageModel::MAX_SPOT_PER_PAGE;
}

int BonusBoxState::pageStarsCount(const Ref<BonusPageModel>& page) const {
    int stars = 0;
    if (const auto record = recordOf(page)) {
        for (int spot = 0; spot < record->stars().size(); ++spot) {
            stars += record->starsCountOfIndex(spot);
        }
    }
    return stars;
}

bool BonusBoxState::isBonusBoxLocked(const Ref<BonusBoxModel>& box) const {
    // The limit itself opens the box: 84 steps leave it locked and 85 do not. The empty box is
    // ruled out first, as the last test reads its quest and season.
    return !box || box->pages().empty() ||
           _progress->season().globalStepIndexOf(box->saga(), box->season()) < STEPS_TO_OPEN_BOX;
}

int BonusBoxState::starsCount(const Ref<BonusBoxModel>& box) const {
    int stars = 0;
    for (int index = 0; box && index < box->maxPages(); ++index) {
        stars += pageStarsCount(box->pageAt(index));
    }
    return stars;
}

Ref<BonusPageModel> BonusBoxState::globalStarCountToPage(const Ref<BonusBoxModel>& box) const {
    if (!box) {
        return nullptr;
    }
    const int stars = starsCount(box) + _progress->season().starsCount(box->saga(), box->season());
    Ref<BonusPageModel> reached;
    // Stops at the first page that asks for too much, even if a later one would ask for less. With
    // pages at 0, 10 and 25 stars, 20 stars reach page 1. If page 0 is already too dear, the
    // result stays empty.
    for (int index = 0; index < box->maxPages() && stars >= box->pageAt(index)->requiredStarsForUnlock(); ++index) {
        reached = box->pageAt(index);
    }
    return reached;
}

int BonusBoxState::hollowGlobalPageIndex(const Ref<BonusBoxModel>& box) const {
    if (!box) {
        return -1;
    }
    // From a count to an index: three pages in a row give 2, and none gives -1.
    return _progress->bonusProgressModel()->getProgressInstanceCount(box->saga()->id(), box->season()->id()) - 1;
}

int BonusBoxState::globalPageIndex(const Ref<BonusBoxModel>& box) const {
    // Needs no bound, since the first page without a record ends it, and an empty box ends it at
    // 0. When all of 3 pages are complete the answer is 3, one beyond the last, so check it before
    // using it as a page index.
    for (int index = 0;; ++index) {
        const auto record = box ? recordOf(*box, index) : nullptr;
        if (!record || record->level() < BonusPageModel::MAX_SPOT_PER_PAGE) {
            return index;
        }
    }
}

std::vector<Ref<BonusPageModel>> BonusBoxState::getNewlyAvailablePages(const BonusContentFactory& factory) const {
    std::vector<Ref<BonusPageModel>> pages;
    for (const Ref<BonusBoxModel>& box : factory.allUnlockedBonusBoxes()) {
        const int last = box->maxPageGenerated() - 1;
        // A box with no generated page gives -1 here and is passed over. The range is tested
        // before the record is looked up and the page is taken.
        if (last >= 0 && last < box->maxPages() && recordOf(*box, last)) {
            pages.push_back(box->pageAt(last));
        }
    }
    return pages;
}

int BonusBoxState::starsOfSaga(const Ref<BoSaga>& saga) const {
    int stars = 0;
    for (const Ref<BonusBoxModel>& box : _factory->getBonusBoxBySaga(saga)) {
        stars += starsCount(box);
    }
    return stars;
}

int BonusBoxState::spotsOfSaga(const Ref<BoSaga>& saga) const {
    int spots = 0;
    for (const Ref<BonusBoxModel>& box : _factory->getBonusBoxBySaga(saga)) {
        // A box without a cache adds no spots.
        if (const Ref<IRProgressCache> cache = _progress->getIRBonusProgressCache(box->bonusBoxId())) {
            for (const Ref<BonusPageModel>& page : box->pages()) {
                spots += cache->getLevel(page->pageIdx());
            }
        }
    }
    return spots;
}

Ref<BonusPageProgressSession> BonusBoxState::recordOf(const BonusBoxModel& box, int pageIdx) const {
    return _progress->bonusProgressModel()->getProgress(box.saga()->id(), box.season()->id(), pageIdx);
}

Ref<BonusPageProgressSession> BonusBoxState::recordOf(const Ref<BonusPageModel>& page) const {
    return page ? recordOf(*page->bbox(), page->pageIdx()) : nullptr;
}

}
