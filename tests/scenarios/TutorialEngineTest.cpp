/*
 * Plays the tutorial through taps on a driven game and checks the lesson state, the overlay's
 * texts and the cells of the grid. Tests that need a running lesson begin with startTutorial(),
 * which ends on grid 1101_3561, and move on with solveAndWaitFor() in the order of the grids,
 * 1101_3562 and then 1101_3563. The waits poll both the grid and the tutorial's context, because a
 * test may only act once the grid takes taps and the expected lesson has been reached.
 */
#include "domain/analytics/LogController.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "drive/GridLook.h"
#include "drive/Player.h"
#include "features/board/GridScreen.h"
#include "features/play/GameController.h"
#include "features/play/GridScreenMediator.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/TutorialSwitch.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Sprite.h"
#include "platform/inject/Context.h"
#include "support/LessonArrival.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/CheckboxHelper.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

/// A new player, from an empty data folder, led through the first grids of the tutorial map.
class TutorialEngineTest : public Scenario {
protected:
    static TutorialController& tutorial() { return TutorialController::instance(); }
    // Gives an empty string when there is no context, so a comparison inside a wait just fails and
    // the polling goes on.
    static std::string context() { return tutorial().context().value_or(""); }
    // Throws when no grid can be looked at, so call it only after a wait has shown that there is
    // one.
    static GridLook grid() { return GridLook::take().value(); }
    // Unlike grid(), this copes with there being no grid yet and answers false, which lets it be
    // polled from any screen.
    static bool playable() {
        const std::optional<GridLook> look = GridLook::take();
        return look && look->playable;
    }
    static bool showsText(std::string_view text) {
        const Look look = Look::take();
        return std::ranges::any_of(look.texts, [text](const auto& element) { return element.text == text; });
    }

    /// Taps "Tap to play" and waits for the first lesson.
    void startTutorial() {
        launchToStartScreen();
        tapButton("TAP TO PLAY");
        ASSERT_TRUE(game().advanceUntil([] { return playable() && context() == "1101_3561"; }));
    }

    /// Solves the grid, and taps through whatever follows until the next grid of the lesson plays.
    void solveAndWaitFor(const std::string& nextGrid) {
        // The context is compared as well as playable(), since being playable alone does not tell
        // which grid is up. The condition also acts: on each poll that finds a message box open it
        // taps the screen, so popups between two grids cannot stall the wait.
        solveGrid(game());
        ASSERT_TRUE(game().advanceUntil([&] {
            if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap({512, 600});
            }
            return playable() && context() == nextGrid;
        })) << "still at "
            << context();
    }

    // The cell is an index into the grid's list of cell centres, and at() throws if it is out of
    // range. The short advance gives the game time to handle the tap before the caller checks its
    // effect.
    void dig(std::size_t cell) {
        game().tap(grid().centers.at(cell));
        game().advance(100);
    }
};

// As on the phone, a tap on the first grid before its lesson has come in digs nothing.
TEST_F(TutorialEngineTest, TheFirstGridTakesNoTapUntilItsLessonHasComeIn) {
    // startTutorial() would not do here, as it returns only when the lesson is already there, and
    // this test needs the time before that.
    launchToStartScreen();
    const auto play = Look::take().button("TAP TO PLAY");
    ASSERT_TRUE(play);
    game().tap(play->bounds.center());
    ASSERT_TRUE(game().advanceUntil([] { return GridLook::take().has_value(); }));
    const int taps = lessonArrival::tapUntilItHasComeIn(game(), grid().centers);
    ASSERT_TRUE(lessonArrival::hasComeIn());
    // Without several taps made during the wait, the test would pass without having tried what it
    // is about.
    EXPECT_GT(taps, 3);
    EXPECT_TRUE(game().advanceUntil(playable));
}

TEST_F(TutorialEngineTest, TheFirstGridsTeachWithVelannesLinesAndAHandOnTheCells) {
    startTutorial();
    ASSERT_TRUE(tutorial().tutoLayer());
    EXPECT_EQ(tutorial().tutoLayer()->layoutId(), ITutorialLayer::LAYOUT_DEFAULT);
    EXPECT_TRUE(tutorial().hideVClues());
    EXPECT_TRUE(tutorial().isInCoreTuto());
    EXPECT_FALSE(tutorial().showTimer());
    EXPECT_FALSE(tutorial().showBoosters());
    const std::string line = tutorial().currentStep()->message();
    EXPECT_FALSE(line.empty());
    EXPECT_TRUE(showsText(line));
    ASSERT_TRUE(tutorial().tutoLayer()->handCursor());

    // The first step waits for the first cell; the second lets the player finish the grid.
    dig(0);
    // Step indexes start at zero, so 1 is the second step, reached by digging cell 0.
    EXPECT_EQ(tutorial().currentStepIndex(), 1);
    solveAndWaitFor("1101_3562");
    solveAndWaitFor("1101_3563");
}

TEST_F(TutorialEngineTest, TheShowTipsSwitchTurnsTheTipsOffAndBackOn) {
    startTutorial();
    const Ref<GridScreen> screen = tutorial().grid();
    ASSERT_TRUE(screen);
    // No grid screen of this layout offers the switch; the play loop would place it so.
    const Ref<TutorialSwitch> tips = bean<MobileGridScreenMediator>()->offerTipsSwitch(*screen);
    game().advance(100);
    EXPECT_TRUE(showsText("Show tips"));
    const Rect bounds = tips->boundsIn(*settingsContext().nativeStage);
    EXPECT_NEAR(bounds.center().x, 640, 1);
    EXPECT_GT(bounds.y, screen->getGridBgBounds(GpuStage::instance()).bottom());
    EXPECT_LT(bounds.bottom(), settingsContext().HEIGHT);
    EXPECT_TRUE(tips->checkboxHelper()->checked());

    // Both directions are checked through the checkbox, so the tutorial's own flag has to follow
    // each change of the switch.
    tips->checkboxHelper()->setChecked(false);
    EXPECT_FALSE(tutorial().showTips());
    tips->checkboxHelper()->setChecked(true);
    EXPECT_TRUE(tutorial().showTips());

    // It goes and comes back with the content.
    screen->immediateSetContentHidden(true);
    EXPECT_FALSE(tips->visible());
    screen->immediateSetContentHidden(false);
    EXPECT_TRUE(tips->visible());
    // Pausing is checked by the switch's alpha, whereas hiding the content above is checked by its
    // visible flag.
    screen->setPauseMode(true);
    EXPECT_EQ(tips->alpha(), 0);
}

TEST_F(TutorialEngineTest, AFreshInstallLogsItsStagesWithNoEarlySkillYet) {
    startTutorial();
    std::vector<Json> skills;
    for (const LogAction& entry : LogController::instance()->queue()) {
        if (entry.action() == "fue_step_v2") {
            skills.push_back(entry.params().at("early_skills"));
        }
    }
    // Each() also passes on an empty list, so this line makes sure that at least one such entry
    // was logged. A default Json is null, which is the value expected while no early skill is
    // known.
    EXPECT_THAT(skills, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(skills, testing::Each(Json()));
}

TEST_F(TutorialEngineTest, StagesAreNumberedInTheOrderOfEveryEditionsScripts) {
    launchToStartScreen();
    // The numbers have gaps because only a sample of the stages is listed. A script stage added or
    // moved ahead of these would shift the numbers behind it. The last pair shows that an unknown
    // name gives 0.
    const std::vector<std::pair<std::string, unsigned>> stages{
        {"landing_lowres_mb", 1},    {"cutscene_01_end", 4},   {"1105_3376_teach", 6},        {"1082_3626_tool", 13},
        {"1082_3626_teach_02", 14},  {"map_start", 29},        {"doober_dooberhint", 42},     {"smart_ool_more", 53},
        {"ool_refill", 58},          {"ool_more", 59},         {"freepprow_smart_offer", 72}, {"page_end", 116},
        {"legpitchmob_d1_map", 128}, {"legpitchmob_end", 130}, {"never_registered", 0}};
    for (const auto& [name, id] : stages) {
        EXPECT_EQ(tutorial().stageId(name), id) << name;
    }
    // The tablet leaves out the out-of-lives lesson's second step.
    ASSERT_TRUE(tutorial().script("ool"));
    EXPECT_EQ(tutorial().script("ool")->steps().size(), 3u);
}

TEST_F(TutorialEngineTest, AWrongSquareOnTheFirstStepIsRefusedExplainedAndTheGridStartsAgain) {
    startTutorial();
    solveAndWaitFor("1101_3562");
    solveAndWaitFor("1101_3563");
    const GridLook before = grid();
    // Finds the first cell that the solution leaves empty, which makes digging it a mistake. Its
    // distance from the start is the index dig() takes: if the first two cells are filled and the
    // third is empty, cell 2 is dug.
    const auto empty = std::ranges::find(before.solution, Grid::EMPTY);
    ASSERT_NE(empty, before.solution.end());
    dig(static_cast<std::size_t>(empty - before.solution.begin()));

    EXPECT_EQ(context(), "1101_3563");
    EXPECT_TRUE(showsText("Wrong square!"));
    EXPECT_FALSE(tutorial().isCellAllowed(0, 0));
    EXPECT_FALSE(tutorial().isPauseAllowed());
    // While the explanation is up even cell 0 is refused, so the tap must leave it unknown.
    dig(0);
    EXPECT_EQ(grid().cells.at(0), Grid::UNKNOWN);

    // Playable alone would not prove a restart, so the unknown cells are counted too: on a grid of
    // width 5, exactly five must be unknown.
    ASSERT_TRUE(game().advanceUntil([] {
        const std::optional<GridLook> look = GridLook::take();
        return look && look->playable && std::ranges::count(look->cells, Grid::UNKNOWN) == look->width;
    }));
    EXPECT_EQ(context(), "1101_3563");
}

TEST_F(TutorialEngineTest, TryAgainComesOnceTheBoardHasFadedAway) {
    startTutorial();
    solveAndWaitFor("1101_3562");
    solveAndWaitFor("1101_3563");
    const Ref<GridScreen> screen = tutorial().grid();
    ASSERT_TRUE(screen);
    std::optional<std::int64_t> saidAt;
    SoundMixer::instance().played.connect({Runtime::owner(), [&](const std::string& name, double) {
                                               // Only the first matching sound sets the time, so a
                                               // repeat cannot move it.
                                               if (name.find("tryagain") != std::string::npos && !saidAt) {
                                                   saidAt = Clock::instance().processMs();
                                               }
                                           }});
    const GridLook before = grid();
    dig(static_cast<std::size_t>(std::ranges::find(before.solution, Grid::EMPTY) - before.solution.begin()));

    std::optional<std::int64_t> fadedAt;
    ASSERT_TRUE(game().advanceUntil(
        [&] {
            // The fade is noted before the sound ends the wait, so a board that vanishes in the
            // same poll is still recorded. Both times come from the same clock and can be
            // subtracted.
            if (!fadedAt && screen->boardContainer()->alpha() == 0) {
                fadedAt = Clock::instance().processMs();
            }
            return saidAt.has_value();
        },
        5000));
    // The board is gone 0.25 s into its fade, which ends 0.2 s later.
    ASSERT_TRUE(fadedAt);
    // A gap from 180 to 220 ms passes: with the board gone at 10000, the sound may come between
    // 10180 and 10220.
    EXPECT_NEAR(static_cast<double>(*saidAt - *fadedAt), 200, 20);
}

TEST_F(TutorialEngineTest, AGameKilledDuringALessonGoesOnWithTheLessonsOfItsStep) {
    startTutorial();
    solveAndWaitFor("1101_3562");
    // One dug cell leaves the second grid unfinished, so the reboot falls in the middle of its
    // lesson.
    dig(0);
    game().reboot(5);

    launchToStartScreen();
    // The way back in is a different button from a new player's, so startTutorial() cannot be
    // used. The lessons resume at 1101_3561, the first grid of the step, although the game stopped
    // in 1101_3562.
    tapButton("MAIN QUEST");
    ASSERT_TRUE(game().advanceUntil([] { return playable() && context() == "1101_3561"; }));
    EXPECT_TRUE(tutorial().tutoLayer());
    solveAndWaitFor("1101_3562");
    solveAndWaitFor("1101_3563");
}

TEST_F(TutorialEngineTest, TheGridFrameThatALessonShowedGoesWithItsGridScreen) {
    launchToStartScreen();
    Player player(game());
    // The traps lesson shows the whole grid through the shade while its grid plays.
    player.playUntil(5, [] { return playable() && context() == "1105_3376" && tutorial().tutoLayer(); });
    ASSERT_EQ(context(), "1105_3376");
    ASSERT_TRUE(shown<GridScreen>());
    // A weak handle does not keep the sprite alive, and the screen is not held in a variable
    // either. A strong reference to the frame would make the last check fail whatever the game
    // does.
    const Weak<Sprite> frame = shown<GridScreen>()->gridBg();

    ASSERT_EQ(player.play(1), 1);
    player.reach(Player::Place::Map);
    // Leaves the game time to let go of the old screen after the map has been reached.
    game().advance(1000);
    EXPECT_FALSE(frame);
}

}
}
