/*
 * Checks the progress records of maps and bonus pages: how results and saved JSON are merged into
 * them, and what they then report. A lower score is the better one, while more stars are better.
 * resetNewProgress() is called before each result, so that the flags speak of that result alone.
 */
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/MapProgressSession.h"
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ProgressRecordsTest = FrameworkTest;

/// The steps of the map that a record is loaded for.
constexpr int STEPS = 15;

TEST_F(ProgressRecordsTest, KeepsTheBestScoreAndTellsWhatWasNew) {
    // 300 is worse than 200 and is dropped, an equal score is no record, and 150 replaces it. Only
    // the first result is new progress, and -1 means that no score came before.
    const struct {
        int score, kept, previous;
        bool newProgress, newRecord;
    } results[]{{200, 200, -1, true, true},
                {300, 200, 200, false, false},
                {200, 200, 200, false, false},
                {150, 150, 200, false, true}};
    const auto record = make<MapProgressSession>();
    for (const auto& result : results) {
        record->resetNewProgress();
        record->addScore(0, result.score);
        EXPECT_TRUE(record->hasWon());
        EXPECT_EQ(record->scoreOfIndex(0), result.kept);
        EXPECT_EQ(record->previousScoreAt(0), result.previous);
        EXPECT_EQ(record->isNewProgress(), result.newProgress);
        EXPECT_EQ(record->isNewHighScore(), result.newRecord);
    }
    record->addScore(3, 50);
    // Scores stand at 0 and 3, but the level counts only the unbroken run from the start.
    EXPECT_EQ(record->level(), 1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Gap detected in map progress score value, missing index 2")));
}

TEST_F(ProgressRecordsTest, MergesEachListInItsOwnDirectionAndKeepsHoles) {
    const auto record = MapProgressSession::fromObject(Json::parse(R"({"score": [100], "stars": [3]})"), "30", STEPS);
    record->addGridIndex(2, 0);
    record->incrementStepTries(2);
    record->updateFrom(Json::parse(R"({"score": [120, 95], "stars": [2, 3], "gridIndexes": [1], "stepTries": [4]})"),
                       STEPS);
    // Place 1 of the grid indexes was never set and is written as null, since 0 is a real index
    // there; steps without tries are a plain 0.
    EXPECT_EQ(record->toObject(), Json::parse(R"({"score": [100, 95], "stars": [3, 3], "gridIndexes": [1, null, 0],
                                                  "stepTries": [4, 0, 1], "gate_unlockers": []})"));
    EXPECT_FALSE(MapProgressSession::fromObject(record->toObject(), "30", STEPS)->gridIndexes().has(1));
}

TEST_F(ProgressRecordsTest, AGateOpensWithThreeFriendsOrTheGamesOwnKey) {
    const auto record = make<MapProgressSession>();
    for (const char* id : {"7", "7", "8"}) {
        record->addKey(id);
    }
    record->updateFrom(Json::parse(R"({"gate_unlockers": [9]})"), STEPS);
    // "7" counts once though given twice, and the 9, a number and not a string, does not join, so
    // there are only two friends.
    EXPECT_FALSE(record->isNewGateUnlocked());
    record->addKey("1");
    EXPECT_THAT(record->gateUnlockers(), ElementsAre("7", "8", "1"));
    EXPECT_EQ(record->gateUnlockersIntermediateCount(), 2);
    EXPECT_TRUE(record->isNewGateUnlocked());
}

TEST_F(ProgressRecordsTest, APageIdReadsBackFromItsNumber) {
    // Ids are padded to six digits: 30205 gains a leading 0, while seven digits are left whole.
    for (const auto& [key, id] : {std::pair{"30205", "030205"}, {"111203", "111203"}, {"1101123", "1101123"}}) {
        const auto record = BonusPageProgressSession::fromObject(Json::parse(R"({"score": {"0": 40, "1": 50}})"), key);
        EXPECT_EQ(record->uniqueId(), id);
        EXPECT_EQ(std::to_string(record->uniqueIdInt()), key);
        EXPECT_EQ(record->scoreOfIndex(1), 50);
    }
}

}

}
