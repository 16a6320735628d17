#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/map/pins/PinButton.h"
#include "features/play/GameController.h"
#include "features/start/StartScreen.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow {
namespace {

class MapScenarioTest : public Scenario {
protected:
    template <class T>
    static Ref<T> bean(std::string_view id) {
        return Runtime::find<Context>()->bean<T>(id);
    }

    template <class T>
    static Ref<T> screen() {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens ? screens->getScreenOfType<T>() : nullptr;
    }

    static Ref<GameplaySessionController> scope() {
        return bean<GameplaySessionController>("gameplaySessionController");
    }
    static Ref<IPinGroup> pin(std::size_t index) { return screen<MapScreen>()->pins().at(index); }
    static bool isCurrent(std::size_t index) { return pin(index)->pin()->id().ends_with("_cur"); }

    /// Stops at the moment the map is in place.
    void enterMap(int stepsWon, int sagaId = BoSaga::MAIN_SAGA_ID) {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return bool(screen<StartScreen>()); }));
        game().advance(3000);
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, 1);
        presetStepsWon(*progress, stepsWon, sagaId);
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        gameModel->setSagaId(sagaId);
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
        ASSERT_TRUE(game().advanceUntil([] { return bool(screen<MapScreen>()); }));
    }

    void returnFromWin() {
        const Ref<MapScreen> former = screen<MapScreen>();
        scope()->init(scope()->globalScopeIdx(), scope()->localScopeIdx(), 0, false);
        scope()->addScore(FAST_SCORE);
        bean<GameController>("gameController")->goToCurrentMap();
        ASSERT_TRUE(game().advanceUntil([&] { return screen<MapScreen>() != former; }));
    }
};

TEST_F(MapScenarioTest, PinsAreNumberedOnFromEarlierMapsAndLockedBeyondTheFrontier) {
    enterMap(23);
    game().advance(2000);
    EXPECT_EQ(pin(0)->pin()->number(), 16);
    EXPECT_TRUE(isCurrent(8));
    EXPECT_EQ(pin(9)->pin()->id(), "disabled");

    const Ref<MapMenuScreen> menu = screen<MapMenuScreen>();
    EXPECT_TRUE(menu->mapButton()->visible());
    EXPECT_EQ(menu->menuPpCounter()->x(), 118);
    EXPECT_NEAR(menu->mcEmptyButton()->bounds().right(), 1024, 1);
}

TEST_F(MapScenarioTest, OnlyAReachedPinStartsItsStep) {
    enterMap(8);
    game().advance(2000);
    EXPECT_FALSE(screen<MapMenuScreen>()->mapButton()->visible());

    game().tap(pin(11)->stepPosition());
    game().advance(100);
    EXPECT_EQ(scope()->localScopeIdx(), 8);
    EXPECT_FALSE(bean<GameModel>("gameModel")->hpCache()->hasCreditedGame());

    game().tap(pin(5)->stepPosition());
    EXPECT_EQ(scope()->localScopeIdx(), 5);
}

TEST_F(MapScenarioTest, ANewTreasureLocksBothScreensUntilItsTileHasColoured) {
    enterMap(14, BoSaga::HARD_SAGA_ID);
    game().advance(2000);
    returnFromWin();
    EXPECT_TRUE(screen<MapScreen>()->hasAnimLock());
    EXPECT_TRUE(screen<MapMenuScreen>()->isLocked());
    EXPECT_TRUE(game().advanceUntil([] { return !screen<MapScreen>()->hasAnimLock(); }));
}

TEST_F(MapScenarioTest, TheMarkerMovesOnAfterAWinButWaitsForTheLastPopup) {
    enterMap(1);
    game().advance(2000);
    returnFromWin();
    make<ClassicInfoNotification>("One", 1000)->display();
    make<ClassicInfoNotification>("Two", 3000)->display();
    while (MessageBoxManager::instance().messageBoxCount() > 0) {
        ASSERT_FALSE(isCurrent(2));
        game().advance(17);
    }
    game().advance(700);
    EXPECT_TRUE(isCurrent(2));
    EXPECT_FALSE(isCurrent(1));
}

}
}
