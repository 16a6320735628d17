/*
 * Builds the bonus content from the top down: boxes hold pages, pages hold spots and spots hold
 * grids. A load of the game data, an event of the context or a direct call leads to
 * generateContent(), which finds or makes the box of each quest and season and appends pages until
 * it has its maximum. The grids are drawn from the box's random generator, so the number and order
 * of the draws matter: one draw more or less shifts those of everything that is built after it in
 * the box.
 */
#include "domain/progress/bonus/BonusContentFactory.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/progress/bonus/BonusGridSizeProba.h"
#include "platform/core/Numbers.h"
#include "platform/events/CommonEvents.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
namespace {

constexpr int PAGES_AHEAD = 10;
/// A page has three runs of spots. Each has one grid more than the last, and a timed spot in its middle.
constexpr int SPOTS_PER_RUN = 5;
constexpr int TIMED_SPOT_OF_RUN = 2;
constexpr int SIZE_STEP = 5;
constexpr double TIMED_CHANCE_OF_5 = 0.2;
constexpr double TIMED_CHANCE_OF_10 = 0.05;
constexpr int TIMED_DISTRIB_ID = 16;
constexpr int UNTIMED_DISTRIB_ID = 6;

// In the main quest spots 0 to 4 have 2 grids, 5 to 9 have 3 and 10 to 14 have 4. Otherwise it is
// 3, 4 and 5.
int spotIdxToGridCount(const BoSaga& saga, int spotIdx) {
    return (saga.isMain() ? 2 : 3) + spotIdx / SPOTS_PER_RUN;
}

/// Takes two draws. Where the game data has no bonus grid of the size drawn, one of any size stands in.
Ref<BoDataGrid> drawRecord(BonusBoxModel& box, int gridIndex) {
    constexpr int GROUP = BoGridsByGroup::GROUP_BONUS;
    BoGridsByGroup& groups = StaticData::instance().gridsByGroup();
    Random& rng = box.randomNumberGenerator();

    // The weighted draw gives a column of the row, counted from 0, so column 2 means (2 + 1) * 5 =
    // 15 cells.
    int size =
        (rng.weightedRandom(BonusGridSizeProba::getValue(*box.saga(), *box.season(), gridIndex)) + 1) * SIZE_STEP;
    // The fallback comes after the size draw and before the index draw, so a missing size does not
    // change the number of draws.
    if (groups.getGridCountOfGroup(GROUP, size) == 0) {
        size = GridsPerSize::ANY_SIZE;
    }
    // With 7 grids, a draw of 0.5 gives 3.5 and so index 3.
    const int index = floorToInt(groups.getGridCountOfGroup(GROUP, size) * rng.random());
    if (Ref<BoDataGrid> record = groups.getGridOfGroupByIndex(GROUP, index, size)) {
        return record;
    }
    throw GameDataError("gamedata.json, the group of bonus grids names no grid");
}

/// Only small grids take a draw.
bool drawTimed(Random& rng, int width) {
    // The width is tested before the draw, so other widths leave the generator untouched.
    return (width == 5 && rng.random() < TIMED_CHANCE_OF_5) || (width == 10 && rng.random() < TIMED_CHANCE_OF_10);
}

Ref<BoGrid> bonusGridOf(const Ref<BoDataGrid>& record, bool timed, int timeLimit) {
    const auto model = StaticData::instance().distribs().getDistribById(timed ? TIMED_DISTRIB_ID : UNTIMED_DISTRIB_ID);
    return make<BoGrid>(record, model, BoGrid::Params{.timeLimit = timeLimit, .debugStepId = record->id()});
}

}

void BonusContentFactory::wire(Wiring& wiring) {
    wiring.inject(_progressController, "progressController");
    wiring.inject(_bonusProgressModel, "bonusProgressModel");
    wiring.postConstruct(&BonusContentFactory::start);
}

void BonusContentFactory::start() {
    // Subscribing does not depend on the check below: data that is already there is handled at
    // once, and later loads still arrive through the event.
    StaticData::instance().on(CommonEvent::COMPLETE, this, &BonusContentFactory::onGameDataLoaded);
    if (StaticData::instance().initialized()) {
        onGameDataLoaded();
    }
}

void BonusContentFactory::onGameDataLoaded() {
    // Each load of the game data brings a new context, while the pages stay.
    StaticData::instance().bonusContentContext()->on(BonusContentContext::EVT_CENTENT, this,
                                                     &BonusContentFactory::generateContent);
    // Only a load that finds no boxes generates here. After a later one, a pass waits for the new
    // context's event or for a caller.
    if (_boxes.empty()) {
        generateContent();
    }
}

BonusContentFactory::Boxes BonusContentFactory::allUnlockedBonusBoxes() const {
    Boxes boxes = _boxes;
    // Works on a copy, because _boxes has to keep the locked boxes as well.
    std::erase_if(boxes, [this](const auto& box) { return _progressController->bonusbox().isBonusBoxLocked(box); });
    return boxes;
}

BonusContentFactory::Boxes BonusContentFactory::getBonusBoxBySaga(const Ref<BoSaga>& saga) const {
    Boxes boxes = _boxes;
    // Without a saga every box is erased and the result is empty.
    std::erase_if(boxes, [&](const auto& box) { return !saga || box->saga()->id() != saga->id(); });
    return boxes;
}

Ref<BonusBoxModel> BonusContentFactory::getBonusBoxBySagaAndSeason(const Ref<BoSaga>& saga,
                                                                   const Ref<BoSeason>& season) const {
    for (const Ref<BonusBoxModel>& box : getBonusBoxBySaga(saga)) {
        // Seasons are matched by order, not by id. Without a season nothing matches, and the
        // caller gets null.
        if (season && box->season()->order() == season->order()) {
            return box;
        }
    }
    return nullptr;
}

void BonusContentFactory::generateContent() {
    const StaticData& data = StaticData::instance();
    // This order of quests, with the seasons inside, sets the order in which new boxes enter
    // _boxes. A quest that the data lacks is skipped.
    for (const Ref<BoSaga>& saga : {data.sagas().getMainSaga(), data.sagas().getLegendarySaga()}) {
        for (const Ref<BoSeason>& season : data.seasons().getSeasons()) {
            if (saga) {
                setupBonusBox(saga, season);
            }
        }
    }
}

void BonusContentFactory::setupBonusBox(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) {
    const int allowedPages = StaticData::instance().bonusContentContext()->getAmountFrom(saga, season);
    const Ref<BonusBoxModel> box = createBonusBox(saga, season, allowedPages);
    // The loop ends because createPage() adds its page to the box, which an override has to do
    // too. Pages from earlier passes count, so a repeated pass appends only what is missing.
    while (std::ssize(box->pages()) < box->maxPageGenerated()) {
        const Ref<BonusPageModel> page = createPage(box);
        for (int spot = 0; spot < BonusPageModel::MAX_SPOT_PER_PAGE; ++spot) {
            createSpot(page);
        }
    }
}

Ref<BonusBoxModel> BonusContentFactory::createBonusBox(const Ref<BoSaga>& saga, const Ref<BoSeason>& season,
                                                       int allowedPages) {
    const int pages = pagesToGenerate(saga->id(), season->id(), allowedPages);
    // Looking first keeps one box for a quest and season order, and a later pass only moves its
    // maximum.
    if (Ref<BonusBoxModel> box = getBonusBoxBySagaAndSeason(saga, season)) {
        box->updateMaxPageGenerated(pages);
        return box;
    }
    return _boxes.emplace_back(make<BonusBoxModel>(saga, season, pages));
}

int BonusContentFactory::pagesToGenerate(int sagaId, int seasonId, int allowedPages) const {
    // Tested before the records, so a box without an allowance gets a maximum of 0 even if the
    // player has records in it.
    if (allowedPages <= 0) {
        return 0;
    }
    // Pages that have records are generated even beyond the allowance, or their stars would be missing from the totals.
    int pages = _bonusProgressModel->getProgressInstanceCount(sagaId, seasonId) + PAGES_AHEAD;
    // With 20 records and an allowance of 25 the count starts at 30 and falls towards 25. A record
    // for page index 27 stops it at 28, as that page must stay included. Under an allowance of 500
    // it stays at 30.
    while (pages > allowedPages && !_bonusProgressModel->getProgress(sagaId, seasonId, pages - 1)) {
        --pages;
    }
    return pages;
}

Ref<BonusPageModel> BonusContentFactory::createPage(const Ref<BonusBoxModel>& box) {
    // The index is the number of pages before this one is added, so each page has to be added
    // before the next is made.
    const int pageIdx = static_cast<int>(box->pages().size());
    auto page = make<BonusPageModel>(pageIdx, box, BonusPageModel::pageIdxToRequiredStars(pageIdx));
    box->addPage(page);
    return page;
}

Ref<BonusSpotModel> BonusContentFactory::createSpot(const Ref<BonusPageModel>& page) {
    BonusBoxModel& box = *page->bbox();
    const int spotIdx = static_cast<int>(page->spots().size());
    const int gridCount = spotIdxToGridCount(*box.saga(), spotIdx);

    std::vector<Ref<BoGrid>> grids;
    StarTimeData starTimes;
    for (int gridIndex = 0; gridIndex < gridCount; ++gridIndex) {
        const Ref<BoDataGrid> record = drawRecord(box, gridIndex);
        // The remainder is 2 for spots 2, 7 and 12, whose last grid is timed in any case.
        const bool endsTimedSpot = gridIndex == gridCount - 1 && spotIdx % SPOTS_PER_RUN == TIMED_SPOT_OF_RUN;
        // A grid that has to be timed skips drawTimed() and so takes no draw for it.
        const bool timed = endsTimedSpot || drawTimed(box.randomNumberGenerator(), record->width());
        // Overwritten for each grid: every grid takes its own time limit, and the values left
        // after the loop go to the spot.
        starTimes = StarTimeData::fromRefTime(record->refTime(), timed);
        grids.push_back(bonusGridOf(record, timed, starTimes.starTimeLimit));
    }
    auto spot = make<BonusSpotModel>(spotIdx, page, std::move(grids), starTimes);
    page->addSpot(spot);
    return spot;
}

}
