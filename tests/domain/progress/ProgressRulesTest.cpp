/*
 * Checks how the stored player record turns into levels, stars, unlocked boosters and open maps.
 * Tests that plant stored values or alter game data do so before startDomain(), which reads them,
 * then query progress or session. Complaints raised on the way collect in a list that
 * takeProblems() hands over and empties, so where it is called decides which step is held
 * responsible. The damage tests also look at what is kept in memory afterwards, because that is
 * what the next save is made from.
 */
#include "domain/progress/BonusBoxListSession.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/time/Time.h"
#include "support/DomainTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ProgressRulesTest = DomainTest;

TEST_F(ProgressRulesTest, LevelsBoostersAndTheLegendaryQuestFollowTheStepsWon) {
    startDomain();
    EXPECT_EQ(progress->season().sagaLevel(11), 0);
    winSteps(14);
    EXPECT_FALSE(progress->season().hardcoreUnlocked());
    EXPECT_THAT(progress->unlockedBoosters(), ElementsAre(15, 16));

    winSteps(19);
    EXPECT_TRUE(progress->season().hardcoreUnlocked());
    EXPECT_THAT(progress->unlockedBoosters(), ElementsAre(15, 16, 78));
    EXPECT_EQ(progress->season().sagaLevel(11), 20);
    // The first map has 15 steps, so step index 3 of the next map is 15 + 3 = 18 counted over the
    // saga.
    EXPECT_EQ(progress->map().globalStepIndex(mapOf(31), 3), 18);
    EXPECT_EQ(progress->season().firstNonCompleteMap(SeasonState::mainSaga()), mapOf(31));
    EXPECT_EQ(progress->season().starsCount(SeasonState::mainSaga(), SeasonState::seasonIndexToSeason(0)), 39);
    EXPECT_EQ(progress->mapTreasureProgress().getGlobalCount(30), 5);
}

// The listener is registered before the first change, so an early announcement would be counted
// too. The first preset reaches 20 stars and stays silent; the next two bring the map to 30 and
// together fire the event once. In getGlobalCount(30) the argument is the map id, while the
// expected 30 is a star count.
TEST_F(ProgressRulesTest, TheLastStarOfACompleteMapIsAnnouncedOnce) {
    startDomain();
    int announced = 0;
    dispatcher->on(GameEvent::JUST_COMPLETED_ALL_STARS, owner(), [&] { ++announced; });
    presetStepsWon(*progress, 15, 11, 331);
    EXPECT_EQ(progress->mapStarProgress().getGlobalCount(30), 20);
    EXPECT_EQ(announced, 0);

    presetStepsWon(*progress, 15, 11, 330);
    presetStepsWon(*progress, 15, 11, 601);
    EXPECT_EQ(progress->mapStarProgress().getGlobalCount(30), 30);
    EXPECT_EQ(announced, 1);
}

TEST_F(ProgressRulesTest, StoredScoresWithoutStarsEarnThemAtStartUp) {
    saved("maps") = Json::parse(R"({"30": {"score": [450, 700, 10]}, "999": {"score": [1]}})");
    startDomain();
    // ElementsAre with one matcher demands exactly one complaint, so map 999, which the game data
    // does not hold, has to be dropped without a message of its own.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("stars/score length issue")));
    EXPECT_EQ(progress->mapProgressFromId(30)->stars().toObject(), Json({2, 0, 0}));
    EXPECT_FALSE(progress->mapProgressFromId(999));
    EXPECT_EQ(progress->lastMapBySagaId().at(11).map, mapOf(32));
}

// Stars beyond the steps won, left by a score of the wrong kind, would make every later save of the map complain.
TEST_F(ProgressRulesTest, AStoredMapWithAListOfTheWrongKindIsRepairedOnce) {
    // The scores are an object where a list is expected, while three stars are stored beside them.
    // Once the scores are rejected, the stars have to be cut to the same length.
    saved("maps") = Json::parse(R"({"30": {"score": {"0": 450}, "stars": [2, 3, 3]}})");
    startDomain();
    const std::vector<std::string> problems = takeProblems();
    // Each() also succeeds on an empty list, so this line makes sure that there was a complaint at
    // all.
    EXPECT_THAT(problems, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(problems, testing::Each(HasSubstr("invalid score data on map 30")));
    const Ref<MapProgressSession> record = progress->mapProgressFromId(30);
    EXPECT_EQ(record->stars().size(), record->score().size());
    winSteps(1);
    record->toObject();
    // The earlier takeProblems() emptied the list, so anything found here would come from the win
    // or from writing the repaired record again.
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

// A map holds so many steps, and a gate three keys: whatever a stored list holds beyond that is damage.
TEST_F(ProgressRulesTest, AStoredMapKeepsNoMoreThanTheMapHolds) {
    constexpr int ENTRIES = 100'000;
    Json& stored = saved("maps")["30"];
    // The first element spells out std::pair to fix the element type; the bare braces after it are
    // converted to that type.
    for (const auto& [field, value] :
         {std::pair{"score", Json(450)}, {"stars", 3}, {"gridIndexes", 1}, {"stepTries", 2}}) {
        stored[field] = Json(std::vector<Json>(ENTRIES, value));
    }
    stored["gate_unlockers"] = {"7", "8", "9", "10"};
    startDomain();
    EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("on map 30")));
    const Ref<MapProgressSession> record = progress->mapProgressFromId(30);
    const int steps = std::ssize(mapOf(30)->positions().steps());
    for (const SparseList* list : {&record->score(), &record->stars(), &record->gridIndexes(), &record->stepTries()}) {
        EXPECT_EQ(list->size(), steps);
    }
    // The fourth key is dropped and the first three keep their order.
    EXPECT_THAT(record->gateUnlockers(), ElementsAre("7", "8", "9"));
}

// A bonus box holds so many pages, and a page fifteen spots; a record beyond that, or of a season without a box, is
// damage. Twenty thousand such records once made the launch ten times slower, and each save cost their square.
TEST_F(ProgressRulesTest, StoredBonusPagesKeepNoMoreThanTheBoxesHold) {
    constexpr int RECORDS = 2'000;
    constexpr int ENTRIES = 40;
    Json& stored = saved("bonus_maps");
    for (int page = 0; page < RECORDS; ++page) {
        const std::string id = BonusPageProgressSession::toUniqueId(BoSaga::MAIN_SAGA_ID, 1, page);
        stored[std::to_string(BonusPageProgressSession::uniqueIdToInt(id))] = {
            {"score", std::vector<int>(ENTRIES, 450)}, {"stars", std::vector<int>(ENTRIES, 3)}};
    }
    // These two records belong to seasons without a box. They account for the + 2 in the expected
    // count: 2000 pages less the 500 that exist, plus 2, makes 1502 dropped records.
    stored["110900"] = {{"score", {450}}, {"stars", {3}}};
    stored["70100"] = {{"score", {450}}, {"stars", {3}}};
    startDomain();
    const std::vector<std::string> problems = takeProblems();
    EXPECT_THAT(problems, testing::Contains(HasSubstr(
                              fmt::format("dropped {} records of pages that no bonus box holds", RECORDS - 500 + 2))));
    // Each list was stored with 40 entries and a page holds 15, so 25 are cut.
    EXPECT_THAT(problems, testing::Contains(HasSubstr("dropped 25 score entries on page 110100, which holds 15")));
    const BonusBoxListSession& records = *progress->bonusProgressModel();
    ASSERT_EQ(records.bonusMapProgressions.size(), 500u);
    for (const auto& [id, record] : records.bonusMapProgressions) {
        ASSERT_EQ(record->score().size(), 15) << id;
        ASSERT_EQ(record->stars().size(), 15) << id;
    }
    EXPECT_FALSE(records.getProgress(BoSaga::MAIN_SAGA_ID, 9, 0));
    // The dropped records must be missing from the saved form too, or they would return at the
    // next launch.
    EXPECT_EQ(records.toObject().size(), 500u);
}

// Two conditions hold map 31 back, and they are lifted one after the other: first the unfinished
// map 30, then a start date 60 seconds ahead. The date has to be in the game data before the
// domain starts.
TEST_F(ProgressRulesTest, AMapWaitsForThePreviousOneAndForItsStartDate) {
    Json file = smallGameData();
    file["maps"]["107"]["start_date"] = Time::universal() + 60;
    loadGameData(file);
    startDomain();

    // Both calls are refused with a complaint and leave the current map at 30.
    session->setCurrentMap(mapOf(31));
    session->setCurrentMap(nullptr);
    EXPECT_EQ(session->currentMapId(), 30);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("a locked map"), HasSubstr("a null current map")));

    // Finishing all 15 steps of map 30 leaves the start date as the one remaining obstacle.
    for (int step = 0; step < 15; ++step) {
        progress->mapProgressCache()->addScore(FAST_SCORE, 30, step);
    }
    session->setCurrentMap(mapOf(31));
    EXPECT_TRUE(progress->map().isEarlyUnlockable(mapOf(31)));
    // Until the date has passed, the finished map 30 is still returned as the one to play.
    EXPECT_EQ(progress->season().firstNonCompleteMap(SeasonState::mainSaga()), mapOf(30));
    // advance() counts in milliseconds, so this goes two seconds past the start date.
    advance(62'000);
    EXPECT_EQ(progress->season().firstNonCompleteMap(SeasonState::mainSaga()), mapOf(31));
    EXPECT_TRUE(session->progress());
}

}

}
