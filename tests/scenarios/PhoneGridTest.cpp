#include "domain/player/BoostersInventory.h"
#include "domain/player/PpModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/session/SessionModelDefs.h"
#include "drive/GridLook.h"
#include "drive/Player.h"
#include "features/board/GridAssetProvider.h"
#include "features/board/effects/GpuGridCrack.h"
#include "features/board/effects/GpuGridShine.h"
#include "features/board/heart/GpuHeart.h"
#include "features/phone/ShapeTransition.h"
#include "features/phone/SmartBoard.h"
#include "features/phone/SmartBoosterUnlockModel.h"
#include "features/phone/SmartCyclicAffineDpTuning.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartHeartAnimator.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/phone/TrapBounceFx.h"
#include "features/phone/popups/SmartMbButton.h"
#include "features/phone/popups/SmartTamselMessageBoxContentFactory.h"
#include "features/phone/tutorial/ProceduralArrow.h"
#include "features/phone/tutorial/SmartTutoDialog.h"
#include "features/phone/tutorial/TutorialGuideProceduralLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/overlay/Puppets.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "platform/inject/Context.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/BitmapText.h"
#include "platform/tween/Tweens.h"
#include "support/FirstUse.h"
#include "support/PhoneScenario.h"
#include "support/RuntimeTest.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/SmartCurrencyButton.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>

namespace quarrow {
namespace {

class PhoneGridTest : public PhoneScenario {
protected:
    void openFirstGrid(const std::vector<std::pair<int, int>>& boosters = {}) { openGrid(0, boosters); }
};

TEST_F(PhoneGridTest, MistakesTakeAWholeStarThenHalves) {
    openFirstGrid();
    SmartGridStarsModel& stars = *model()->starsModel();
    int changes = 0;
    stars.on(SmartGridStarsModel::CHANGE, Runtime::owner(), [&changes] { ++changes; });
    struct Case {
        int hits, stars;
        double lastAlpha;
        std::array<double, 3> shown;
    };
    for (const Case& each : {Case{0, 3, 1, {1, 1, 1}}, Case{1, 2, 1, {1, 1, 0}}, Case{2, 2, 0.5, {1, 0.5, 0}},
                             Case{3, 1, 1, {1, 0, 0}}, Case{4, 1, 0.5, {0.5, 0, 0}}, Case{5, 0, 1, {0, 0, 0}},
                             Case{9, 0, 1, {0, 0, 0}}, Case{-1, 0, 1, {0, 0, 0}}}) {
        SCOPED_TRACE(each.hits);
        stars.setHits(each.hits);
        EXPECT_EQ(stars.stars(), each.stars);
        EXPECT_EQ(stars.lastStarAlpha(), each.lastAlpha);
        game().advance(600);
        const auto& bar = shown<SmartGridScreen>()->boostersView()->stars();
        for (int star = 0; star < 3; ++star) {
            EXPECT_DOUBLE_EQ(bar.at(std::size_t(star))->alpha(), each.shown.at(std::size_t(star)));
        }
    }
    EXPECT_EQ(changes, 8);
    stars.reset();
    EXPECT_EQ(stars.stars(), 3);
    EXPECT_EQ(changes, 9);
}

// The stars used to go on listening to the model, which outlives the bar.
TEST_F(PhoneGridTest, AGridsHealthIsDrawnFromItsSizeAndTheAbTest) {
    openFirstGrid();
    const GridLook grid = GridLook::take().value();
    const double cells = grid.width * grid.height;
    const double base = TamselABTests::getAB(TamselABTests::POCKET_MAX_DP_TUNING)->intValue();
    const double whole = std::floor(base * std::sqrt(cells));
    EXPECT_GE(grid.maxHealth, toInt32(whole * 0.9));
    EXPECT_LE(grid.maxHealth, toInt32(whole * 1.1));
    // The tablet's rule gives 10 for every side; the test's letters give 9 at most.
    EXPECT_LT(grid.maxHealth, toInt32(10 * std::sqrt(cells)));
}

TEST_F(PhoneGridTest, StarsLetGoOfTheModelWhenTheBarGoes) {
    openFirstGrid();
    const Ref<SmartBoostersView> bar = shown<SmartGridScreen>()->boostersView();
    const Ref<SmartGridStar> star = bar->stars().at(1);
    bar->dispose();
    model()->starsModel()->setHits(2);
    EXPECT_FALSE(isTweening(star));
    EXPECT_DOUBLE_EQ(star->alpha(), 1);
}

TEST_F(PhoneGridTest, ThePauseLayerNamesTheLevel) {
    openFirstGrid();
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::GAME_HIDE);
    const Ref<Sprite>& layer = screen->pauseLayer();
    EXPECT_TRUE(layer->visible());
    EXPECT_EQ(layer->parent(), SmartRoot::instance());
    EXPECT_FALSE(screen->gridView()->visible());
    std::vector<std::string> texts;
    for (const Look::Element& text : Look::take().texts) {
        texts.push_back(text.text);
    }
    EXPECT_THAT(texts,
                testing::IsSupersetOf({"1. GREECE", "LEVEL\u00A0#1 - GRID\u00A01 OF 7", "GAME PAUSED\nTAP TO RESUME"}));
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::GAME_SHOW);
    EXPECT_FALSE(layer->parent());
    EXPECT_TRUE(screen->gridView()->visible());
}

// After a level had been played, the first grid of the next one was named as the final grid: the screen asked the
// model about the grid before it knew the new level.
TEST_F(PhoneGridTest, ThePauseLayerNamesEachGridOfTheLevelAfterAnother) {
    launchToSelector();
    Player player(game());
    ASSERT_EQ(player.play(1), 1);
    player.reach(Player::Place::Grid);
    const int grids = model()->gridsOfCurrentLevel();
    ASSERT_GT(grids, 1);
    for (int grid = 1; grid <= grids; ++grid) {
        EXPECT_EQ(shown<SmartGridScreen>()->pauseSubtitle(),
                  grid < grids ? fmt::format("LEVEL\u00A0#2 - GRID\u00A0{} OF {}", grid, grids)
                               : "LEVEL\u00A0#2 - FINAL GRID");
        if (grid < grids) {
            solveGrid(game());
            player.reach(Player::Place::Grid);
        }
    }
}

// No phone screen showed the settings panel, so nothing paused a grid. Its side button, the back key and the game
// going to the background open it now, over the pause layer, and a tap beside it resumes the grid.
TEST_F(PhoneGridTest, TheSettingsPanelPausesTheGridAndATapBesideItResumes) {
    constexpr int LEVELS_WITHOUT_A_LESSON = 7;
    constexpr Point BESIDE_THE_PANEL{550, 200};
    openGrid(LEVELS_WITHOUT_A_LESSON);
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    const Ref<ISettingsView> panel = settingsView();
    ASSERT_TRUE(panel);
    const SessionModel& session = *bean<SessionModel>("sessionModel");
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"side button",
         [this] {
             const auto button = Look::take().button("button_settings_panel_pause");
             ASSERT_TRUE(button);
             game().tap(button->bounds.center());
         }},
        {"back key", [this] { game().key({Key::Back}); }},
        {"background",
         [this] {
             game().background();
             game().advance(SETTLE_MS);
             game().foreground();
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        open();
        game().advance(SETTLE_MS);
        EXPECT_TRUE(panel->isExpended());
        EXPECT_TRUE(screen->pauseLayer()->visible());
        EXPECT_FALSE(screen->gridView()->visible());
        const int paused = session.elapsedTime();
        game().advance(SETTLE_MS);
        EXPECT_EQ(session.elapsedTime(), paused);

        game().tap(BESIDE_THE_PANEL);
        game().advance(SETTLE_MS);
        EXPECT_FALSE(panel->isExpended());
        EXPECT_FALSE(screen->pauseLayer()->visible());
        EXPECT_TRUE(GridLook::take()->playable);
        EXPECT_GT(session.elapsedTime(), paused);
    }
}

// A grid quit from the pause page cracked and said "Try again!" as a lost one does.
TEST_F(PhoneGridTest, QuitOnThePausePageLeavesForTheSelector) {
    openGrid(LEVELS_A_PAGE);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    tapButton("quit");
    const auto ok = Look::take().button("OK");
    ASSERT_TRUE(ok);
    game().tap(ok->bounds.center());
    // Without the lost grid's crack and its wording of 1.8 s.
    EXPECT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }, 1500));
    EXPECT_FALSE(settingsView()->isExpended());
}

// The driven player took the quit confirmation's "OK" for a way on, and left the grid that it was to solve.
TEST_F(PhoneGridTest, TheDrivenPlayerKeepsTheGridThatItIsAskedToQuit) {
    openGrid(LEVELS_A_PAGE);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    tapButton("quit");
    ASSERT_TRUE(MessageBoxManager::instance().hasMessageBoxOfType<ClassicConfirmMessageBox>());
    EXPECT_EQ(Player(game()).play(1), 1);
}

// A lost grid stays in view through its crack and its wording, and went on answering that it took play: the driven
// player tapped on at it until the screen went.
TEST_F(PhoneGridTest, ALostGridTakesNoMorePlayWhileItStillShows) {
    openGrid(LEVELS_A_PAGE);
    bean<SessionModel>("sessionModel")->setDps(1);
    const GridLook before = GridLook::take().value();
    ASSERT_TRUE(before.playable);
    game().tap(before.centers.at(before.traps().front()));
    game().advance(100);

    ASSERT_TRUE(shown<SmartGridScreen>());
    EXPECT_FALSE(shown<SmartGridScreen>()->takesPlay());
    EXPECT_EQ(Player(game()).play(1), 1);
}

/// A session of one grid record, played under the rules of the grid in play.
class OneGridSession final : public DataSession {
public:
    OneGridSession(const Ref<BoGrid>& rules, const Json& record)
        : DataSession({.globalIdx = 0, .localIdx = 0, .gridIdx = 0}, nullptr, nullptr),
          _grids{BoGrid::createGridFrom(rules, BoDataGrid::fromObject(record))} {}

    const Grids& allGrids() const override { return _grids; }
    int gridBaseType() const override { return SessionModelDefs::GRID_STAR; }
    std::optional<StarTimeData> starTimeData() const override { return std::nullopt; }

private:
    std::string worldName() const override { return ""; }

    Grids _grids;
};

// A grid whose lines hold two clues at most draws each single clue larger: it filled its row from line to line, and
// the digits of "10", spaced by a fixed amount, stood one inside the other.
TEST_F(PhoneGridTest, EveryClueStandsClearOfItsLinesAndOfItsOtherDigit) {
    // Past the tutorial's map, whose lessons hide clues.
    openGrid(LEVELS_A_PAGE);
    constexpr std::array<std::string_view, 10> ROWS{"1110001111", "0110011110", "0001111000", "0001111000",
                                                    "1101100000", "1111101110", "1111111111", "1110111110",
                                                    "1100011110", "1100011100"};
    Json cells = Json::array();
    for (const std::string_view row : ROWS) {
        for (const char cell : row) {
            cells.push_back(cell == '1' ? Grid::PLAIN : Grid::EMPTY);
        }
    }
    const Json record{{"id", 1}, {"type", 2}, {"size", 2}, {"grid_data", {{"grid", cells}}}};
    const auto session = make<OneGridSession>(bean<SessionModel>("sessionModel")->current()->boGrid(), record);
    const auto board = make<SmartBoard>(session);
    ASSERT_EQ(board->cluesSize(), 2);

    // A line's clues are a group of texts, a two-digit clue a sprite of two texts among them.
    int pairs = 0;
    for (const Ref<DisplayObject>& group : board->children()) {
        for (const Ref<DisplayObject>& clue :
             group.is<Sprite>() ? group.as<Sprite>()->children() : Sprite::Children{}) {
            const auto pair = clue.as<Sprite>();
            if (pair && !clue.is<BitmapText>() && pair->numChildren() == 2 && pair->childAt(0).is<BitmapText>() &&
                pair->childAt(1).is<BitmapText>()) {
                ++pairs;
                EXPECT_LT(pair->childAt(0)->bounds().right(), pair->childAt(1)->bounds().x);
            }
        }
    }
    EXPECT_EQ(pairs, 1);
    // Across its line every clue keeps a sixth of the cell clear on each side, and a single one grows by a fifth at
    // most over those of a line of two.
    const double cell = board->getBlocSize();
    std::map<std::size_t, double> tallest;
    for (int line = 0; line < 10; ++line) {
        const double from = board->blocPositionY(line);
        const Rect row = board->hClueRectWithoutMargins(line, 0);
        EXPECT_GT(row.y, from + cell / 6) << "row " << line;
        EXPECT_LT(row.bottom(), from + cell - cell / 6) << "row " << line;
        const Rect column = board->vClueRectWithoutMargins(line, 0);
        EXPECT_GT(column.x, from + cell / 6) << "column " << line;
        EXPECT_LT(column.right(), from + cell - cell / 6) << "column " << line;
        double& height = tallest[session->clues().ofLine(line, HORIZONTAL).size()];
        height = std::max(height, row.height);
    }
    EXPECT_LE(tallest.at(1), tallest.at(2) * 1.2 + 1);
}

// The phone drew its crack and its shine in the tablet's frame of the grid's size class: over a small grid the crack's
// clouded overlay spread far past the frame.
TEST_F(PhoneGridTest, TheCrackAndTheShineLieOverTheFrameInsetOnEverySide) {
    openFirstGrid();
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    const Rect frame = screen->gridBg()->boundsIn(*screen);
    screen->crack();
    screen->shine();
    // The crack's shape has grown to its full size.
    game().advance(800);
    const auto inset = frame.inflated(-SmartGridScreen::SHINE_OFFSET, -SmartGridScreen::SHINE_OFFSET);
    int effects = 0;
    for (const Ref<DisplayObject>& effect : {screen->gridView()->children().back(), screen->children().back()}) {
        ASSERT_TRUE(effect.is<GpuGridCrack>() || effect.is<GpuGridShine>());
        ++effects;
        // Both draw only through the mask of their first child, which stands in that child's space.
        const Ref<DisplayObject> masked = effect.as<Sprite>()->children().front();
        const Ref<DisplayObject> mask = masked->mask();
        ASSERT_TRUE(mask && !mask->parent());
        const Rect drawn = masked->matrixTo(*screen).apply(mask->bounds());
        EXPECT_NEAR(drawn.x, inset.x, 1);
        EXPECT_NEAR(drawn.y, inset.y, 1);
        EXPECT_NEAR(drawn.right(), inset.right(), 1);
        EXPECT_NEAR(drawn.bottom(), inset.bottom(), 1);
    }
    EXPECT_EQ(effects, 2);
}

TEST_F(PhoneGridTest, TheWordingStaysLongerWhenAskedTo) {
    openFirstGrid();
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    for (const auto& [isLong, lasts] : {std::pair{false, 1380.0}, {true, 1800.0}}) {
        bool finished = false;
        const Ref<Image> word = screen->congrat("Great!", {Runtime::owner(), [&finished] { finished = true; }}, isLong);
        EXPECT_EQ(word->parent(), screen);
        game().advance(lasts - 60);
        EXPECT_FALSE(finished);
        game().advance(120);
        EXPECT_TRUE(finished);
        EXPECT_FALSE(word->parent());
    }
}

TEST_F(PhoneGridTest, WipesCoverTheStageRowByRow) {
    openFirstGrid();
    const auto rightToLeft = make<ShapeTransition>(Rect{0, 0, 640, 960}, nullptr, Size{170, 170}, 25, true);
    const auto leftToRight = make<ShapeTransition>(Rect{0, 0, 640, 960}, nullptr, Size{170, 170}, 25, false);
    ASSERT_EQ(rightToLeft->shapes().size(), 48U);
    EXPECT_EQ(rightToLeft->perRow(), 6);
    EXPECT_EQ(rightToLeft->perColumn(), 8);
    EXPECT_EQ(rightToLeft->shapes().at(0)->position(), (Point{-25, -25}));
    EXPECT_EQ(rightToLeft->shapes().at(7)->position(), (Point{120, 120}));
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(rightToLeft->delays().at(static_cast<std::size_t>(row) * 6 + 5), 0);
        const double first = leftToRight->delays().at(static_cast<std::size_t>(row) * 6);
        EXPECT_GE(first, 0.05);
        EXPECT_LT(first, 0.35);
    }

    int completions = 0;
    leftToRight->on(ShapeTransition::COMPLETE, Runtime::owner(), [&completions] { ++completions; });
    leftToRight->gotoRatio(1);
    EXPECT_TRUE(leftToRight->isComplete());
    leftToRight->playReverse(true);
    game().advance(1000);
    EXPECT_EQ(completions, 1);
    leftToRight->gotoRatio(0.5);
    leftToRight->play();
    game().advance(1000);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(leftToRight->isComplete());

    // The pair that the screens share is made of the level buttons of the selector's own page wipes, not of squares.
    ShapeTransitionController& pair = ShapeTransitionController::instance();
    const Ref<ShapeTransition> first = pair.leftToRight();
    ASSERT_TRUE(first && pair.rightToLeft());
    EXPECT_TRUE(first->shapes().front().as<Image>());
    EXPECT_TRUE(pair.rightToLeft()->shapes().back().as<Image>());
    pair.init({0, 0, 640, 960}, nullptr);
    EXPECT_EQ(pair.leftToRight(), first);
    pair.clear();
    EXPECT_FALSE(pair.leftToRight());
    EXPECT_FALSE(pair.rightToLeft());
}

TEST_F(PhoneGridTest, TheBarsBoostersRefillAndSolve) {
    openFirstGrid({{SmartGridBooster::TYPE_HK, 1}, {SmartGridBooster::TYPE_SCATTER, 1}});
    const Ref<SmartBoostersView> bar = shown<SmartGridScreen>()->boostersView();
    ASSERT_TRUE(bar->boostersButton()->visible());
    game().tap(bar->boostersButton()->globalBounds().center());
    game().advance(500);
    ASSERT_TRUE(bar->isBoosterLayerVisible());

    // The heart is full: the kit is kept.
    game().tap(bar->hkBooster()->useButton()->globalBounds().center());
    game().advance(2000);
    EXPECT_EQ(model()->boostersInventory()->getBoostersCount(SmartGridBooster::TYPE_HK), 1);
    EXPECT_FALSE(bar->isBoosterLayerVisible());

    game().tap(bar->boostersButton()->globalBounds().center());
    game().advance(500);
    game().tap(bar->scatterBooster()->useButton()->globalBounds().center());
    game().advance(500);
    EXPECT_EQ(model()->boostersInventory()->getBoostersCount(SmartGridBooster::TYPE_SCATTER), 0);
    const auto& cells = bean<SessionModel>("sessionModel")->current()->currentGrid().states();
    EXPECT_GT(std::ranges::count(cells, Grid::PLAIN), 0);
}

// The buy button of a booster run out had no handler: a tap on its "+" did nothing.
TEST_F(PhoneGridTest, TheBuyButtonOfABoosterRunOutSellsOneThatTheGridCanUseAtOnce) {
    // A grid that two scatters leave unsolved.
    openGrid(LEVELS_A_PAGE, {{SmartGridBooster::TYPE_SCATTER, 1}});
    finishFirstUse();
    bean<PpModel>("ppModel")->updatePpTo(300);
    const Ref<SmartBoostersView> bar = shown<SmartGridScreen>()->boostersView();
    const Ref<SmartGridBooster> scatter = bar->scatterBooster();
    const auto openBar = [&] {
        game().tap(bar->boostersButton()->globalBounds().center());
        game().advance(500);
        ASSERT_TRUE(bar->isBoosterLayerVisible());
    };
    openBar();
    game().tap(scatter->useButton()->globalBounds().center());
    game().advance(SETTLE_MS);
    ASSERT_EQ(model()->boostersInventory()->getBoostersCount(SmartGridBooster::TYPE_SCATTER), 0);
    ASSERT_TRUE(scatter->buyButton()->parent());

    openBar();
    game().tap(scatter->buyButton()->globalBounds().center());
    game().advance(SETTLE_MS);
    ASSERT_THAT(Look::take().popups, testing::ElementsAre("ClassicBuyBoosterMessageBox"));
    const Look popup = Look::take();
    const auto price = std::ranges::find_if(
        popup.buttons, [](const Look::Element& button) { return button.text.starts_with("BUY FOR"); });
    ASSERT_NE(price, popup.buttons.end());
    game().tap(price->bounds.center());
    ASSERT_TRUE(game().advanceUntil(
        [] { return std::ranges::count(Look::take().popups, "ClassicPurchaseSuccessMessageBox") > 0; }));
    game().advance(SETTLE_MS);
    const int bought = model()->boostersInventory()->getBoostersCount(SmartGridBooster::TYPE_SCATTER);
    EXPECT_GT(bought, 0);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    ASSERT_THAT(Look::take().popups, testing::IsEmpty());

    const auto& cells = bean<SessionModel>("sessionModel")->current()->currentGrid().states();
    const auto solved = std::ranges::count(cells, Grid::PLAIN);
    openBar();
    ASSERT_TRUE(scatter->useButton()->parent());
    game().tap(scatter->useButton()->globalBounds().center());
    game().advance(SETTLE_MS);
    EXPECT_EQ(model()->boostersInventory()->getBoostersCount(SmartGridBooster::TYPE_SCATTER), bought - 1);
    EXPECT_GT(std::ranges::count(cells, Grid::PLAIN), solved);
}

// The shield's picture reaches beyond its ball on the left and the top: its count and its "+" sat 14 px left of and 7
// px above the others' on their balls. Each badge sits at one place of its booster's ball, which its slot lies behind.
TEST_F(PhoneGridTest, TheBadgesSitAtOnePlaceOfEachBoostersBall) {
    constexpr Point BADGE_ON_BALL{75, 66};
    openFirstGrid({{SmartGridBooster::TYPE_SHIELD, 2}, {SmartGridBooster::TYPE_ROW, 2}});
    if (const char* folder = std::getenv("BOOSTER_SHOTS")) {
        game().tap(shown<SmartGridScreen>()->boostersView()->boostersButton()->globalBounds().center());
        game().advance(SETTLE_MS);
        game().screenshot(std::string(folder) + "/phone-booster-badges.png");
    }
    for (const int id : {SmartGridBooster::TYPE_SCATTER, SmartGridBooster::TYPE_COLUMN, SmartGridBooster::TYPE_ROW,
                         SmartGridBooster::TYPE_SQUARE, SmartGridBooster::TYPE_HK, SmartGridBooster::TYPE_SHIELD}) {
        SCOPED_TRACE(id);
        const auto layer = make<Sprite>();
        const auto booster = make<SmartGridBooster>(id, layer);
        const Point ball = layer->childAt(0)->position();
        booster->setAvailableAmount(1);
        // After the slot come the use button and the count's badge.
        ASSERT_EQ(layer->numChildren(), 4);
        EXPECT_EQ(layer->childAt(2)->position() - ball, BADGE_ON_BALL);

        const Ref<PictoButton>& buy = booster->buyButton();
        const auto shownState = buy->childAt(buy->numChildren() - 1).as<Sprite>();
        ASSERT_TRUE(shownState && shownState->numChildren() == 2);
        EXPECT_EQ(buy->position() + shownState->childAt(1)->position() - ball, BADGE_ON_BALL);
    }
}

// The shield's picture is wider than the others by the margin that its slot is moved by: the slot showed as a dashed
// half-ring beside its button. Each booster's slot lies behind its button, centre on centre.
TEST_F(PhoneGridTest, EachBoostersSlotLiesBehindItsButton) {
    openFirstGrid();
    for (const int id : {SmartGridBooster::TYPE_SCATTER, SmartGridBooster::TYPE_COLUMN, SmartGridBooster::TYPE_ROW,
                         SmartGridBooster::TYPE_SQUARE, SmartGridBooster::TYPE_HK, SmartGridBooster::TYPE_SHIELD}) {
        const auto layer = make<Sprite>();
        const auto booster = make<SmartGridBooster>(id, layer);
        booster->setAvailableAmount(1);
        // The slot is the first that the booster lays on its layer.
        const Point slot = layer->childAt(0)->bounds().center();
        const Point button = booster->useButton()->bounds().center();
        EXPECT_NEAR(slot.x, button.x, 1) << id;
        EXPECT_NEAR(slot.y, button.y, 1) << id;
    }
}

TEST_F(PhoneGridTest, AHealthKitRefillsTheHeartWithSparks) {
    openFirstGrid({{SmartGridBooster::TYPE_HK, 1}});
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    const Ref<SessionModel> session = bean<SessionModel>("sessionModel");
    session->setDps(session->current()->maxDps() / 2);
    game().advance(1000);
    game().tap(screen->boostersView()->boostersButton()->globalBounds().center());
    game().advance(500);
    game().tap(screen->boostersView()->hkBooster()->useButton()->globalBounds().center());
    game().advance(100);
    EXPECT_EQ(session->dps(), session->current()->maxDps());
    EXPECT_EQ(model()->boostersInventory()->getBoostersCount(SmartGridBooster::TYPE_HK), 0);
    ASSERT_TRUE(screen->refillParticles()->playing());
    ASSERT_EQ(screen->refillParticles()->dots().size(), 10U);
    EXPECT_EQ(screen->refillParticles()->dots().front()->parent(), screen);
    game().advance(2000);
    EXPECT_FALSE(screen->refillParticles()->playing());
    EXPECT_FALSE(screen->refillParticles()->dots().front()->parent());
}

// A heart whose grid was left while it shook used to drop its fill and throw its sparks afterwards, drawn from the
// packs of the screen that came next.
TEST_F(PhoneGridTest, AHeartLeftWhileItShakesChangesNoMore) {
    // The sixth level's grids count mistakes.
    openGrid(5);
    const Ref<SmartHeartAnimator> heart = shown<SmartGridScreen>()->gridView()->heartAnimator();
    ASSERT_TRUE(heart);
    heart->setFillAmount(0.5);
    bean<SmartGameController>("gameController")->goToPhoneSelector();
    ASSERT_TRUE(game().advanceUntil([] { return shown<SmartSelectorScreen>() && !shown<SmartGridScreen>(); }));
    game().advance(SETTLE_MS);
    EXPECT_TRUE(heart->gpuContent->disposed());
    EXPECT_DOUBLE_EQ(heart->curHp(), 1);
}

// The phone's heart took the tablet's fonts and colours: pale green and yellow changes on a white board.
TEST_F(PhoneGridTest, TheHeartWritesInThePhonesFontsAndColours) {
    // The sixth level's grids count mistakes, and show the heart.
    openGrid(5);
    const Ref<SmartHeartAnimator> animator = shown<SmartGridScreen>()->gridView()->heartAnimator();
    ASSERT_TRUE(animator);
    const Ref<GpuHeart> heart = animator->gpuContent;
    struct Case {
        const char* name;
        Ref<HeartText> text;
        const char* font;
        std::optional<Rgb> color;
    };
    for (const Case& each :
         {Case{"amount", heart->amountTf, "londrina_big_white_50", std::nullopt},
          Case{"shield", heart->shieldTf, "tms_smart_30", 0x7286D2},
          Case{"gain", heart->addTf, "tms_smart_30", 0x43C221}, Case{"loss", heart->subTf, "tms_smart_30", 0xEB3F20},
          Case{"full", heart->fullTf, "tms_normal_black_14", 0x000000}}) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.text->font(), each.font);
        if (each.color) {
            EXPECT_EQ(each.text->color(), *each.color);
        }
        EXPECT_EQ(each.text->size(), 30);
        EXPECT_GE(each.text->box().x, -17);
    }
    const Ref<Clip> clip = Classes::getClip("grid.ui.HeartAnim");
    const auto counter = clip->child("_centeredShieldCounter");
    EXPECT_EQ(heart->shieldCounter->x(), std::round(counter->x()) + 6);
    const auto amount = clip->child<TextField>("_hpAmountTf");
    EXPECT_EQ(heart->amountTf->y(), std::ceil(amount->y() - 3));
    EXPECT_EQ(heart->amountTf->x(), std::floor(amount->x() - 0.1 * amount->width() - 3) + 6);
}

TEST(PhoneModelsTest, TheUnlockTableAddsEachBoosterOnce) {
    SmartBoosterUnlockModel unlocks;
    for (const int level : {6, 11, 6, 17, 7}) {
        unlocks.checkBoosterUnlock(level);
    }
    EXPECT_THAT(unlocks.unlockedBoosters(), testing::ElementsAre(15, 16, 78));
    unlocks.init();
    EXPECT_THAT(unlocks.unlockedBoosters(), testing::IsEmpty());
}

class PhoneTuningTest : public RuntimeTest {};

TEST_F(PhoneTuningTest, TheDamageTuningCyclesOverThreePages) {
    const auto tuning = SmartCyclicAffineDpTuning::fromPocketTuning(0.9, 1, 1);
    for (const auto& [skill, trap] : {std::pair{5, 1.41087744}, {7, 2.0316635136}}) {
        tuning->init({.skill = skill, .mapIndex = 4, .stepIndex = 10});
        tuning->setHard(false);
        EXPECT_NEAR(tuning->trapValue(), trap, 1e-9);
        if (skill == 5) {
            EXPECT_NEAR(tuning->dooberValue(), 0.41513472, 1e-9);
            EXPECT_NEAR(tuning->dooberDensity(), 0.61659136, 1e-9);
        }
    }
}

TEST(PhoneModelsTest, ADragCountsFromSixteenPixels) {
    VSlidePoint point;
    EXPECT_EQ(point.delta(), 0);
    point.mark();
    for (const auto& [x, delta] : {std::pair{15.0, 0.0}, {-15.0, 0.0}, {16.0, 16.0}, {-33.0, -33.0}}) {
        point.x = x;
        EXPECT_EQ(point.delta(), delta);
    }
    point.x = 40;
    EXPECT_EQ(point.release(), 40);
    EXPECT_EQ(point.delta(), 0);
}

TEST_F(PhoneGridTest, PopupButtonsAreBareLabels) {
    openFirstGrid();
    using Factory = SmartTamselMessageBoxContentFactory;
    EXPECT_TRUE(Factory::createButton({.type = 9, .label = "Buy", .price = "10"}).is<SmartCurrencyButton>());
    const auto check = Factory::createButton({.type = 33, .label = "Remember me"}).as<SmartCheckbox>();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->frameGroup()->frameUp()->tf()->defaultTextFormat().size, 90);
    const auto plain = Factory::createButton({.type = 0, .label = "Later."}).as<SmartMbButton>();
    ASSERT_TRUE(plain && !plain.is<SmartCheckbox>());
    EXPECT_EQ(plain->frameGroup()->frameUp()->tf()->defaultTextFormat().size, 52);

    for (const auto& [label, shownText] : {std::pair{"Later.", "LATER"}, {"Wait..", "WAIT.."}, {".", "."}}) {
        const auto button = Factory::createButton({.label = label}).as<SmartMbButton>();
        EXPECT_EQ(button->frameGroup()->frameUp()->tf()->text(), shownText);
    }

    plain->gotoAndStop(2);
    EXPECT_EQ(plain->shownFrame(), plain->frameGroup()->frameDown());
    plain->gotoAndStop(3);
    EXPECT_EQ(plain->shownFrame(), plain->frameGroup()->frameUp());
    plain->setEnabled(false);
    plain->gotoAndStop(2);
    EXPECT_EQ(plain->shownFrame(), plain->frameGroup()->frameUp());

    const auto helper = make<ClassicButtonHelper>();
    std::vector<bool> told;
    check->addCallback({Runtime::owner(), [&told](bool checked) { told.push_back(checked); }}, helper);
    for (int click = 0; click < 2; ++click) {
        check->dispatch(MouseEvent::CLICK, {});
    }
    EXPECT_THAT(told, testing::ElementsAre(true, false));
    EXPECT_FALSE(check->checked());
}

TEST_F(PhoneGridTest, TheTutorialSpeaksInTheBandAboveTheGrid) {
    openFirstGrid();
    TutorialController& engine = TutorialController::instance();
    ASSERT_EQ(engine.gridScreen(), shown<SmartGridScreen>());
    EXPECT_EQ(engine.gridFullId(), "1131_3643");
    EXPECT_TRUE(engine.active());
    const double top = shown<SmartGridScreen>()->gridBg()->localToGlobal({0, 0}).y;
    ASSERT_GE(top, 80);
    struct Case {
        int layout;
        Rect box;
        const char* figure;
        Point figureAt;
    };
    const double height = settingsContext().VARIABLE_SMART_HEIGHT;
    for (const Case& each : {
             Case{TutorialLayer::LAYOUT_SMART_EMPTY, {30, 30, 580, top - 60}, nullptr, {}},
             Case{TutorialLayer::LAYOUT_SMART_STAND, {30, 30, 580, top - 60}, "StandingVelanne", {320, height - 110}},
             Case{TutorialLayer::LAYOUT_SMART_SIT_BIG, {30, 125, 580, top - 60}, "SittingVelanne", {0, height - 15}},
             Case{TutorialLayer::LAYOUT_SMART_SIT_BIG_RIGHT,
                  {30, 125, 580, top - 60},
                  "SittingVelanne",
                  {640, height - 15}},
         }) {
        SCOPED_TRACE(each.layout);
        if (engine.active()) {
            engine.close(true);
        }
        ASSERT_TRUE(engine.startScript(
            make<TutorialScript>("phone_dialog", TutorialScript::Steps{make<TutorialFreeStep>("free", "Hello!")}),
            each.layout));
        const Ref<DialogItem> dialog = engine.tutoLayer().as<TutorialLayer>()->dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog.is<SmartEmptyDialog>(), each.figure == nullptr);
        EXPECT_EQ(dialog->txtbox(), each.box);
        // The gradient band lies behind the box grown by its margins: one box height above, two below.
        ASSERT_TRUE(dialog->band());
        const Rect band = dialog->band()->bounds();
        EXPECT_DOUBLE_EQ(band.y, each.box.y - 30 - (each.box.height + 60));
        EXPECT_DOUBLE_EQ(band.height, 3 * (each.box.height + 60));
        EXPECT_EQ(dialog->message(), "Hello!");
        if (const auto full = dialog.as<FullTutoDialog>()) {
            EXPECT_EQ(full->puppet()->className(), each.figure);
            EXPECT_EQ(full->puppet()->position(), each.figureAt);
            EXPECT_EQ(full->puppet()->scaleXSign(), each.layout == TutorialLayer::LAYOUT_SMART_SIT_BIG_RIGHT ? -1 : 1);
        }
    }
}

TEST_F(PhoneGridTest, TheAreaOverlayOfAOneColumnGridIsOneCellWide) {
    openFirstGrid({{SmartGridBooster::TYPE_SQUARE, 1}});
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    const Board& board = *screen->board();
    ASSERT_EQ(board.nbColumns(), 1);
    game().tap(screen->boostersView()->boostersButton()->globalBounds().center());
    game().advance(500);
    game().tap(screen->boostersView()->squareBooster()->useButton()->globalBounds().center());
    game().advance(500);
    ASSERT_TRUE(board.actionBoosterSelector() && board.actionBoosterSelector()->parent());
    EXPECT_EQ(board.actionSelectionBlocWidth(), 1);
    EXPECT_EQ(board.actionSelectionBlocHeight(), 2);
    const auto& arrows = board.selectorArrows();
    EXPECT_FALSE(arrows[BoosterSelectorHelper::LEFT]->visible());
    EXPECT_FALSE(arrows[BoosterSelectorHelper::RIGHT]->visible());
    EXPECT_TRUE(arrows[BoosterSelectorHelper::DOWN]->visible());
    // The frame stands around the two cells, its thickness and margin beyond them.
    const Rect frame = board.actionBoosterSelector()->childAt(0).as<Sprite>()->childAt(0)->boundsIn(board);
    EXPECT_NEAR(frame.width, board.blocWidth() + 2 * 8, 1);
    EXPECT_NEAR(frame.height, 2 * board.blocHeight() + 2 * 8, 1);
}

TEST_F(PhoneGridTest, APassableStepGoesOnAtATapAnywhere) {
    openFirstGrid();
    TutorialController& engine = TutorialController::instance();
    if (engine.active()) {
        engine.close(true);
    }
    ASSERT_TRUE(engine.startScript(
        make<TutorialScript>("phone_pass", TutorialScript::Steps{make<TutorialStep>("first", "One."),
                                                                 make<TutorialStep>("second", "Two.")}),
        TutorialLayer::LAYOUT_SMART_EMPTY));
    const Ref<TutorialLayer> layer = engine.tutoLayer().as<TutorialLayer>();
    game().advance(1000 + 250 + 1000 + 100);
    // No next button on the phone: the label shows, under the grid, and any tap passes the step.
    EXPECT_FALSE(layer->dialog()->next());
    ASSERT_TRUE(layer->skipLabel()->visible());
    const Rect grid = shown<SmartGridScreen>()->gridBg()->globalBounds();
    EXPECT_DOUBLE_EQ(layer->skipLabel()->y(), grid.bottom() + 10);
    game().tap({600, 40});
    EXPECT_EQ(engine.currentStep()->label(), "second");
}

TEST_F(PhoneGridTest, TheBoardsPictureFitsFourHundredPixels) {
    openFirstGrid();
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    const double alpha = screen->board()->alpha();
    const Ref<Bitmap> picture = screen->takeGridSnapShot()->bitmap();
    ASSERT_TRUE(picture);
    EXPECT_LE(std::max(picture->width(), picture->height()), 400);
    EXPECT_GE(std::max(picture->width(), picture->height()), 390);
    EXPECT_EQ(screen->board()->alpha(), alpha);
}

TEST_F(PhoneGridTest, TrapsBreatheWhileTheyAreShown) {
    openFirstGrid();
    EXPECT_TRUE(GridAssetProvider::instance().onTrapShown);
    const Ref<Sprite> trap = GpuStage::instance().sceneRoot()->addChild(make<Sprite>());
    make<TrapBounceFx>(trap);
    game().advance(500);
    EXPECT_NEAR(trap->scaleX(), 0.94, 1e-6);
    EXPECT_NEAR(trap->scaleY(), 1.03, 1e-6);
    game().advance(600);
    EXPECT_LT(trap->scaleX(), 1);
    // Off the display, it ends its bounce and stops.
    trap->removeFromParent();
    game().advance(1000);
    EXPECT_DOUBLE_EQ(trap->scaleX(), 1);
    game().advance(300);
    EXPECT_DOUBLE_EQ(trap->scaleX(), 1);
    EXPECT_FALSE(isTweening(trap));
}

TEST_F(PhoneGridTest, GuidesAreDrawnFromTheSolution) {
    openFirstGrid();
    const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
    // The first grid, one column of 1 1: each run framed and tied to its clue by a curved arrow.
    std::vector<Ref<TutorialGuideAutoProceduralLayer>> shownGuides;
    for (const Ref<DisplayObject>& child : screen->board()->children()) {
        if (const auto guide = child.as<TutorialGuideAutoProceduralLayer>()) {
            shownGuides.push_back(guide);
        }
    }
    ASSERT_EQ(shownGuides.size(), 1U);
    EXPECT_EQ(shownGuides.front()->arrowCount(), 2);
    EXPECT_EQ(shownGuides.front()->solvedLines(), 0);
    EXPECT_TRUE(shownGuides.front()->visible());

    struct Case {
        AutoGuide lines;
        int arrows;
        int solved;
    };
    const Cells filled{{0, 0}, {0, 2}};
    for (const Case& each : {
             Case{{.columns = {0}}, 2, 0},
             Case{{.columns = {0}, .showArrows = false}, 0, 0},
             Case{{.columns = {0}, .showRects = false}, 2, 0},
             // Solved by its start cells, the column gets its check and crosses, whatever the flags say.
             Case{{.columns = {0}, .start = filled, .showRects = false, .showArrows = false}, 0, 1},
             Case{{.rows = {1}}, 0, 1},
             // The lesson hides the row clues, so the run of row 0 has no clue to be tied to.
             Case{{.rows = {0}}, 0, 0},
             Case{{}, 0, 0},
         }) {
        const auto layer = make<TutorialGuideAutoProceduralLayer>(each.lines);
        EXPECT_EQ(layer->arrowCount(), each.arrows);
        EXPECT_EQ(layer->solvedLines(), each.solved);
        EXPECT_EQ(layer->image() != nullptr, true);
    }

    EXPECT_DOUBLE_EQ(make<ProceduralArrow>(100)->arch(), 25);
    EXPECT_DOUBLE_EQ(make<ProceduralArrow>(100, true, true, 1.5, 80)->arch(), 50);
    EXPECT_EQ(TutorialGuide::definitionsOf("1131_3648")->size(), 2U);
    EXPECT_FALSE(TutorialGuide::definitionsOf("1131_3648")->front().isMistake());
}

}
}
