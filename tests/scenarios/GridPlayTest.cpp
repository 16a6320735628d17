#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/tuning/TuningController.h"
#include "drive/GridLook.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/play/GridTransitions.h"
#include "lumo/context/ISettingsView.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline tests {
namespace {

using testing::Contains;
using testing::Not;

enum Booster { FREEZE = 13, HEALTH_KIT = 15, SCATTER = 16, ROW = 74, SHIELD = 76, COLUMN = 77, AREA = 78 };
constexpr int STEPS_WON = 30;
constexpr int OWNED = 2;
constexpr Point VALIDATE{110, 510};

/// A player on the third map, with two of each booster.
class GridPlayTest : public Scenario {
protected:
    template <class T>
    static Ref<T> bean(std::string_view id = {}) {
        return Runtime::find<Context>()->bean<T>(id);
    }
    static Ref<GameController> controller() { return bean<GameController>("gameController"); }
    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }
    static BoostersInventory& inventory() { return *bean<GameModel>("gameModel")->boostersInventory(); }
    static GridLook grid() { return GridLook::take().value(); }
    static Ref<GridBoostersScreen> panel() {
        return ScreenController::current()->getScreenOfType<GridBoostersScreen>();
    }
    static bool shows(std::string_view popup) { return MessageBoxManager::instance().hasMessageBoxOfTypeName(popup); }

    /// Its first grid has no mission to read first.
    static bool opensAtOnce(const BoStep& step) {
        return step.grids().size() > 1 && !step.grids().front()->hasTimeLimit();
    }

    void SetUp() override {
        game().launch();
        game().advance(4000);
        MessageBoxManager& popups = MessageBoxManager::instance();
        std::ranges::for_each(popups.displayedMessageBoxes(), [](const auto& popup) { popup->hide(); });
        const Ref<BoMap> map = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(2);
        while (!opensAtOnce(*MapState::stepAt(*map, _step))) {
            ++_step;
        }
        presetStepsWon(*bean<ProgressController>("progressController"), STEPS_WON + _step);
        finishFirstUse();
        bean<HpModel>("hpModel")->winHp(3);
        for (const int id : {FREEZE, HEALTH_KIT, SCATTER, ROW, SHIELD, COLUMN, AREA}) {
            inventory().addBooster(id, OWNED);
        }
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        session()->setCurrentMap(map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
        controller()->goToStep(_step);
        awaitPlay();
    }

    /// Taps through the mission, if there is one.
    void awaitPlay() {
        for (int second = 0; second < 30 && !controller()->isPlaying(); ++second) {
            game().advance(1000);
            if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap({512, 600});
            }
        }
        ASSERT_TRUE(controller()->isPlaying());
        game().advance(1000);
    }

    void dig(std::size_t cell) {
        game().tap(grid().centers.at(cell));
        game().advance(100);
    }

    void use(Booster id) {
        for (const Ref<DisplayObject>& child : panel()->children()) {
            if (const auto button = child.as<BoosterView>(); button && button->sortId() == id) {
                game().tap(button->globalBounds().center());
            }
        }
        game().advance(1100);
    }

    void loseByHealth() {
        session()->setDps(1);
        for (const std::size_t trap : grid().traps()) {
            if (controller()->isPlaying()) {
                dig(trap);
            }
        }
        ASSERT_FALSE(controller()->isPlaying());
    }

    void takeContinue() {
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::CONTINUE_EVENT,
                                                         continueItemFor(LoseType::Health, 0));
    }

    int _step = 0;
};

TEST_F(GridPlayTest, SolvingEveryGridWinsTheStepAndGivesTheLifeBack) {
    const HpModel& lives = *bean<HpModel>("hpModel");
    const int staked = lives.hp();
    while (!session()->isLastGrid()) {
        solveGrid(game());
        awaitPlay();
        EXPECT_EQ(lives.hp(), staked);
    }
    solveGrid(game());
    EXPECT_TRUE(game().advanceUntil(
        [] { return shows("ClassicStepWinMessageBox") || shows("ClassicTreasureStepWinMessageBox"); }));
    EXPECT_EQ(bean<GameplaySessionController>("gameplaySessionController")->level(), _step + 1);
    EXPECT_EQ(lives.hp(), staked + 1);
    EXPECT_THAT(game().journal().sounds, Contains(testing::HasSubstr("LineCompleted2")));
}

TEST_F(GridPlayTest, AShieldTakesTrapsAndTheHealthKitHealsOnlyTheHurt) {
    use(HEALTH_KIT);
    EXPECT_EQ(inventory().getBoostersCount(HEALTH_KIT), OWNED);

    dig(grid().traps().front());
    const int hurt = grid().health;
    EXPECT_LT(hurt, grid().maxHealth);
    use(SHIELD);
    dig(grid().traps().front());
    EXPECT_EQ(grid().health, hurt);
    EXPECT_EQ(session()->shield(), 2);

    use(HEALTH_KIT);
    EXPECT_EQ(grid().health, grid().maxHealth);
    EXPECT_EQ(inventory().getBoostersCount(HEALTH_KIT), OWNED - 1);
}

TEST_F(GridPlayTest, TheFreezeStopsTheClockAndTheScatterFillsFiveCells) {
    use(FREEZE);
    const int frozenAt = session()->elapsedTime();
    const std::size_t before = grid().unsolved().size();
    use(SCATTER);
    game().advance(3000);
    EXPECT_EQ(session()->elapsedTime(), frozenAt);
    EXPECT_EQ(grid().unsolved().size(), before - 5);
}

TEST_F(GridPlayTest, ASelectorSolvesTheChosenCellsForOneBooster) {
    for (const Booster selector : {ROW, COLUMN, AREA}) {
        const std::size_t cell = grid().unsolved().back();
        use(selector);
        dig(cell);
        EXPECT_THAT(grid().unsolved(), Contains(cell)) << "aiming digs nothing";
        selector == ROW ? game().key({.key = Key::Enter}) : game().tap(VALIDATE);
        game().advance(1000);
        EXPECT_THAT(grid().unsolved(), Not(Contains(cell))) << selector;
        EXPECT_EQ(inventory().getBoostersCount(selector), OWNED - 1);
    }
}

TEST_F(GridPlayTest, RunningOutOfHealthOffersTheLossPopup) {
    loseByHealth();
    EXPECT_TRUE(game().advanceUntil([] { return shows("ClassicEndStepLoseMessageBox"); }, 1200));
}

TEST_F(GridPlayTest, RunningOutOfTimeLoses) {
    TuningController& tuning = *session()->tuningController();
    tuning.addTimeToLimit(session()->elapsedTime() + 3 - tuning.timeLimit());
    game().advance(1900);
    EXPECT_TRUE(controller()->isPlaying());
    game().advance(1200);
    EXPECT_FALSE(controller()->isPlaying());
    EXPECT_TRUE(game().advanceUntil([] { return shows("ClassicEndStepLoseMessageBox"); }, 2700));
}

TEST_F(GridPlayTest, AContinueWinsAGridThatWasFinishedAfterItsLoss) {
    while (grid().unsolved().size() > 1) {
        dig(grid().unsolved().front());
    }
    Runtime::find<Context>()->dispatcher()->once(GameEvent::BOOSTER_ACTION_SOLVE, controller(),
                                                 [] { controller()->lose(LoseType::Health); });
    use(SCATTER);
    ASSERT_TRUE(grid().unsolved().empty());
    bool won = false;
    Runtime::find<Context>()->dispatcher()->once(GameEvent::GAME_ENDED_EVENT, controller(),
                                                 [&won](const GameEnded& end) { won = end.win; });
    takeContinue();
    EXPECT_TRUE(won);
}

TEST_F(GridPlayTest, ASelectionValidatedAfterALossDoesNotBlockTheContinue) {
    const std::size_t cell = grid().unsolved().front();
    use(ROW);
    dig(cell);
    controller()->lose(LoseType::Health);
    game().tap(VALIDATE);
    game().advance(300);
    takeContinue();
    game().advance(400);
    dig(cell);
    EXPECT_THAT(grid().unsolved(), Not(Contains(cell)));
}

TEST_F(GridPlayTest, TheBackgroundPausesUntilThePanelCloses) {
    for (int time = 0; time < 2; ++time) {
        game().background();
        game().advance(5000);
        game().foreground();
    }
    const int pausedAt = session()->elapsedTime();
    game().advance(3000);
    EXPECT_LT(pausedAt, 4);
    EXPECT_EQ(session()->elapsedTime(), pausedAt);
    ASSERT_TRUE(settingsView()->isExpended());

    settingsView()->setCollapsed();
    game().advance(3000);
    EXPECT_GT(session()->elapsedTime(), pausedAt);
    EXPECT_TRUE(grid().playable);
}

TEST_F(GridPlayTest, ARetryKeepsTheClocksStoppedUntilTheNewGridIsReady) {
    const int lives = bean<HpModel>("hpModel")->hp();
    controller()->retryCallback();
    controller()->resumeGame();
    game().advance(100);
    EXPECT_EQ(session()->actualElapsedTime(), 0);
    awaitPlay();
    EXPECT_EQ(bean<HpModel>("hpModel")->hp(), lives - 1);
}

TEST_F(GridPlayTest, TheKeysSwitchToolsAndACrossIsTakenBackBeforeItIsFilled) {
    const std::size_t cell = grid().unsolved().front();
    game().key({.key = Key::Left});
    dig(cell);
    EXPECT_EQ(grid().cells.at(cell), Grid::FLAG);
    game().key({.key = Key::Space});
    for (const CellCode expected : {Grid::UNKNOWN, Grid::PLAIN}) {
        dig(cell);
        EXPECT_EQ(grid().cells.at(cell), expected);
    }
}

TEST_F(GridPlayTest, LivesBoughtForARetryStartItOnce) {
    const int lives = bean<HpModel>("hpModel")->hp();
    const Ref<DataSession> first = session()->current();
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::HK_BOUGHT, {.hpGain = 2, .fromRetry = true});
    awaitPlay();
    EXPECT_NE(session()->current(), first);
    EXPECT_EQ(bean<HpModel>("hpModel")->hp(), lives + 1);
}

TEST_F(GridPlayTest, AnIdlePlayerIsOfferedABooster) {
    game().advance(17'000);
    EXPECT_FALSE(panel()->prompter()->shown());
    game().advance(5000);
    EXPECT_TRUE(panel()->prompter()->shown());
}

}
}
