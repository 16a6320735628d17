/*
 * Plays whole stretches of the game through the domain objects and checks that progress survives a
 * restart or a damaged save. The helpers keep the order of real play: take a life, open each grid
 * of the step, solve and close it, then record score and outcome. One test wins its way across
 * maps, a bonus page and into the second season, quits, starts again and compares snapshots. The
 * other plants damaged values beside sound ones and checks that the sound ones are still read and
 * the game can still be played.
 */
#include "domain/player/BoostersInventory.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/tutorial/TutorialGate.h"
#include "support/DomainTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;

/// Plays as the game flow does, without any screen.
class PlaythroughTest : public DomainTest {
protected:
    HpModel& lives() const { return *gameModel->hpCache(); }

    // Wins one step in whatever context the scope is in. The score is added before
    // saveEndOfGrid(), which records the result, and endStep() comes last. An ASSERT that fails
    // here leaves only this helper, not the calling test.
    void winInScope(int globalIdx, int localIdx) {
        ASSERT_TRUE(lives().startGame());
        // isLastGrid() describes the grid in play, so it says nothing useful before the first
        // init(); the grid == 0 test lets the first round through regardless.
        for (int grid = 0; grid == 0 || !session->isLastGrid(); ++grid) {
            scope->init(globalIdx, localIdx, grid, false, true);
            session->startTime();
            solveGrid();
            ASSERT_TRUE(session->current()->isFinished());
            session->close();
        }
        // Gives back the life taken by startGame(), so that winning costs none. loseNextStep() has
        // no such line, which is why two losses leave two lives fewer.
        lives().winHp(1);
        scope->addScore(FAST_SCORE);
        session->saveEndOfGrid(lives().hp(), true);
        session->endStep();
    }

    // Switches back to the map context explicitly, because an earlier win may have left the scope
    // in a bonus box.
    void winNextStep(const Ref<BoMap>& map) {
        session->setCurrentMap(map);
        scope->switchToMapContext();
        winInScope(map->id(), progress->getMapLevel(map->id()));
    }

    void loseNextStep(const Ref<BoMap>& map) {
        ASSERT_TRUE(lives().startGame());
        startGrid(map->id(), progress->getMapLevel(map->id()));
        // Health goes to 1 first, since a single blow from full health down to 0 can be softened
        // and leave the player alive.
        session->setDps(1);
        session->setDps(0);
        session->close();
        scope->lose();
        session->saveEndOfGrid(lives().hp(), false, LoseType::Health);
    }

    // Gathers what has to survive a restart into one value, so that a single comparison covers it
    // and a failure prints the difference. Lives are left out, as they change with the time away.
    Json state() const {
        return {{"maps", progress->progressModel()->toObject()},
                {"pages", progress->bonusProgressModel()->toObject()},
                {"map", session->currentMapId()},
                {"unlocked", progress->unlockedBoosters()},
                {"owned", gameModel->boostersInventory()->toObject()},
                {"bonusStars", progress->bonusbox().starsCount(bonusBox())}};
    }
};

TEST_F(PlaythroughTest, EverythingWonIsThereAfterARestart) {
    // Has to be requested up front, so that the save outlasts the quit() further down.
    keepSave();
    loadRealGameData();
    startDomain();
    // A lambda, because the answer moves on as steps are won; a stored map would go stale.
    const auto nextMap = [&] { return progress->season().firstNonCompleteMap(SeasonState::mainSaga()); };
    const auto isSecondSeasonOpen = [&] {
        return progress->season().isNextSeasonUnlocked(SeasonState::mainSaga(), SeasonState::seasonIndexToSeason(0));
    };
    lives().winHp(lives().hpMaxGD());

    for (int step = 0; step < 15; ++step) {
        winNextStep(nextMap());
    }
    EXPECT_EQ(nextMap()->order(), 2);
    EXPECT_THAT(progress->unlockedBoosters(), ElementsAre(15, 16));
    EXPECT_FALSE(progress->season().hardcoreUnlocked());
    gameModel->boostersInventory()->addBooster(15, 3);

    winSteps(84);
    EXPECT_TRUE(progress->season().hardcoreUnlocked());
    winNextStep(progress->season().firstNonCompleteMap(SeasonState::legSaga()));
    // The win in the other saga does not open the bonus box; the next win in the main saga does.
    EXPECT_TRUE(bonusContent->allUnlockedBonusBoxes().empty());
    winNextStep(nextMap());
    EXPECT_THAT(bonusContent->allUnlockedBonusBoxes(), ElementsAre(bonusBox()));

    StaticData::instance().bonusContentContext()->init();
    // Page 1 must have been reached with the stars won so far before it is unlocked below.
    ASSERT_GE(progress->bonusbox().globalStarCountToPage(bonusBox())->pageIdx(), 1);
    progress->unlockBonusPage(bonusBox()->pageAt(1));
    scope->switchToBonusContext(bonusBox());
    winInScope(1, 0);
    EXPECT_EQ(scope->starCount(), 3);

    // Stops one win short of the second season, so that the next win is shown to be the one that
    // opens it.
    winSteps(179);
    EXPECT_FALSE(isSecondSeasonOpen());
    winNextStep(nextMap());
    EXPECT_TRUE(isSecondSeasonOpen());
    winNextStep(MapState::nextMap(nextMap(), true));
    TutorialGate::instance().validatePpTuto(); // Lives come back only after the gems lesson.
    loseNextStep(nextMap());
    loseNextStep(nextMap());
    EXPECT_TRUE(scope->hasLost());
    EXPECT_EQ(session->currentSeasonIndex(), 1);
    EXPECT_EQ(lives().hp(), lives().hpMaxGD() - 2);
    const Json before = state();

    // Stays away one second longer than the next life needs. After update() one of the two lost
    // lives is back, hence the maximum less one.
    quit(lives().moreInGD() + 1);
    loadRealGameData();
    startDomain();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(progress->season().sagaLevel(BoSaga::MAIN_SAGA_ID), 182);
    lives().update();
    EXPECT_EQ(lives().hp(), lives().hpMaxGD() - 1);
}

TEST_F(PlaythroughTest, AStoredValueOfTheWrongShapeCostsOnlyItself) {
    // Values that must come through each kind of damage untouched. They sit on map 34, a bonus
    // page and the user record, beside the places that the patches hit.
    const Json sound = Json::parse(R"({"maps": {"34": {"score": [10], "stars": [3]}}, "user": {"pp": 70},
                                       "bonus_maps": {"110100": {"score": [10], "stars": [3]}}})");
    const Json damages = Json::parse(R"([
        {"maps": {"30": 7, "31": {"score": "x", "stars": {}, "gridIndexes": 1, "gate_unlockers": [{}]}, "x": []}},
        {"maps": {"30": {"score": [[], 1e300, -7], "stars": [2e9, 2e9, "x"], "stepTries": [2e9], "gridIndexes": [2e9]}}},
        {"maps": {"30": {"score": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}}},
        {"bonus_maps": {"x": 1, "-5": {"score": 3}, "1e99": [], "30100": {"stars": [2e9, 2e9]}}},
        {"map_session": {"mapId": 999, "stepIdx": 0, "gridIndex": 0}},
        {"map_session": {"mapId": 30, "stepIdx": 0, "gridIndex": 9}},
        {"map_session": {"mapId": 30, "stepIdx": 0, "gridIndex": 0, "refGrid": "x", "currentGrid": [9], "dps": []}},
        {"map_session": [1], "current_map_id": {}, "user_age_in_days": 1e300, "hp_notif_available": "x", "cache": 3}])");
    for (const Json& damage : damages) {
        SCOPED_TRACE(damage.dump());
        Json store = sound;
        // A merge patch descends into objects and replaces other values, so damage to map 30
        // leaves map 34 in the store.
        store.merge_patch(damage);
        for (const auto& [key, value] : store.items()) {
            saved(key) = value;
        }
        startDomain();
        EXPECT_EQ(progress->map().starsCount(mapOf(34)), 3);
        EXPECT_EQ(progress->bonusbox().starsCount(bonusBox()), 3);
        EXPECT_EQ(gameModel->ppCache()->pp(), 70);
        session->setCurrentMap(mapOf(30));
        // The damaged map must also be playable: winning its first step has to earn three stars
        // again.
        winInScope(30, 0);
        EXPECT_EQ(progress->mapProgressFromId(30)->starsCountOfIndex(0), 3);
        // Ends this run and discards its complaints, so that the next kind of damage starts with
        // an empty list.
        quit();
        takeProblems();
    }
}

}

}
