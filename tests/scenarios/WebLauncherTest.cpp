/*
 * Takes the Preloader from its launch parameters to the end of its fade. One test reads letters
 * from the parameter map. The other holds the launch back, lets it happen and then has MainContext
 * hide a WebSplash, advancing the game by hand between the steps.
 */
#include "app/launch/Preloader.h"
#include "app/root/WebSplash.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/errors/Error.h"
#include "platform/display/ClassicStage.h"
#include "support/Scenario.h"

namespace quarrow {
namespace {

using WebLauncherTest = Scenario;

TEST_F(WebLauncherTest, ReadsATestsLetterFromTheLaunchParameters) {
    const std::map<std::string, std::string> parameters{{"abtests", R"({"splash": "c"})"}};
    EXPECT_EQ(Preloader::paramsToABTestValue(parameters, "splash"), "c");
    // A name that is not listed gives "a", but parameters without "abtests" throw.
    EXPECT_EQ(Preloader::paramsToABTestValue(parameters, "other"), "a");
    EXPECT_THROW(Preloader::paramsToABTestValue({}, "splash"), Error);
}

TEST_F(WebLauncherTest, LaunchesOnceWhenAllowedEvenWithoutItsBackgroundAndThenFadesAway) {
    ClassicStage& stage = ClassicStage::instance();
    settingsContext().nativeStage = stage.addChild(make<Sprite>());
    const auto content = make<Sprite>();
    std::vector<Ref<WebSplash>> splashes;
    // Each call leaves an empty Ref behind, so the size of splashes counts the launches before any
    // splash exists.
    const auto makeMain = [&](const Ref<Sprite>& /*handedOver*/) {
        splashes.emplace_back();
        return make<Sprite>();
    };
    const auto launcher = stage.addChild(make<Preloader>("Main", makeMain, content, "nowhere.png"));

    launcher->launchCondition = false;
    game().advance(1000);
    EXPECT_TRUE(splashes.empty());
    launcher->launchCondition = true;
    game().advance(1000);
    ASSERT_EQ(splashes.size(), 1);

    splashes.front() = make<WebSplash>(content);
    const auto dispatcher = make<EventDispatcher>();
    int entries = 0;
    dispatcher->on(GameEvent::ENTER_SCREEN, Runtime::owner(), [&] { ++entries; });
    // The game does not advance between the two calls, yet each brings about its own ENTER_SCREEN,
    // hence two entries.
    for (int call = 0; call < 2; ++call) {
        MainContext::instance().hideSplash(dispatcher);
    }
    game().advance(600);
    EXPECT_EQ(entries, 2);
    EXPECT_FALSE(content->parent());
    EXPECT_FALSE(launcher->parent());
}

}
}
