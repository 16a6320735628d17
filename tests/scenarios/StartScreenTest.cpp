/*
 * Plays the game from launch to the start screen and checks what a player meets there: taps,
 * links, network changes, a reset and queued popups. The tests act through the game driver or
 * beans of the running context, then compare what Look reports with the state in the session,
 * progress and player models. Whether the player counts as new or returning depends on what is
 * stored before the launch. Several tests reboot and launch again, so their last checks read
 * stored state rather than memory.
 */
#include "features/start/StartScreen.h"
#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoStep.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/events/AppEvents.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FIRST_MAP = 30;

class StartScreenTest : public Scenario {
protected:
    static SessionModel& session() { return *bean<SessionModel>("sessionModel"); }

    // Captions come in the order in which Look lists the buttons, and tests lean on it: for a
    // returning player index 0 is the quest that can be played and index 1 the locked one.
    static std::vector<std::string> questCaptions() {
        std::vector<std::string> captions;
        for (const Look::Element& button : Look::take().buttons) {
            if (button.name == "SagaButton") {
                captions.push_back(button.text);
            }
        }
        return captions;
    }

    // Needs a launched game, since it works on beans of the running context. Steps count from 0,
    // so winSteps(3) scores on steps 0, 1 and 2, and the map level read afterwards is 3.
    static void winSteps(int count) {
        GameplaySessionController& scope = *bean<GameplaySessionController>("gameplaySessionController");
        session().setCurrentMap(MapState::mapIdToMap(FIRST_MAP));
        for (int step = 0; step < count; ++step) {
            scope.preInit(FIRST_MAP, step, 0);
            scope.addScore(100);
        }
        bean<ProgressController>("progressController")->save();
        session().saveProgress({"end_grid"});
    }

    void launchAsReturningPlayer() {
        game().put("localSettings", "preloadingComplete", true);
        launchToStartScreen();
    }

    // Returns the raw bytes of the PNG, so two pictures are equal only if their files match byte
    // for byte. The bytes are copied out before the folder's lifetime ends.
    std::string picture() {
        const TemporaryFolder folder;
        game().screenshot(folder.path() / "screen.png");
        std::ostringstream bytes;
        bytes << std::ifstream(folder.path() / "screen.png", std::ios::binary).rdbuf();
        return bytes.str();
    }
};

TEST_F(StartScreenTest, ANewPlayerStartsTheFirstGridOnceWithATapOnTheButtonOrAnywhereElse) {
    for (const Point place : {Point{512, 396}, Point{700, 620}}) {
        useOptions(Driver::defaults());
        launchToStartScreen();
        ASSERT_THAT(questCaptions(), ElementsAre("TAP TO PLAY"));
        int triggers = 0;
        GameContext::instance().root->on(EventType<>{"triggered"}, Runtime::owner(), [&] { ++triggers; });

        game().tap(place);
        // A tap on the button also lands on the screen around it, and the two must not both start
        // the grid.
        EXPECT_EQ(triggers, 1);
        EXPECT_EQ(session().currentMapId(), FIRST_MAP);
        EXPECT_TRUE(session().current()->hasSolution());
    }
}

TEST_F(StartScreenTest, ProgressMakesAReturningPlayerEvenWithoutTheSettings) {
    launchToStartScreen();
    winSteps(1);
    game().advance(1500);
    game().reboot();
    // With the flag forced off, saved progress is the sign left of a returning player, who gets
    // two quest buttons instead of one.
    game().put("localSettings", "preloadingComplete", false);
    launchToStartScreen();
    EXPECT_EQ(questCaptions().size(), 2);
}

TEST_F(StartScreenTest, ALockedQuestSaysSoAndGivesTheButtonsBack) {
    launchAsReturningPlayer();
    const std::vector<std::string> captions = questCaptions();
    tapButton(captions.at(1));
    EXPECT_TRUE(Look::take().shows("It's locked for now..."));

    game().advance(5000);
    EXPECT_THAT(Look::take().popups, IsEmpty());
    EXPECT_EQ(questCaptions(), captions);
    tapButton(captions.at(0));
    EXPECT_TRUE(session().currentMap());
}

TEST_F(StartScreenTest, AChoiceThatTheTutorialRefusesGivesTheButtonsBack) {
    struct StrictTutorial final : TutorialGate {
        bool isButtonAllowed(const Ref<DisplayObject>& /*button*/) const override { return false; }
    };
    launchAsReturningPlayer();
    // Held to the end of the test, so the gate in use at launch is still referenced after the
    // emplace puts another in its place.
    const Ref<TutorialGate> wired = &TutorialGate::instance();
    Runtime::emplace<TutorialGate, StrictTutorial>();
    const std::vector<std::string> captions = questCaptions();

    tapButton(captions.at(0));
    EXPECT_FALSE(session().currentMap());
    EXPECT_EQ(questCaptions(), captions);
}

TEST_F(StartScreenTest, TheNetworkComingBackRebuildsTheScreenInPlace) {
    launchAsReturningPlayer();
    const auto screen = ScreenController::current()->getScreenOfType<StartScreen>();
    int rebuilds = 0;
    screen->on(StartScreen::CLEAR, Runtime::owner(), [&] { ++rebuilds; });
    const std::string before = picture();

    game().setNetwork(false);
    game().setNetwork(true);
    game().advance(8000);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(ScreenController::current()->getScreenOfType<StartScreen>(), screen);
    EXPECT_TRUE(picture() == before);
}

TEST_F(StartScreenTest, TheNetworkComingBackLeavesAScreenOnItsWayOutAsItIs) {
    launchToStartScreen();
    const auto screen = ScreenController::current()->getScreenOfType<StartScreen>();
    int rebuilds = 0;
    screen->on(StartScreen::CLEAR, Runtime::owner(), [&] { ++rebuilds; });

    // The first grid's packs take the start screen's place while it still shows.
    game().tap({512, 396});
    // No time is advanced between the tap and the network's return, so the start screen is still
    // there to hear of it.
    game().setNetwork(false);
    game().setNetwork(true);
    game().advance(8000);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_THAT(Look::take().screens, ElementsAre("GridScreen"));
}

TEST_F(StartScreenTest, AResetWipesProgressAndGemsUnlessItOnlyAsksForTheMainMenu) {
    game().put("current", "user", {{"pp", 500}, {"held", 40}});
    launchAsReturningPlayer();
    winSteps(3);
    const auto resetAndRestart = [&](std::optional<BackToMainMenu> request) {
        GameContext::instance().root->dispatch(GameEvent::RESET_GAME, request);
        game().advance(3000);
        EXPECT_THAT(Look::take().screens, ElementsAre("StartScreen"));
        game().quit();
        game().reboot();
        launchToStartScreen();
        return std::tuple(bean<ProgressController>("progressController")->getMapLevel(FIRST_MAP), *Look::take().gems,
                          bean<PpModel>("ppModel")->heldGems());
    };
    // The request that keeps everything runs first, as the second call wipes what it compares:
    // three steps won give level 3, next to the 500 gems and 40 held that were stored before the
    // launch.
    EXPECT_EQ(resetAndRestart(BackToMainMenu{}), std::tuple(3, 500, 40));
    EXPECT_EQ(resetAndRestart(std::nullopt), std::tuple(0, 0, 0)) << "the gems kept beyond the cap go with the reset";
}

TEST_F(StartScreenTest, ALinkLeadsOnlyToAStepThatThePlayerHasReached) {
    launchAsReturningPlayer();
    winSteps(2);
    game().advance(1500);
    game().reboot();
    launchToStartScreen();
    const auto follow = [&](int stepIndex) {
        const int id = MapState::stepAt(*MapState::mapIdToMap(FIRST_MAP), stepIndex)->id();
        game().invoke("step_id=" + std::to_string(id));
        game().advance(100);
        return static_cast<bool>(session().currentMap());
    };
    game().invoke("step_id=999999");
    // After two wins, steps 0 and 1 are done and index 2 is next to play, so 3 is out of reach.
    // The refusals come first because a map already open would hide them; this check also covers
    // the unknown id above.
    EXPECT_FALSE(follow(3));
    EXPECT_TRUE(follow(2));
}

// A link given at launch went to the map before the player's place on it was taken, so the map showed for a second
// with every pin but the first locked and no stars, as no player had ever seen it.
TEST_F(StartScreenTest, ALinkAtLaunchShowsTheMapWithItsProgressOnTheWayToTheStep) {
    const TemporaryFolder folder;
    DriverOptions options = Driver::defaults();
    options.game.dataDir = folder.path();
    useOptions(options);
    launchAsReturningPlayer();
    winSteps(4);
    game().quit();
    options.game.link = "step_id=" + std::to_string(MapState::stepAt(*MapState::mapIdToMap(FIRST_MAP), 2)->id());
    useOptions(options);
    game().launch();
    const auto shown = [](const char* screen) {
        return [screen] { return std::ranges::count(Look::take().screens, screen) > 0; };
    };
    // Stops as soon as the map is up, because pins that unlock late would go unnoticed after a
    // longer wait.
    ASSERT_TRUE(game().advanceUntil(shown("MapScreen")));
    // The pins of the four steps won, and of the fifth, the one to play next.
    std::vector<std::string> locked;
    for (const Look::Element& button : Look::take().buttons) {
        // Strings compare character by character, so "10" also lies between "1" and "5"; the
        // length check keeps such pins out.
        if (button.text.size() == 1 && button.text >= "1" && button.text <= "5" && button.name == "disabled") {
            locked.push_back(button.text);
        }
    }
    EXPECT_THAT(locked, IsEmpty());
    EXPECT_TRUE(game().advanceUntil(shown("GridScreen")));
}

TEST_F(StartScreenTest, PopupsQueueAndShieldTheScreenAndALostContextLeavesTheSamePicture) {
    launchAsReturningPlayer();
    const Point quest = Look::take().button(questCaptions().at(0))->bounds.center();
    for (const char* question : {"First?", "Second?"}) {
        make<ClassicConfirmMessageBox>(Callback<>{}, Callback<>{}, make<ConfirmContentFormater>(question))->display(0);
    }
    game().advance(2000);
    const bool firstShows = Look::take().shows("First?");
    // Exactly one of the two may show. Which one is left open, and firstShows picks the text
    // expected once that one is answered.
    EXPECT_NE(Look::take().shows("Second?"), firstShows);

    const std::string before = picture();
    game().loseContext();
    game().advance(1000);
    EXPECT_TRUE(picture() == before);

    // A popup is still up, so this tap must not reach the screen below; the missing current map at
    // the end confirms it.
    game().tap({quest.x + 290, quest.y});
    tapText("YES");
    EXPECT_TRUE(Look::take().shows(firstShows ? "Second?" : "First?"));
    tapText("NO");
    EXPECT_THAT(Look::take().popups, IsEmpty());
    EXPECT_FALSE(session().currentMap());
}

}
}
