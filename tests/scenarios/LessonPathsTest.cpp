/*
 * Takes a prepared player to the map and then to the map selector, and looks up on each the
 * tutorial element paths listed for that screen. The paths looked up gather in a set, whose size
 * must match the whole table at the end, so an entry for any other screen fails the test too.
 */
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/tutorial/lessons/ElementPaths.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline tests {
namespace {

/// Every element that a lesson of the tablet can point at on the screens of the map has to be found there: a path that
/// resolves to nothing makes its step pass unseen.
class LessonPathsTest : public Scenario {
protected:
    // Without a screen controller the answer is false, so this can be polled from launch on.
    static bool shown(std::string_view screenClass) {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens && std::ranges::any_of(screens->currentScreens(), [&](const auto& screen) {
                   return classNameOf(typeid(*screen)) == screenClass;
               });
    }
};

TEST_F(LessonPathsTest, EveryLivePathResolvesOnItsScreen) {
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return shown("StartScreen"); }));
    game().advance(3000);
    const auto progress = bean<ProgressController>("progressController");
    presetStepsWon(*progress, 20);
    const auto gameModel = bean<GameModel>("gameModel");
    // The saga has to be set before `currentSaga()` is read for the choice of the map.
    gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
    bean<GameController>("gameController")->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
    ASSERT_TRUE(game().advanceUntil([] { return shown("MapMenuScreen"); }));
    game().advance(2000);

    // Keyed by path alone, so the final count only matches while no path is listed twice in the
    // table.
    std::set<std::string_view> checked;
    const auto resolveAll = [&](std::string_view screenClass) {
        for (const ElementPaths::Element& element : ElementPaths::LIVE_ON_SCREENS) {
            if (element.container == screenClass) {
                // An EXPECT, so one run reports all the missing paths of a screen. The path is
                // counted even when its lookup fails: the set measures coverage, not success.
                EXPECT_TRUE(ScreenController::current()->getScreenElementById(element.container, element.path))
                    << element.container << " has no " << element.path;
                checked.insert(element.path);
            }
        }
    };
    resolveAll("MapMenuScreen");
    bean<GameController>("gameController")->goToMapSelector(false);
    ASSERT_TRUE(game().advanceUntil([] { return shown("MapSelectorScreen"); }));
    game().advance(2000);
    resolveAll("MapSelectorScreen");
    EXPECT_EQ(checked.size(), ElementPaths::LIVE_ON_SCREENS.size());
}

}
}
