/*
 * Exercises the board, its touch handling and its HUD on a real grid screen, without the play
 * loop. The constructor launches the game and presets progress; show() then looks for a grid of
 * the wanted size and open() puts it on a bare screen with a fake flow and a touch handler of the
 * test's own. Touches go from the screen to the handler, which reports cells as DIGG events on the
 * fixture's private dispatcher, where dig() records them and sets their state. Tests advance game
 * time and compare the recorded cells, the session and the HUD.
 */
#include "domain/gamedata/BoStep.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "features/board/Bloc.h"
#include "features/board/GridScreen.h"
#include "features/board/input/TouchModeHandler.h"
#include "features/board/pickups/DooberDp.h"
#include "features/board/pickups/DooberTime.h"
#include "features/start/StartScreen.h"
#include "features/tutorial/TutorialController.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "platform/input/InputRouter.h"
#include "platform/text/BitmapText.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A grid screen that no play loop takes over.
class BareGridScreen final : public GridScreen {
public:
    using GridScreen::GridScreen;
};

// Answers isPlaying() from a flag the test can flip and ignores the other requests, so nothing
// restarts or leaves the grid under test.
class FakeFlow final : public Object, public IGridFlow {
public:
    bool isPlaying() const override { return playing; }
    void forceRestartTuto() override {}
    void retryGrid() override {}
    void quitGrid() override {}

    bool playing = true;
};

class BoardScenarioTest : public Scenario {
protected:
    BoardScenarioTest() {
        game().launch();
        game().advanceUntil(
            [] { return ScreenController::current() && ScreenController::current()->isScreenOfType<StartScreen>(); });
        game().advance(1000);
        presetStepsWon(*bean<ProgressController>("progressController"), 10'000);
    }

    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }
    static Ref<PlayerInfo> player() { return session()->gameModel()->currentPlayerInfo(); }
    /// One of the test's own, which the play loop does not hear.
    Ref<EventDispatcher> dispatcher() const { return events; }

    /// Shows the last grid of the first star step that has a full square of that size, in that world if one is named.
    void show(int size, const std::string& world = "") { show(size, size, world); }

    /// The same for a grid of that many columns and rows.
    void show(int columns, int rows, const std::string& world = "") {
        const auto scope = bean<GameplaySessionController>("gameplaySessionController");
        for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID)) {
            // The tutorial map brings the board's parts in step by step.
            if (map->id() == TutorialController::TUTO_MAP_ID) {
                continue;
            }
            session()->setCurrentMap(map);
            scope->switchToMapContext();
            for (int step = 0; step < int(map->positions().steps().size()); ++step) {
                // Opened twice because the number of grids is only known once the step is loaded.
                // A step with three grids is opened at index 0 and then at index 2.
                scope->init(map->id(), step, 0, false);
                scope->init(map->id(), step, session()->current()->gridsCount() - 1, false);
                const DataSession& grid = *session()->current();
                // The last condition asks for a grid without holes or cells already played: a grid
                // of 10 by 10 must count 100 unknown cells.
                if (grid.columns() == columns && grid.rows() == rows && grid.starTimeData() &&
                    grid.currentGrid().countBlocs(Grid::UNKNOWN) == columns * rows) {
                    // Without a named world the map's own pack is used; "greece" becomes
                    // "greece_grid".
                    open(make<GridScreenParams>(world.empty() ? map->pack() : world + "_grid", session(), scope, true));
                    return;
                }
            }
        }
        // Reached only when no map has such a grid. FAIL leaves show() alone, and the calling test
        // goes on with the screen it had before.
        FAIL() << "No grid of " << columns << "x" << rows;
    }

    void open(const Ref<GridScreenParams>& params) {
        ScreenController::current()->setScreens<BareGridScreen>(params);
        // During the change the previous grid screen may still be the one found, so the wait
        // compares the parameters too, and asks for a stage before anything is placed or measured.
        game().advanceUntil([&] {
            screen = ScreenController::current()->getScreenOfType<GridScreen>();
            return screen && screen->params() == params && screen->stage();
        });
        // Held twice: the screen asks it whether play is on, and the tests change its answer
        // through the fixture's own reference.
        screen->gameController = flow = make<FakeFlow>();
        AnimationClock::main().add(screen);
        screen->setPauseMode(false);
        screen->gameGUI()->updateDpsValue(params->maxDps());
        game().advance(1000);
        // The dispatcher lives as long as the fixture, while each screen brings a new handler. The
        // old one is disposed before the new one subscribes, so that a cell is not dug twice after
        // a second show().
        disposeAndReset(handler);
        handler = make<TouchModeHandler>(screen->board(), player(), dispatcher(), screen->worldId());
        screen->on(TouchEvent::TOUCH, handler, [this](Event& event) { handler->onTouch(screen, event); });
        dispatcher()->on(GameEvent::DIGG, handler, [this](const Ref<Bloc>& bloc) { dig(*bloc); });
    }

    // Does the work of the play loop for one cell. The tests are made in order: a crossed cell is
    // cleared whatever the mode, then flag mode crosses, then the trap gives an error, and what
    // remains becomes plain. The cell is recorded in each of these cases.
    void dig(Bloc& bloc) {
        const Point cell{double(bloc.column()), double(bloc.row())};
        dug.push_back(cell);
        const bool crosses = player()->currentMode() == ToolMode::Flag;
        bloc.setState(bloc.state() == Grid::FLAG ? Grid::UNKNOWN
                      : crosses                  ? Grid::FLAG
                      : cell == trap             ? Grid::ERROR
                                                 : Grid::PLAIN);
        // The session's grid is kept in step with the cell on the board, since the two hold the
        // state separately.
        session()->current()->currentGrid().setState(bloc.column(), bloc.row(), bloc.state());
    }

    // Gives the centre of a cell in global coordinates. On a board with cells of 45 it adds 22.5
    // each way to the cell's corner.
    Point at(Point cell) const {
        const Board& board = *screen->board();
        return board.localToGlobal(board.getPositionAtBlocCoords(cell) + Point{1, 1} * (board.getBlocSize() / 2.0));
    }

    // Presses on the first cell, moves over each one including the first, and releases on the
    // last. The list must not be empty. The record is handed over and emptied, so each call
    // returns just its own digs.
    std::vector<Point> drag(std::initializer_list<Point> cells) {
        game().press(at(*cells.begin()));
        for (const Point cell : cells) {
            game().move(at(cell));
        }
        game().release(at(*std::rbegin(cells)));
        return std::exchange(dug, {});
    }

    // Relies on the text sprite having its bitmap text as first child.
    static std::string textOf(const Ref<Sprite>& text) { return text->childAt(0).as<BitmapText>()->text(); }

    Ref<EventDispatcher> events = make<EventDispatcher>();
    Ref<GridScreen> screen;
    Ref<FakeFlow> flow;
    Ref<TouchModeHandler> handler;
    std::vector<Point> dug;
    // While unset it equals no cell, so dig() then never produces an error.
    std::optional<Point> trap;
};

TEST_F(BoardScenarioTest, EverySizeFitsItsFrameAndMapsPointsToCells) {
    for (const auto& [size, pitch] : {std::pair{5, 55}, {10, 45}, {15, 34}, {20, 25}}) {
        show(size);
        Board& board = *screen->board();
        EXPECT_EQ(board.getBlocSize(), pitch);
        // Two extra units separate each group of five cells: a size of 10 gives 10 * 45 + 2 * 1 =
        // 452, and a size of 5 has no gap and gives 275.
        EXPECT_EQ(board.boardWidth(), size * pitch + 2 * (size / 5 - 1));
        const Rect content = board.getBoundsWithoutBubbleTip(*screen);
        // A union that leaves the frame unchanged means that the content lies wholly inside it.
        EXPECT_EQ(screen->getGridBgBounds(*screen).united(content), screen->getGridBgBounds(*screen));
        const double last = board.blocPositionX(size - 1);
        // Half a unit before its far edge still belongs to the last cell, and half a unit before
        // the board belongs to none: a plain truncation would turn -0.5 into column 0.
        EXPECT_EQ(board.getBlocCoordsAtPosition({last, last + pitch - 0.5}), (Point{size - 1.0, size - 1.0}));
        EXPECT_FALSE(board.getBloc(board.getBlocCoordsAtPosition({-0.5, 0})));
        EXPECT_LE(screen->takeGridSnapShot()->width(), 231);
        EXPECT_TRUE(BasicBoard::idleRegistry()) << "the old board took the new one's registry along";
    }
}

TEST_F(BoardScenarioTest, ANarrowBoardStandsInTheMiddleOfItsFrameWithItsClues) {
    show(7, 10);
    const Rect content = screen->board()->getBoundsWithoutBubbleTip(*screen);
    const Rect frame = screen->getGridBgBounds(*screen);
    EXPECT_NEAR(content.center().x, frame.center().x, 1);
    EXPECT_EQ(frame.united(content), frame);
}

TEST_F(BoardScenarioTest, TheFirstCellDecidesWhatADragDigs) {
    show(10);
    // The jump from 0 to 3 is filled in with the cells between, and the way back over dug cells
    // adds nothing.
    EXPECT_THAT(drag({{0, 0}, {3, 0}, {1, 0}}), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}, Point{3, 0}));
    // Cell (2, 0) was dug by the drag above, so only the next one is reported.
    EXPECT_THAT(drag({{2, 0}, {2, 1}}), ElementsAre(Point{2, 1}));
    player()->setCurrentMode(ToolMode::Flag);
    EXPECT_THAT(drag({{1, 2}, {2, 2}}), ElementsAre(Point{1, 2}, Point{2, 2}));
    // Starts on a crossed cell, so this drag clears: the two crosses of the drag above go, and the
    // uncrossed cells at columns 3 and 4 are passed over.
    EXPECT_THAT(drag({{1, 2}, {4, 2}}), ElementsAre(Point{1, 2}, Point{2, 2}));
    EXPECT_EQ(screen->board()->getAlignedPlainBlocs(2, 0, {1, 1}), (Rect{0, 0, 3, 0}));

    player()->setCurrentMode(ToolMode::Selection);
    trap = Point{1, 4};
    // The drag ends at the error in column 1. Pressing that cell again digs nothing and plays the
    // disabled sound, which must be heard once in all.
    EXPECT_THAT(drag({{0, 4}, {3, 4}, {4, 4}}), ElementsAre(Point{0, 4}, Point{1, 4}));
    EXPECT_THAT(drag({{1, 4}}), IsEmpty());
    game().advance(20);
    EXPECT_THAT(game().journal().sounds, testing::Contains(testing::HasSubstr("ButtonDisabled")).Times(1));
}

TEST_F(BoardScenarioTest, AReleaseReachesTheCellUnderTheFingerThatTheLastMoveFellShortOf) {
    show(10);
    const Point pitch = at({1, 0}) - at({0, 0});
    // Each move's walk is truncated: from 1.9 cells to 2.3 it goes nowhere, and no sample follows the release.
    game().press(at({0, 0}));
    // Distances are counted from the centre of the first cell, so 1.8 lies 2.3 cells from its near
    // edge, inside the third cell.
    for (const double cells : {1.4, 1.8}) {
        game().move(at({0, 0}) + pitch * cells);
    }
    game().release(at({0, 0}) + pitch * 1.8);
    EXPECT_THAT(std::exchange(dug, {}), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}));

    // A release away from the last move walks there first.
    game().press(at({0, 1}));
    game().move(at({0, 1}) + pitch * 0.9);
    // The last move stopped in the second cell, and 2.2 from the centre lies in the third, so the
    // release itself has a cell to add.
    game().release(at({0, 1}) + pitch * 2.2);
    EXPECT_THAT(std::exchange(dug, {}), ElementsAre(Point{0, 1}, Point{1, 1}, Point{2, 1}));
}

TEST_F(BoardScenarioTest, TheRightButtonCrossesOnlyDuringPlay) {
    show(5);
    InputRouter& input = InputRouter::instance();
    const auto rightClick = [&](Point cell) {
        input.rightPress(at(cell));
        input.rightRelease(at(cell));
        return screen->board()->getBloc(cell)->state();
    };
    EXPECT_EQ(rightClick({0, 0}), Grid::FLAG);
    flow->playing = false;
    EXPECT_EQ(rightClick({1, 0}), Grid::UNKNOWN);
    flow->playing = true;

    // A pause falls between press and release. The player must be back in selection mode
    // afterwards, not left crossing cells, and a right click during the pause does nothing.
    input.rightPress(at({2, 0}));
    screen->setPauseMode(true);
    input.rightRelease(at({2, 0}));
    EXPECT_EQ(player()->currentMode(), ToolMode::Selection);
    EXPECT_EQ(rightClick({3, 0}), Grid::UNKNOWN);
}

TEST_F(BoardScenarioTest, AnAreaIsAimedInsideTheBoardWithoutDigging) {
    show(10);
    screen->board()->setBoosterSelectorMode(BoosterSelectorHelper::AREA, screen->gamePosDiff());
    EXPECT_THAT(drag({{9, 9}}), IsEmpty());
    const auto cells = handler->getBoosterActionSelectedBlocks();
    // Aimed at the corner, the area of four by four is held to columns 6 to 9 and rows 6 to 9. The
    // second cell being (6, 7) shows that the list runs down each column.
    ASSERT_EQ(cells.size(), 16U);
    EXPECT_EQ(cells[1], screen->board()->getBloc(6, 7));
    // A cell outside the area is faded, and the arrow pointing down is hidden because the area
    // already touches the bottom row.
    EXPECT_EQ(screen->board()->getBloc(0, 0)->alpha(), 0.25);
    EXPECT_FALSE(screen->board()->selectorArrows()[BoosterSelectorHelper::DOWN]->visible());
    screen->board()->unsetBoosterSelectorMode();
    EXPECT_THAT(handler->getBoosterActionSelectedBlocks(), IsEmpty());
}

TEST_F(BoardScenarioTest, ALineCompleteFromTheStartStaysFadedThroughTheAppearance) {
    show(5);
    Board& board = *screen->board();
    // The row clues start at cluesIndex() among the board's children, so the next index is the
    // second row, which serves as the unfaded comparison.
    const auto firstRow = board.childAt(board.cluesIndex());
    // Disabled before the appearance starts, whose fade-in must not bring this row back to full
    // strength.
    board.disableHClues(0, false);
    board.appearClues();
    game().advance(1500);
    EXPECT_EQ(firstRow->alpha(), Board::VALIDATED_HINTS_ALPHA);
    EXPECT_EQ(board.childAt(board.cluesIndex() + 1)->alpha(), 1);
}

TEST_F(BoardScenarioTest, TheHeartCollapsesChangesAndShowsItsShield) {
    show(5);
    ClassicHeartAnimator& heart = *screen->gameGUI()->heartAnimator();
    // A maximum of 100 turns the ratios into readable points. The three losses come without time
    // between them, and the figure left is the 50 from 80 down to 30, not the 30 of the last step.
    // The later gain from 30 to 42 shows as +12.
    heart.maxFill = 100;
    for (const double ratio : {0.8, 0.6, 0.3}) {
        heart.setFillAmount(ratio);
    }
    game().advance(2200);
    EXPECT_EQ(textOf(heart.gpuContent->subTf), "-50");
    EXPECT_EQ(textOf(heart.gpuContent->amountTf), "30/100");
    EXPECT_TRUE(heart.isLowHp());
    heart.setFillAmount(0.42);
    game().advance(1000);
    EXPECT_EQ(textOf(heart.gpuContent->addTf), "+12");
    EXPECT_EQ(heart.curHp(), 0.42);

    // Base plus delta decides whether the shield shows: 0 + 1 and 0 + 2 leave it visible, 1 - 1
    // hides it along with its counter.
    for (const auto& [base, delta, alpha] : {std::tuple{0, 1, 1}, {1, -1, 0}, {0, 2, 1}}) {
        heart.displayShieldDelta(base, delta);
        game().advance(2200);
        EXPECT_EQ(heart.gpuContent->shield->alpha(), alpha);
        EXPECT_EQ(heart.gpuContent->shieldCounter->alpha(), alpha);
    }
}

TEST_F(BoardScenarioTest, PickUpsCreditHealthOnATapAndTimeAtOnce) {
    show(5);
    session()->startTime();
    Board& board = *screen->board();
    session()->current()->setDps(10);
    board.addChild(
        make<DooberDp>(1, 1, 7, board.getBloc(1, 1)->bounds(), 5, 1, Point{}, screen->boardContainer(), dispatcher()));
    board.addChild(make<DooberTime>(2, 2, 9, board.getBloc(2, 2)->bounds(), 5, dispatcher()));
    // The time pick-up counts from the moment it is added, with no tap, while the health one
    // waits: 10 becomes 17 only after the tap, which must not dig the cell beneath.
    EXPECT_EQ(session()->remainingFreezeTime(), 9);
    game().advance(1500);
    EXPECT_THAT(drag({{1, 1}}), IsEmpty());
    EXPECT_EQ(session()->dps(), 17);
}

TEST_F(BoardScenarioTest, TheClockLosesStarsFreezesAndCountsDown) {
    show(5);
    GameGUI& hud = *screen->gameGUI();
    hud.updateNumericGameTime(100'000);
    EXPECT_TRUE(hud.stars().at(2)->isLost());
    EXPECT_FALSE(hud.stars().at(1)->isLost());

    hud.setTimeTxt("00:03");
    hud.setTimeupContainer(2);
    // Kept in a reference of its own, because the test still questions the overlay after it has
    // been disposed.
    const auto overlay = hud.timeupContainer();
    hud.triggerHurryUp();
    overlay->freeze(5, true);
    game().advance(4000);
    overlay->update(0);
    overlay->unfreeze();
    game().advance(3600);
    for (const int second : {1, 2, 3}) {
        overlay->update(second);
    }
    game().advance(1500);
    // Counting up to 3 does not remove the overlay by itself; it is expected to be gone once
    // another update and the end delay have passed.
    EXPECT_FALSE(overlay->disposed());
    overlay->update(3);
    game().advance(TimeUpContainer::END_ANIM_DELAY);
    EXPECT_TRUE(overlay->disposed());
}

TEST_F(BoardScenarioTest, EveryWorldPlaysItsEffectsToTheEnd) {
    for (const char* world : {"greece", "egypt", "prehistory", "japan", "viking", "renaissance", "atlantisnext",
                              "tales", "amazonia", "pirates", "space"}) {
        show(5, world);
        // Counted before the effects start, so that anything an effect leaves on the screen shows
        // up as a difference at the end.
        const int children = screen->numChildren();
        int finished = 0;
        const Callback<> count{screen, [&] { ++finished; }};
        screen->appear(count, true);
        screen->congrat("Good!", count);
        screen->shine();
        screen->crack();
        screen->onBoosterActionSonar(3);
        game().advance(2100);
        screen->disappear(0, count);
        game().advance(500);
        // One call each from appear, congrat and disappear; the other effects report nothing.
        EXPECT_EQ(finished, 3);
        EXPECT_EQ(screen->numChildren(), children);
        EXPECT_TRUE(screen->touchable());
    }
}

}
}
