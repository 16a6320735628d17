/*
 * Plays single grids in the running game by taps and keys and checks what boosters, losses,
 * continues, pauses and lessons do to the board, the clock, the health and the lives. launch()
 * starts the game, enterStep() presets progress, lives, gems and boosters, and awaitPlay() taps
 * messages away until the grid can be played. From there the tests act through dig(), touch() and
 * use(), which let simulated time pass, and read the state back from a new GridLook or from the
 * session. One fixture keeps to a step of the third map, while another looks up a step for each
 * board size.
 */
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/tuning/TuningController.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "drive/PanelEdges.h"
#include "features/board/GridScreen.h"
#include "features/board/pickups/DooberDp.h"
#include "features/boosters/BoosterView.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/devtools/CheatMediator.h"
#include "features/play/GridTransitions.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/device/FullScreen.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/inject/Context.h"
#include "platform/render/Renderer.h"
#include "platform/tween/AnimationClock.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <ranges>

namespace quarrow::inline tests {
namespace {

using testing::Contains;
using testing::Not;

// The values are the item ids under which the inventory counts the boosters. The enum is unscoped
// so that a Booster passes as the int that the inventory and BOOSTER_BUTTONS take.
enum Booster { FREEZE = 13, HEALTH_KIT = 15, SCATTER = 16, ROW = 74, SHIELD = 76, COLUMN = 77, AREA = 78 };
constexpr int OWNED = 2;
// A tap at this point of the stage confirms the cells that a selector aims at.
constexpr Point VALIDATE{110, 510};

/// A player with two of each booster and gems for a continue, who has reached the step that a test enters.
class GridPlaying : public Scenario {
protected:
    static Ref<GameController> controller() { return bean<GameController>("gameController"); }
    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }
    static BoostersInventory& inventory() { return *bean<GameModel>("gameModel")->boostersInventory(); }
    // Takes a new look at each call, so a value kept from before a tap still describes the board
    // before it. Throws when no grid is on screen, since value() is then called on an empty
    // optional.
    static GridLook grid() { return GridLook::take().value(); }
    static Ref<GridBoostersScreen> panel() {
        return ScreenController::current()->getScreenOfType<GridBoostersScreen>();
    }
    static bool shows(std::string_view popup) { return MessageBoxManager::instance().hasMessageBoxOfTypeName(popup); }
    // Counts from 0, so 2 is the third map; an index past the last map throws.
    static Ref<BoMap> mapAt(int index) {
        return StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(static_cast<std::size_t>(index));
    }

    /// Launches, and closes what the start screen shows.
    void launch() {
        game().launch();
        game().advance(4000);
        MessageBoxManager& popups = MessageBoxManager::instance();
        std::ranges::for_each(popups.displayedMessageBoxes(), [](const auto& popup) { popup->hide(); });
    }

    /// After launch().
    void enterStep(int mapIndex, int stepIndex, bool pickUpLessonDone = true) {
        const Ref<BoMap> map = mapAt(mapIndex);
        // The steps before the wanted one count as won: step index 3 on map index 2 gives 15 * 2 +
        // 3 = 33, which makes it the next one to play.
        presetStepsWon(*bean<ProgressController>("progressController"), STEPS_A_MAP * mapIndex + stepIndex);
        // A false pickUpLessonDone leaves that lesson to come, which PickUpLessonTest needs.
        finishFirstUse(pickUpLessonDone);
        bean<HpModel>("hpModel")->winHp(3);
        bean<PpModel>("ppModel")->updatePpTo(GEMS);
        // Checks against OWNED and OWNED - 1 count on the player having none of these boosters
        // before.
        for (const int id : {FREEZE, HEALTH_KIT, SCATTER, ROW, SHIELD, COLUMN, AREA}) {
            inventory().addBooster(id, OWNED);
        }
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        session()->setCurrentMap(map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
        controller()->goToStep(stepIndex);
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

    /// The first cell, to be filled, whose pick-up is of that kind.
    static std::optional<std::size_t> pickUpCell(bool health) {
        const DataSession& data = *session()->current();
        const GridLook look = grid();
        for (const std::size_t cell : look.unsolved()) {
            // Cells are numbered row by row: on a board 10 wide, cell 23 is column 3 of row 2,
            // both counted from 0.
            const auto column = static_cast<int>(cell) % look.width;
            const auto row = static_cast<int>(cell) / look.width;
            const int dp = data.getBonusDpValue(column, row);
            // && binds before ?:, so the test for a time pick-up asks for no health and some time.
            // A cell that held both would count as health only.
            if (health ? dp != 0 : dp == 0 && data.getBonusTimeValue(column, row) != 0) {
                return cell;
            }
        }
        return std::nullopt;
    }

    // Looks at the board's direct children and gives the first pick-up, or null when none lies
    // there.
    static Ref<DooberDp> healthPickUp() {
        for (const Ref<DisplayObject>& child :
             ScreenController::current()->getScreenOfType<GridScreen>()->board()->children()) {
            if (auto pickUp = child.as<DooberDp>()) {
                return pickUp;
            }
        }
        return nullptr;
    }

    /// Taps the topmost button of that name, or whose text starts with that, and waits out the boosters' cooldown.
    void touch(std::string_view button, double thenMs = 1100) {
        const Look look = Look::take();
        // Later buttons lie over earlier ones, so the list is searched from its end. A name has to
        // match whole, a text only by its beginning, and upper and lower case differ in both.
        const auto found =
            std::ranges::find_if(look.buttons | std::views::reverse, [button](const Look::Element& shown) {
                return shown.name == button || shown.text.starts_with(button);
            });
        ASSERT_NE(found, look.buttons.rend()) << "There is no button " << button;
        game().tap(found->bounds.center());
        game().advance(thenMs);
    }

    void use(Booster id) { touch(BOOSTER_BUTTONS.at(id)); }

    /// Digs traps until no health is left.
    void loseByDigging() {
        // The health is left as it is and the board is looked at again for each trap, so this digs
        // as many traps as the grid's health really takes. The assertion also keeps front() from
        // being called on an empty list.
        while (controller()->isPlaying()) {
            ASSERT_FALSE(grid().traps().empty()) << "health left after every trap";
            dig(grid().traps().front());
            game().advance(100);
        }
    }

    void takeContinue() {
        // Sends the continue event directly, so the test needs neither the loss popup nor its
        // button.
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::CONTINUE_EVENT,
                                                         continueItemFor(LoseType::Health, 0));
    }

    static constexpr int STEPS_A_MAP = 15;
    static constexpr int GEMS = 500;
    static inline const std::map<int, std::string_view> BOOSTER_BUTTONS{
        {FREEZE, "item_booster_freeze_time"},     {HEALTH_KIT, "item_booster_health_kit"},
        {SCATTER, "item_booster_solver_scatter"}, {ROW, "item_booster_solver_line"},
        {SHIELD, "item_booster_shield"},          {COLUMN, "item_booster_solver_column"},
        {AREA, "item_booster_solver_square"}};
};

/// A player on the third map.
class GridPlayTest : public GridPlaying {
protected:
    /// Its first grid has no mission to read first.
    static bool opensAtOnce(const BoStep& step) {
        return step.grids().size() > 1 && !step.grids().front()->hasTimeLimit();
    }

    void SetUp() override {
        launch();
        while (!opensAtOnce(*MapState::stepAt(*mapAt(THIRD_MAP), _step))) {
            ++_step;
        }
        enterStep(THIRD_MAP, _step);
    }

    void loseByHealth() {
        // Unlike loseByDigging(), this cuts the health down first, so that few traps have to be
        // dug.
        session()->setDps(1);
        for (const std::size_t trap : grid().traps()) {
            if (controller()->isPlaying()) {
                dig(trap);
            }
        }
        ASSERT_FALSE(controller()->isPlaying());
    }

    static constexpr int THIRD_MAP = 2;
    int _step = 0;
};

TEST_F(GridPlayTest, SolvingEveryGridWinsTheStepAndGivesTheLifeBack) {
    const HpModel& lives = *bean<HpModel>("hpModel");
    const int staked = lives.hp();
    while (!session()->isLastGrid()) {
        solveGrid(game());
        awaitPlay();
        // The grid won gives its life back and the next one takes one, so the count stands still
        // between grids and rises by one only after the last: 7, 7, then 8.
        EXPECT_EQ(lives.hp(), staked);
    }
    solveGrid(game());
    // The step found may be a star step or a treasure step, and each has its own win popup.
    EXPECT_TRUE(game().advanceUntil(
        [] { return shows("ClassicStepWinMessageBox") || shows("ClassicTreasureStepWinMessageBox"); }));
    EXPECT_EQ(bean<GameplaySessionController>("gameplaySessionController")->level(), _step + 1);
    EXPECT_EQ(lives.hp(), staked + 1);
    EXPECT_THAT(game().journal().sounds, Contains(testing::HasSubstr("LineCompleted2")));
}

TEST_F(GridPlayTest, TheDevelopersInstantSolveDigsWhatIsLeftAndAutoPlayAsksForItAtEachStart) {
    const Ref<EventDispatcher> dispatcher = Runtime::find<Context>()->dispatcher();
    std::vector<std::string> codes;
    dispatcher->on(GameEvent::CHEAT_AUTO_INPUT, controller(), [&](const std::string& code) { codes.push_back(code); });
    // The flag is set while the first grid is already in play, so the one code expected comes from
    // the start of the second.
    settingsContext().AUTO_PLAY_END_STEP = true;

    // Read before the solve, while the session is still on the first grid.
    const std::size_t grids = session()->isLastGrid() ? 1 : 2;
    dispatcher->dispatch(GameEvent::INSTANT_ACTION_ALL_SOLVE, InstantSolve{});
    EXPECT_TRUE(grid().unsolved().empty());
    ASSERT_EQ(grids, 2U) << "the step needs a second grid";
    awaitPlay();
    EXPECT_THAT(codes, testing::ElementsAre(CheatMediator::COMPLETION_CODE));
    settingsContext().AUTO_PLAY_END_STEP = false;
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
    // Read after use() has let 1.1 seconds pass. Another 1.1 for the scatter and 3 more then have
    // to leave the clock on the same second.
    const int frozenAt = session()->elapsedTime();
    const std::size_t before = grid().unsolved().size();
    use(SCATTER);
    game().advance(3000);
    EXPECT_EQ(session()->elapsedTime(), frozenAt);
    EXPECT_EQ(grid().unsolved().size(), before - 5);
}

// A selector solves the cells it is aimed at, and while it aims its text stands on the left panel's board: the panel
// was narrower than the booster panel laid over it, whose aiming text ran onto its rim and the scenery.
TEST_F(GridPlayTest, ASelectorSolvesTheChosenCellsForOneBooster) {
    for (const Booster selector : {ROW, COLUMN, AREA}) {
        const std::size_t cell = grid().unsolved().back();
        use(selector);
        EXPECT_THAT(textsOffTheirPanels(Look::take()), testing::IsEmpty()) << selector;
        dig(cell);
        EXPECT_THAT(grid().unsolved(), Contains(cell)) << "aiming digs nothing";
        // The row is confirmed by the Enter key and the others by a tap, so both ways are covered.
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
    // Moves the limit to 3 seconds from now: with a limit of 600 and 2 seconds elapsed, -595 is
    // added and the limit becomes 5. After 1.9 seconds the grid still plays, and after 3.1 it is
    // lost.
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
    // The loss is brought about from within the scatter's own solve event, while the scatter fills
    // the one cell left. The grid ends lost with nothing more to dig, so the continue has to
    // declare the win itself.
    Runtime::find<Context>()->dispatcher()->once(GameEvent::BOOSTER_ACTION_SOLVE, controller(),
                                                 [] { controller()->lose(LoseType::Health); });
    use(SCATTER);
    ASSERT_TRUE(grid().unsolved().empty());
    bool won = false;
    Runtime::find<Context>()->dispatcher()->once(GameEvent::GAME_ENDED_EVENT, controller(),
                                                 [&won](const GameEnded& end) { won = end.win; });
    takeContinue();
    // No time passes between the continue and this check, so the win has to be announced while the
    // event is handled.
    EXPECT_TRUE(won);
}

TEST_F(GridPlayTest, ASelectionValidatedAfterALossDoesNotBlockTheContinue) {
    const std::size_t cell = grid().unsolved().front();
    use(ROW);
    dig(cell);
    // The selection is still open when the loss comes, and it is confirmed only afterwards. If
    // aiming were still on after the continue, the last dig would move the aim and fill nothing.
    controller()->lose(LoseType::Health);
    game().tap(VALIDATE);
    game().advance(300);
    takeContinue();
    game().advance(400);
    dig(cell);
    EXPECT_THAT(grid().unsolved(), Not(Contains(cell)));
}

TEST_F(GridPlayTest, TheBackgroundPausesUntilThePanelCloses) {
    // The second round goes to the background when the first has already paused the game. Were the
    // 10 seconds spent there counted, the clock would be past the 4 allowed below.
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
    // A resume right behind the retry must not start the clocks, so the time still reads 0 a tenth
    // of a second later. The retry takes one life.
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
    // The first dig only removes the cross and the second one fills the cell.
    for (const CellCode expected : {Grid::UNKNOWN, Grid::PLAIN}) {
        dig(cell);
        EXPECT_EQ(grid().cells.at(cell), expected);
    }
}

TEST_F(GridPlayTest, LivesBoughtForARetryStartItOnce) {
    const int lives = bean<HpModel>("hpModel")->hp();
    const Ref<DataSession> first = session()->current();
    // Two lives gained and one staked leave lives + 1. A second start would take another and leave
    // the count where it was.
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::HK_BOUGHT, {.hpGain = 2, .fromRetry = true});
    awaitPlay();
    EXPECT_NE(session()->current(), first);
    EXPECT_EQ(bean<HpModel>("hpModel")->hp(), lives + 1);
}

TEST_F(GridPlayTest, AnIdlePlayerIsOfferedABooster) {
    // The offer comes between 17 and 22 seconds of waiting here; tests that need the prompt wait
    // the full 22.
    game().advance(17'000);
    EXPECT_FALSE(panel()->prompter()->shown());
    game().advance(5000);
    EXPECT_TRUE(panel()->prompter()->shown());
}

// The prompt covered the top of the pause button below it, and its frame ran off the stage's left edge.
TEST_F(GridPlayTest, TheBoosterPromptStandsWholeAndClearOfThePauseButton) {
    game().advance(22'000);
    ASSERT_TRUE(panel()->prompter()->shown());
    const auto pause = Look::take().button("button_settings_panel_pause");
    ASSERT_TRUE(pause);
    // Both pictures are taken without letting time pass in between, so the prompt alone accounts
    // for the pixels that differ.
    const Screenshot shown;
    panel()->prompter()->setVisible(false);
    const Screenshot hidden;
    const Rect prompt = referenceBounds(*panel()->prompter());
    const auto changed = [&](const Rect& box) {
        int pixels = 0;
        for (int y = int(box.y); y < int(box.bottom()); ++y) {
            for (int x = int(std::max(box.x, 0.0)); x < int(box.right()); ++x) {
                pixels += shown.at(x, y) != hidden.at(x, y) ? 1 : 0;
            }
        }
        return pixels;
    };
    EXPECT_EQ(changed(pause->bounds), 0) << "the prompt covers the pause button";
    EXPECT_EQ(changed({0, prompt.y, 2, prompt.height}), 0) << "the prompt's frame runs off the stage";
    // Without this, a prompt missing from the picture would pass the two checks above with 0
    // changes.
    EXPECT_GT(changed(prompt), 0);
}

// The prompt's glows pulse by a tween that the frames' times move: its blur came out a little different at every round,
// so that both glows were drawn apart at every frame for as long as the prompt showed.
TEST_F(GridPlayTest, ThePromptsPulsingGlowsAreDrawnApartOnlyUntilThePulseHasComeBackToThem) {
    game().advance(22'000);
    ASSERT_TRUE(panel()->prompter()->shown());
    const ClassicStage& window = ClassicStage::instance();
    const int width = toPixel(window.stageWidth());
    const int height = toPixel(window.stageHeight());
    Renderer& renderer = Renderer::instance();
    // A second renderer that draws each frame anew. The shared one may keep what it has drawn, and
    // comparing both shows whether anything kept was out of date.
    Renderer whole;
    int differing = 0;
    const auto layersDrawnIn = [&](int frames) {
        // Of uneven lengths, as a window's frames are, a sixtieth of a second on the whole.
        constexpr std::array FRAME_SECONDS{0.0141, 0.0188, 0.0157, 0.0181};
        int layers = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The clock is moved by hand to give frames of uneven length; the four lengths add up
            // to 0.0667 seconds, so 126 frames last about 2.1 seconds and 120 about 2.
            AnimationClock::main().advanceTime(FRAME_SECONDS.at(frame % FRAME_SECONDS.size()));
            const DrawList recording = Display::instance().recordFrame();
            renderer.drawFrame(recording, width, height);
            layers += renderer.statistics().layersDrawn;
            whole.invalidate();
            whole.drawFrame(recording, width, height);
            differing += renderer.readFrame() == whole.readFrame() ? 0 : 1;
        }
        return layers;
    };
    // Three half-cycles of the pulse: the glows' looks drawn on the way up, kept on the way back.
    EXPECT_GT(layersDrawnIn(126), 0);
    // The same looks come round again and are found kept, so no layer is drawn in these 2 seconds.
    // The check that follows makes sure the prompt was still there to be drawn.
    EXPECT_EQ(layersDrawnIn(120), 0);
    EXPECT_TRUE(panel()->prompter()->shown());
    EXPECT_EQ(differing, 0) << "frames drawn only where they changed that differ from the same drawn whole";
}

// A booster was offered as the grid ended, at "Time's up", when nothing could be done with it.
TEST_F(GridPlayTest, NoBoosterIsOfferedOnceTheGridHasEnded) {
    game().advance(22'000);
    ASSERT_TRUE(panel()->prompter()->shown());
    // Set this variable to a folder to get a picture of the prompt; without it the test writes
    // none.
    if (const char* folder = std::getenv("PROMPT_SHOTS")) {
        game().screenshot(std::filesystem::path(folder) / "prompt.png");
    }
    // The time running short brings the freeze in as the next candidate, which waits for the shown prompt to close.
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::HURRY_UP);
    loseByHealth();
    for (int second = 0; second < 6; ++second) {
        game().advance(1000);
        // The booster panel may be gone with the grid's screen, so a null panel counts as no
        // offer.
        EXPECT_FALSE(panel() && panel()->prompter()->shown()) << second << " s after the end";
    }
}

TEST_F(GridPlayTest, ThePanelRetriesTheGridForALife) {
    const int lives = bean<HpModel>("hpModel")->hp();
    const std::size_t cell = grid().unsolved().front();
    dig(cell);
    // These 3 seconds make the check on the clock mean something: had the retry not set it back,
    // it would read at least 3.
    game().advance(3000);
    touch("button_settings_panel_pause", 2000);
    touch("retry", 2000);
    touch("OK", 2000);
    awaitPlay();
    EXPECT_EQ(bean<HpModel>("hpModel")->hp(), lives - 1);
    EXPECT_LT(session()->elapsedTime(), 3);
    EXPECT_EQ(grid().cells.at(cell), Grid::UNKNOWN);
}

TEST_F(GridPlayTest, ThePanelQuitsTheGridForTheStepsEndAndTheMap) {
    touch("button_settings_panel_pause", 2000);
    touch("quit", 2000);
    touch("OK", 8000);
    EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicEndStepLoseMessageBox"));
    touch("MAP", 2000);
    EXPECT_TRUE(game().advanceUntil([] { return std::ranges::count(Look::take().screens, "MapScreen") > 0; }));
    EXPECT_FALSE(GridLook::take());
}

TEST_F(GridPlayTest, ThePanelMutesTheGridsSounds) {
    // The journal is emptied before each dig, so that a sound heard earlier cannot decide the
    // check.
    game().takeJournal();
    dig(grid().unsolved().front());
    EXPECT_THAT(game().takeJournal().sounds, Contains("Sounds.Dig"));

    touch("button_settings_panel_pause", 2000);
    touch("button_settings_sound_ta", 1000);
    touch("resume", 2000);
    game().takeJournal();
    dig(grid().unsolved().front());
    EXPECT_THAT(game().journal().sounds, Not(Contains("Sounds.Dig")));
}

TEST_F(GridPlayTest, TheHiddenFullScreenButtonOfThePanelTakesNoTap) {
    touch("button_settings_panel_pause", 2000);
    const Ref<DisplayObject> hidden = settingsView()->fscreenButton();
    ASSERT_FALSE(hidden->visible());
    // The hidden button still has a place on the stage, and a tap there must not switch full
    // screen on.
    game().tap(hidden->globalBounds().center());
    game().advance(500);
    EXPECT_FALSE(FullScreen::instance().active());
}

/// A player on the third map who has yet to collect a health pick-up during its lesson.
class PickUpLessonTest : public GridPlaying {
protected:
    void SetUp() override {
        launch();
        enterStep(THIRD_MAP, 0, false);
    }

    static constexpr int THIRD_MAP = 2;
};

// The pick-up lesson, given once on a grid, comes back for a pick-up still on the board; it came when the last square
// was dug, in over the grid's win, when nothing could be touched.
TEST_F(PickUpLessonTest, NeverComesOnceTheGridIsSolved) {
    TutorialController& lessons = TutorialController::instance();
    dig(grid().traps().front());
    const std::optional<std::size_t> healthCell = pickUpCell(true);
    ASSERT_TRUE(healthCell);
    dig(*healthCell);
    ASSERT_TRUE(lessons.active() && lessons.context() == "doober");
    // One cell is kept back, so that the grid can be finished later with the pick-up still lying
    // there.
    while (grid().unsolved().size() > 1) {
        dig(grid().unsolved().front());
    }
    // A message of the guide stands in the lesson's place, and a pick-up waits on the board.
    lessons.close();
    lessons.appendMessage(_(LessonTexts::SOLVED_LINE));
    game().advance(500);
    ASSERT_TRUE(healthPickUp());
    dig(grid().unsolved().front());
    ASSERT_FALSE(controller()->isPlaying());
    // Looks at each of 120 frames, as a lesson that came and went between two longer waits would
    // be missed.
    for (int frame = 0; frame < 120; ++frame) {
        game().advance(MainLoop::FRAME_MS);
        ASSERT_FALSE(lessons.active() && lessons.context() == "doober") << "frame " << frame;
    }
}

/// A size of grid that the campaign plays.
struct GridKind {
    const char* name;
    int width;
    int height;
};

/// Each size from the first star step beyond the tutorial's map that starts with it: on its own when it has no time
/// limit.
class GridOfEverySizeTest : public GridPlaying, public testing::WithParamInterface<GridKind> {
protected:
    void enter(bool timed) {
        launch();
        const GridKind& kind = GetParam();
        // Starts at 1 to pass over the tutorial's map at index 0.
        for (int map = 1; map < static_cast<int>(StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).size());
             ++map) {
            for (int step = 0; step < STEPS_A_MAP; ++step) {
                const BoStep& found = *MapState::stepAt(*mapAt(map), step);
                const BoGrid& first = *found.grids().front();
                // Without a limit the step must consist of this one grid, so that solving it wins
                // the step; with a limit more grids may follow. For 10x10, enter(false) passes
                // over a step that goes on to a second grid, while enter(true) takes it if the
                // first has a limit.
                if (found.type() == BoStep::TYPE_STAR && first.width() == kind.width && first.height() == kind.height &&
                    first.hasTimeLimit() == timed && (timed || found.grids().size() == 1)) {
                    enterStep(map, step);
                    return;
                }
            }
        }
        FAIL() << "No step starts with a grid of " << kind.name;
    }

    void solveAndWin() {
        solveGrid(game());
        EXPECT_TRUE(game().advanceUntil([] { return shows("ClassicStepWinMessageBox"); }));
    }
};

TEST_P(GridOfEverySizeTest, IsWonByTouches) {
    enter(false);
    solveAndWin();
}

TEST_P(GridOfEverySizeTest, IsLostByHealthAndContinuedWithGems) {
    enter(false);
    loseByDigging();
    ASSERT_TRUE(game().advanceUntil([] { return shows("ClassicEndStepLoseMessageBox"); }));
    game().advance(6000);
    // No time passes after the tap, so advanceUntil() sees play begin; the wait before it lets the
    // popup bring its button.
    touch("ONE MORE TRY!", 0);
    ASSERT_TRUE(game().advanceUntil([] { return controller()->isPlaying(); }));
    EXPECT_GT(grid().health, 0);
    EXPECT_LT(bean<PpModel>("ppModel")->pp(), GEMS);
    game().advance(1000);
    solveAndWin();
}

TEST_P(GridOfEverySizeTest, IsLostByTime) {
    enter(true);
    // The limits run to 25 minutes: the clock is brought near its end.
    TuningController& tuning = *session()->tuningController();
    tuning.addTimeToLimit(session()->elapsedTime() + 3 - tuning.timeLimit());
    EXPECT_TRUE(game().advanceUntil([] { return shows("ClassicEndStepLoseMessageBox"); }, 8000));
    // Health left over shows that the clock ended the grid and not the traps.
    EXPECT_GT(grid().health, 0);
}

TEST_P(GridOfEverySizeTest, PausesAndResumesByItsButtons) {
    enter(false);
    touch("button_settings_panel_pause", 2000);
    const int pausedAt = session()->elapsedTime();
    game().advance(3000);
    EXPECT_EQ(session()->elapsedTime(), pausedAt);
    EXPECT_FALSE(grid().playable);

    touch("resume", 3000);
    EXPECT_GT(session()->elapsedTime(), pausedAt);
    EXPECT_TRUE(grid().playable);
}

TEST_P(GridOfEverySizeTest, IsHelpedByTheBoostersThatActAtOnce) {
    enter(false);
    dig(grid().traps().front());
    EXPECT_LT(grid().health, grid().maxHealth);
    use(HEALTH_KIT);
    EXPECT_EQ(grid().health, grid().maxHealth);

    use(SHIELD);
    dig(grid().traps().front());
    EXPECT_EQ(grid().health, grid().maxHealth);

    use(FREEZE);
    const int frozenAt = session()->elapsedTime();
    const std::size_t hidden = grid().unsolved().size();
    use(SCATTER);
    game().advance(2000);
    EXPECT_EQ(session()->elapsedTime(), frozenAt);
    // A small board may have fewer than five cells left: 40 become 35, but 3 become 0, and the
    // unsigned subtraction does not wrap.
    EXPECT_EQ(grid().unsolved().size(), hidden - std::min<std::size_t>(hidden, 5));
    for (const Booster booster : {HEALTH_KIT, SHIELD, FREEZE, SCATTER}) {
        EXPECT_EQ(inventory().getBoostersCount(booster), OWNED - 1) << booster;
    }
}

TEST_P(GridOfEverySizeTest, IsHelpedByEachSelector) {
    enter(false);
    for (const Booster selector : {ROW, COLUMN, AREA}) {
        // The selectors used before may have filled a small board, and back() needs a cell.
        ASSERT_FALSE(grid().unsolved().empty());
        const std::size_t cell = grid().unsolved().back();
        use(selector);
        dig(cell);
        EXPECT_THAT(grid().unsolved(), Contains(cell)) << "aiming digs nothing";
        touch("validate", 1000);
        EXPECT_THAT(grid().unsolved(), Not(Contains(cell))) << selector;
        EXPECT_EQ(inventory().getBoostersCount(selector), OWNED - 1);
    }
}

TEST_P(GridOfEverySizeTest, GivesHealthForATapAndTimeAtOnce) {
    enter(false);
    const auto healthCell = pickUpCell(true);
    const auto timeCell = pickUpCell(false);
    ASSERT_TRUE(healthCell && timeCell);
    // A player at full health could not show that the pick-up heals.
    dig(grid().traps().front());
    const int hurt = grid().health;
    dig(*healthCell);
    game().advance(1500);
    const Ref<DooberDp> pickUp = healthPickUp();
    ASSERT_TRUE(pickUp);
    // The health pick-up lies on the board until it is tapped, while the time one below works as
    // soon as its cell is dug.
    game().tap(pickUp->globalBounds().center());
    game().advance(1500);
    EXPECT_GT(grid().health, hurt);

    dig(*timeCell);
    EXPECT_GT(session()->remainingFreezeTime(), 0);
    const int frozenAt = session()->elapsedTime();
    game().advance(1000);
    EXPECT_EQ(session()->elapsedTime(), frozenAt);
}

TEST_P(GridOfEverySizeTest, KeepsItsCellsStackedByTheirState) {
    enter(false);
    const auto expectStacked = [](std::string_view after) {
        const Board& board = *ScreenController::current()->getScreenOfType<GridScreen>()->board();
        // The first children of the board must be its cells, 25 of them on a 5 by 5 board, and
        // their states must not fall from one to the next: 0, 0, 1, 2 passes and 0, 2, 1 fails.
        // Later children are drawn over earlier ones, so a higher state lies on top. Anything else
        // on the board comes after the cells.
        CellCode below = 0;
        for (int index = 0; index < board.nbColumns() * board.nbRows(); ++index) {
            const auto bloc = board.childAt(index).as<Bloc>();
            ASSERT_TRUE(bloc) << "child " << index << " is not a cell, after " << after;
            ASSERT_LE(below, bloc->state()) << "child " << index << ", after " << after;
            below = bloc->state();
        }
    };
    dig(grid().unsolved().front());
    expectStacked("a fill");
    dig(grid().traps().front());
    expectStacked("a trap");
    touch("icon_mark", 1000);
    if (MessageBoxManager::instance().messageBoxCount() > 0) {
        game().key({.key = Key::Back});
        game().advance(1000);
    }
    const std::size_t crossed = grid().unsolved().back();
    dig(crossed);
    expectStacked("a cross");
    dig(crossed);
    expectStacked("taking a cross back");
    touch("icon_check", 1000);
    use(SCATTER);
    expectStacked("a scatter");
}

TEST_P(GridOfEverySizeTest, KeepsItsButtonsApart) {
    enter(false);
    const Look look = Look::take();
    // The booster slots of one column are set 5 px closer than their size; their round pictures still stand apart.
    const auto isBooster = [](const Look::Element& button) { return button.name.starts_with("item_booster_"); };
    for (auto first = look.buttons.begin(); first != look.buttons.end(); ++first) {
        // Each pair is compared once. Only a pair of two boosters is let off, so a booster over
        // the pause button still fails.
        for (auto second = std::next(first); second != look.buttons.end(); ++second) {
            if (!isBooster(*first) || !isBooster(*second)) {
                EXPECT_FALSE(first->bounds.intersects(second->bounds)) << first->name << " and " << second->name;
            }
        }
    }
}

// The small dialog of a large grid's lesson stands in a band 95 high at the stage's top, and used to cover the top of
// the 10 by 10 frame and of its heart: a frame that the stage has room for lies below that band.
TEST_P(GridOfEverySizeTest, LeavesTheLessonsBandAtTheStagesTopFreeWhenThereIsRoomForIt) {
    constexpr double LESSON_BAND = 95;
    constexpr double STAGE_HEIGHT = 768;
    enter(false);
    const Ref<GridScreen> screen = ScreenController::current()->getScreenOfType<GridScreen>();
    const Rect frame = referenceBounds(*screen->gridBg());
    EXPECT_LE(frame.bottom(), STAGE_HEIGHT);
    // The band leaves 768 - 95 = 673: a frame 600 high has to start at y 95 or more, while one 700
    // high only has to end within the stage.
    if (frame.height <= STAGE_HEIGHT - LESSON_BAND) {
        EXPECT_GE(frame.y, LESSON_BAND) << "the frame stands at y " << frame.y;
        if (const auto heart = screen->heartAnimator()) {
            EXPECT_GE(referenceBounds(*heart->baseGpuContent()).y, LESSON_BAND);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, GridOfEverySizeTest,
                         testing::Values(GridKind{"5x5", 5, 5}, GridKind{"7x10", 7, 10}, GridKind{"10x10", 10, 10},
                                         GridKind{"15x15", 15, 15}, GridKind{"20x20", 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}
}
