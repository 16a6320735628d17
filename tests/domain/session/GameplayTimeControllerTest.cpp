/*
 * Checks the clocks of a running grid: the warnings before time runs out, freezes, pauses and the
 * printed time. Time moves only through advance(), in milliseconds, while the clocks report
 * seconds. The fixture opens a grid and records the freeze and thaw events, so a test can compare
 * what was announced with what the clocks say.
 */
#include "support/DomainTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre;

// Starts the domain and a grid before each test. The listeners are attached after that start, so
// the lists hold only what the test itself causes.
class GameplayTimeControllerTest : public DomainTest {
protected:
    GameplayTimeControllerTest() {
        startDomain();
        startGrid(30, 0);
        dispatcher->on(GameEvent::GAME_FROZEN_EVENT, owner(), [this](GameFrozen f) { freezes.push_back(f.delay); });
        dispatcher->on(GameEvent::GAME_UNFROZEN_EVENT, owner(), [this] { ++thaws; });
    }

    GameplayTimeController& clocks() const { return *session->gameplayTimeController(); }

    // The delay carried by each freeze event, in the order announced.
    std::vector<int> freezes;
    int thaws = 0;
};

TEST_F(GameplayTimeControllerTest, WarningsFollowTheLimit) {
    constexpr double NONE = GameplayTimeController::NONE;
    const struct {
        int limit;
        double first, second;
    } cases[]{{0, NONE, NONE}, {19, NONE, NONE}, {20, 10, NONE}, {63, 20, NONE},
              {125, 20, NONE}, {199, 40, NONE},  {200, 40, 10},  {600, 100, 30}};
    for (const auto& c : cases) {
        // The tuning takes a change, not a value, so the difference from the present limit is
        // added to arrive at exactly c.limit.
        tuning->addTimeToLimit(c.limit - tuning->timeLimit());
        // The warnings are worked out again from the new limit here; the loop reuses the same
        // clocks for every case.
        clocks().reset();
        EXPECT_EQ(clocks().timeHurryUp1(), c.first) << c.limit;
        EXPECT_EQ(clocks().timeHurryUp2(), c.second) << c.limit;
        // Warning times count back from the limit: with 63 seconds and a warning at 20, there are
        // 43 to go.
        EXPECT_EQ(clocks().timeRemainingBeforeHurryup1(), c.first == NONE ? NONE : c.limit - c.first);
        EXPECT_EQ(clocks().timeRemainingBeforeTimeUp(), c.limit == 0 ? NONE : c.limit);
    }
}

TEST_F(GameplayTimeControllerTest, FrozenTimeDoesNotCountAndIsCapped) {
    advance(2000);
    session->addFreezeTime(990, true);
    // 990 and 20 would make 1010, so the total is held at 999, and that total is what the second
    // event announces.
    session->addFreezeTime(20, false);
    advance(5000);
    EXPECT_EQ(session->elapsedTime(), 2);
    // Inactivity goes on through the freeze: 2 + 5 seconds, although only 2 count as played.
    EXPECT_EQ(clocks().inactivityTimeSeconds(), 7);

    clocks().clearFreeze();
    advance(1000);
    EXPECT_EQ(session->elapsedTime(), 3);
    EXPECT_THAT(freezes, ElementsAre(990, 999));
    // Clearing a freeze by hand sends no thaw event.
    EXPECT_EQ(thaws, 0);
}

TEST_F(GameplayTimeControllerTest, AFreezeEndsOnceEvenIfPausedInItsLastHalfSecond) {
    session->addFreezeTime(2, true);
    advance(1800);
    // Pauses with 0.2 seconds of the freeze left. The five seconds that follow must not use them
    // up.
    session->pauseTime(true);
    advance(5000);
    session->startTime();
    // The repeated start must not lead to a second thaw event.
    session->startTime();
    EXPECT_EQ(thaws, 0);
    advance(1000);
    EXPECT_EQ(thaws, 1);
}

TEST(GameplayTimeFormat, ShowsHoursOnlyWhenThereAreAny) {
    EXPECT_EQ(GameplayTimeController::formatTime(75), "01:15");
    EXPECT_EQ(GameplayTimeController::formatTime(3725), "1:02:05");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, but a full day comes round to zero and
    // shows no hours.
    EXPECT_EQ(GameplayTimeController::formatTime(86'400), "00:00");
}

}

}
