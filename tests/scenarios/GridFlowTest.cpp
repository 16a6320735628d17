/*
 * Plays whole steps of the campaign through taps and popups, from the first grid to the return to
 * the map, and checks lives, gems and what is left on the scene. start() presets the progress,
 * enters the first step that fits a test and waits until its grid is in play; the solving and
 * losing helpers then bring the game to a popup, and press() goes on from there. A grid must be in
 * play before it is solved or lost, and a popup must have come before press() looks for its
 * button.
 */
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "drive/GridLook.h"
#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/gridflow/mission/ClassicPreliminaryWinMessageBox.h"
#include "features/play/GameController.h"
#include "features/play/GridTransitions.h"
#include "lumo/context/GameContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Image.h"
#include "platform/inject/Context.h"
#include "platform/locale/LetterCase.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/buttons/ClassicMbButton.h"

#include <fmt/format.h>

namespace quarrow::inline tests {
namespace {

constexpr int STEPS_WON = 30;
/// On no button of any sequence.
constexpr Point ANYWHERE{560, 400};

struct Playing {
    DeviceKind device;
    /// Taps all the while, rather than only where a popup waits.
    bool impatient;
};

/// A player on the third map.
class GridFlowTest : public Scenario, public testing::WithParamInterface<Playing> {
protected:
    static bool playing() { return bean<GameController>("gameController")->isPlaying(); }
    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }
    /// Pictures lying on the GPU scene itself rather than on a screen or a popup.
    static long picturesOnTheScene() {
        const Ref<Sprite> scene = GameContext::instance().root.as<Sprite>();
        return std::ranges::count_if(scene->children(), [](const auto& child) { return child.template is<Image>(); });
    }
    static int lives() { return bean<HpModel>("hpModel")->hp(); }

    void start(std::string_view stepType) {
        start([stepType](const BoStep& step) { return step.type() == stepType; });
    }

    /// At the first wanted step from the third map on.
    void start(const std::function<bool(const BoStep&)>& wanted) {
        DriverOptions options = Driver::defaults();
        options.game.device = GetParam().device;
        useOptions(options);
        game().launch();
        game().advance(4000);
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        const auto& maps = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID);
        auto map = std::next(maps.begin(), 2);
        int stepsWon = STEPS_WON;
        int step = 0;
        // stepsWon counts the steps of the maps passed over, and step is the place within the
        // current one. If the third map has 15 steps and none fits, step reaches 15, is added to
        // give 45 and goes back to 0 on the fourth map. A match there at index 4 presets 49 steps
        // won.
        while (!wanted(*MapState::stepAt(**map, step))) {
            if (++step == static_cast<int>((*map)->positions().steps().size())) {
                stepsWon += std::exchange(step, 0);
                ASSERT_NE(++map, maps.end()) << "no such step";
            }
        }
        presetStepsWon(*bean<ProgressController>("progressController"), stepsWon + step);
        finishFirstUse();
        bean<HpModel>("hpModel")->winHp(3);
        bean<PpModel>("ppModel")->updatePpTo(500);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        session()->setCurrentMap(*map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit((*map)->id());
        bean<GameController>("gameController")->goToStep(step);
        awaitPlay();
    }

    // Gives the game 30 rounds of a second to reach play, clearing what stands in the way: the
    // popup between grids by its button, other messages by a tap beside the buttons. A round that
    // presses CONTINUE takes 2 seconds more, those of press().
    void awaitPlay() {
        for (int second = 0; second < 30 && !playing(); ++second) {
            game().advance(1000);
            if (popup<ClassicPreliminaryWinMessageBox>()) {
                press("CONTINUE", 2);
            } else if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap(ANYWHERE);
            }
        }
        ASSERT_TRUE(playing());
        game().advance(1000);
    }

    static bool timed() { return session()->current()->boGrid()->hasTimeLimit(); }

    /// Plays up to the end of the grid that has a time limit, and waits for the popup that follows it.
    void solveUpToTheTimedGrid() {
        // A failed assertion in awaitPlay() leaves only that helper, so the loop asks for a fatal
        // failure itself; otherwise it could go on for a grid that never comes.
        while (!timed() && !HasFatalFailure()) {
            solveGrid(game());
            awaitPlay();
        }
        // awaitPlay() is not used after the timed grid, because it would press CONTINUE on the
        // very popup that the tests want to see.
        solveGrid(game());
        ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicPreliminaryWinMessageBox>() != nullptr; }));
    }

    void solveStep() {
        while (!session()->isLastGrid() && !HasFatalFailure()) {
            solveGrid(game());
            awaitPlay();
        }
        solveGrid(game());
        ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicEndStepMessageBox>() != nullptr; }));
    }

    void loseGrid() {
        // With dps set to 1, few traps are needed to lose. The traps are listed once at the start,
        // and play is checked before each tap so that none is tapped after the loss.
        session()->setDps(1);
        for (const std::size_t trap : GridLook::take()->traps()) {
            if (playing()) {
                game().tap(GridLook::take()->centers.at(trap));
                game().advance(100);
            }
        }
        ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicEndStepLoseMessageBox>() != nullptr; }));
    }

    // Searches depth first and gives the first match in child order, or null. Only the button's
    // label is turned into capitals, so the caption has to be passed in capitals already.
    static Ref<DisplayObject> buttonIn(const Ref<Sprite>& parent, const std::string& caption) {
        for (const Ref<DisplayObject>& child : parent->children()) {
            if (const auto button = child.as<ClassicMbButton>(); button && toUpperCase(button->label()) == caption) {
                return button;
            }
            if (auto found = child.is<Sprite>() ? buttonIn(child.as<Sprite>(), caption) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    /// Lets a sequence run for some seconds, and presses the button that it has come to.
    void press(const std::string& caption, int seconds) {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            game().advance(100);
            if (GetParam().impatient) {
                game().tap(ANYWHERE);
            }
        }
        const Ref<DisplayObject> button = buttonIn(&ClassicStage::instance(), caption);
        ASSERT_TRUE(button) << caption;
        game().tap(button->globalBounds().center());
    }
};

TEST_P(GridFlowTest, AStarStepEndsOnTheMap) {
    start("star");
    solveStep();
    press("CONTINUE", 9);
    EXPECT_FALSE(popup<ClassicEndStepMessageBox>());
    EXPECT_TRUE(game().advanceUntil([] { return !GridLook::take(); }));
}

TEST_P(GridFlowTest, ATreasureStepEndsOnTheMap) {
    start("treasure");
    solveStep();
    press("CONTINUE", 12);
    EXPECT_FALSE(popup<ClassicEndStepMessageBox>());
    EXPECT_TRUE(game().advanceUntil([] { return !GridLook::take(); }));
}

TEST_P(GridFlowTest, ALossIsContinuedAndThenGivenUpAndRetried) {
    start("star");
    const int staked = lives();
    loseGrid();
    press("ONE MORE TRY!", 6);
    ASSERT_TRUE(game().advanceUntil(playing));
    EXPECT_LT(bean<PpModel>("ppModel")->pp(), 500);
    game().advance(2000);

    loseGrid();
    press("GIVE UP", 6);
    press("RETRY", 3);
    awaitPlay();
    // The continue was paid in gems and the retry cost a life, so one life is gone after two
    // losses.
    EXPECT_EQ(lives(), staked - 1);
}

TEST_P(GridFlowTest, ALossLeftByRetryOrMapAnswersNoLaterVideo) {
    start("star");
    int continues = 0;
    const auto counter = make<Object>();
    const Ref<EventDispatcher> dispatcher = Runtime::find<Context>()->dispatcher();
    dispatcher->on(GameEvent::CONTINUE_EVENT, counter, [&continues] { ++continues; });
    // Popups that something still holds after they have gone.
    std::vector<Ref<ClassicEndStepLoseMessageBox>> left;
    // RETRY goes first because it brings a new grid for the second loss; MAP leaves none to lose.
    for (const std::string way : {"RETRY", "MAP"}) {
        loseGrid();
        left.push_back(popup<ClassicEndStepLoseMessageBox>());
        left.back()->injectContinueRewardingVideo(make<Sprite>());
        press("GIVE UP", 6);
        press(way, 3);
        if (way == "RETRY") {
            awaitPlay();
        } else {
            ASSERT_TRUE(game().advanceUntil([] { return !GridLook::take(); }));
        }
        // The video's event arrives when its popup has gone. No continue may follow, and play must
        // stay as the button left it: going on after RETRY, over after MAP.
        dispatcher->dispatch(GameEvent::VIDEO_CONTINUE_EVENT, continueItemFor(LoseType::Health, 0));
        game().advance(1000);
        EXPECT_EQ(continues, 0) << way;
        EXPECT_EQ(playing(), way == "RETRY");
    }
}

/// Several grids, and a time limit on one before the last.
bool stopsBetweenGrids(const BoStep& step) {
    const auto& grids = step.grids();
    // The size check comes first, as std::prev needs a grid to step back to. The last grid is left
    // out of the search: limits of no, yes, no fit, while no, yes do not, since no popup between
    // grids would follow the timed one.
    return grids.size() > 1 && std::any_of(grids.begin(), std::prev(grids.end()),
                                           [](const Ref<BoGrid>& grid) { return grid->hasTimeLimit(); });
}

TEST_P(GridFlowTest, AStepOfSeveralGridsStopsAfterTheTimedOneAndGoesOnToItsEnd) {
    start(stopsBetweenGrids);
    const int staked = lives();
    solveUpToTheTimedGrid();
    EXPECT_FALSE(playing());
    press("CONTINUE", 3);
    awaitPlay();
    EXPECT_EQ(lives(), staked) << "the life of the grid won comes back, and the next one costs one";
    EXPECT_EQ(picturesOnTheScene(), 0) << "the popup's top bar went with the grid that it covered";
    solveStep();
    press("CONTINUE", 12);
    EXPECT_TRUE(game().advanceUntil([] { return !GridLook::take(); }));
    // With 7 lives left once the first grid has taken its own, 7 are left at each later grid and 8
    // after the last, which gives its life back and takes no other.
    EXPECT_EQ(lives(), staked + 1);
    EXPECT_EQ(picturesOnTheScene(), 0);
}

TEST_P(GridFlowTest, TheBetweenGridsPopupGivesTheSizeOfTheBoardWonAsWidthByHeight) {
    // A square board would read the same with its sides swapped, so width and height must differ.
    // A board 7 wide and 10 high has to show 7x10.
    start([](const BoStep& step) {
        const auto& grids = step.grids();
        const auto timed = std::ranges::find_if(grids, &BoGrid::hasTimeLimit);
        return timed != grids.end() && std::next(timed) != grids.end() && (*timed)->width() != (*timed)->height();
    });
    solveUpToTheTimedGrid();
    game().advance(1500);
    const BoGrid& won = *session()->current()->boGrid();
    ASSERT_NE(won.width(), won.height());
    EXPECT_TRUE(Look::take().shows(fmt::format("{}x{}", won.width(), won.height())));
}

TEST_P(GridFlowTest, QuittingBetweenGridsAsksFirstAndCanBeCancelled) {
    start(stopsBetweenGrids);
    const int staked = lives();
    solveUpToTheTimedGrid();
    press("QUIT", 3);
    press("CANCEL", 2);
    // CANCEL must leave the popup open, or the second QUIT would find no button.
    press("QUIT", 2);
    press("OK", 2);
    EXPECT_TRUE(game().advanceUntil([] { return !GridLook::take(); }));
    EXPECT_FALSE(popup<ClassicPreliminaryWinMessageBox>());
    EXPECT_EQ(lives(), staked) << "after the first days, a step left between grids costs its life";
    EXPECT_EQ(picturesOnTheScene(), 0) << "the popup's top bar went with the grid";
}

INSTANTIATE_TEST_SUITE_P(BothVariants, GridFlowTest,
                         testing::Values(Playing{DeviceKind::Android, false}, Playing{DeviceKind::Android, true},
                                         Playing{DeviceKind::Ipad, false}, Playing{DeviceKind::Ipad, true}));

}
}
