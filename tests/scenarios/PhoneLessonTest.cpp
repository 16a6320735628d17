#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/GridLook.h"
#include "features/board/Bloc.h"
#include "features/board/Board.h"
#include "features/offers/ClassicPpIntroMessageBox.h"
#include "features/phone/SmartBoostersView.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartMenuBar.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/play/GameController.h"
#include "features/settings/MobileSettingsView.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/rows/ClassicRow.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "features/tutorial/lessons/TutorialGuide.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "support/PhoneScenario.h"
#include "support/Screenshot.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

#include <algorithm>
#include <cstdlib>

// The lessons of the phone layout: out of lives on the episode selector, and the boosters on the grid.

namespace quarrow {
namespace {

constexpr double LIFE_WAIT_MS = 60'000;
constexpr int MOST_LIFE_WAITS = 120;
/// The first level whose wrong squares cost health, on the phone's first page.
constexpr int FIRST_LEVEL_WITH_HEALTH = 6;
constexpr int HEALTH_KIT = 15;
constexpr int AREA_SOLVER = 78;
/// A grid's lesson starts this long after its screen, behind the clouds of its entrance.
constexpr double CLOUDS_MS = 805;
constexpr double LESSON_AFTER_CLOUDS_MS = 1000;
/// The gems lesson is due from this level on, once the first use is over.
constexpr int GEMS_LESSON_LEVEL = 5;
constexpr int FIRST_USE_LEVELS = 21;

/// Plainly red, as a clue coloured red is.
int redPixels(Rect box) {
    return Screenshot().count(
        box, [](Rgb pixel) { return (pixel >> 16) > 0xC0 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60; });
}

/// The lesson's hand on the screen.
Rect handBox() {
    const IHintCursor* hand = TutorialController::instance().tutoLayer()->handCursor();
    return hand ? hand->box() : Rect{};
}

template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

class PhoneLessonTest : public PhoneScenario, public testing::WithParamInterface<int> {
protected:
    PhoneLessonTest() : PhoneScenario(GetParam()) {}

    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("LESSON_SHOTS")) {
            game().screenshot(std::string(folder) + "/phone-" + std::to_string(GetParam()) + "-" + name + ".png");
        }
    }

    /// The second grid of the second level, once its lesson is over: columns 0 and 2 full, column 1 empty, so that
    /// every row reads "1 1" and has its one gap in the middle.
    Ref<Board> openGridWithAnEmptyColumn() {
        launchToSelector(1);
        tapText("2");
        game().advance(LESSON_AFTER_CLOUDS_MS);
        solveGrid(game());
        [&] {
            ASSERT_TRUE(game().advanceUntil([] {
                const auto grid = GridLook::take();
                return grid && grid->playable && grid->unsolved().size() == 6;
            }));
        }();
        game().advance(LESSON_AFTER_CLOUDS_MS);
        return shown<SmartGridScreen>()->board();
    }

    /// The first level's grid, as it arrives behind its clouds.
    Ref<SmartGridScreen> openFirstGrid() {
        launchToSelector(0);
        const Look look = Look::take();
        const auto levelOne = std::ranges::find(look.texts, "1", &Look::Element::text);
        EXPECT_NE(levelOne, look.texts.end());
        game().tap(levelOne->bounds.center());
        EXPECT_TRUE(game().advanceUntil([] { return bool(shown<SmartGridScreen>()); }));
        Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
        EXPECT_TRUE(screen && screen->displayCloudsIntro());
        return screen;
    }

    static SmartBoostersView& bar() { return *shown<SmartGridScreen>()->boostersView(); }

    /// The first bonus level, with a booster given as the level that unlocks it gives it.
    void openGridWithBoosterLesson(int booster) {
        launchToSelector(LEVELS_A_PAGE);
        model()->boostersInventory()->addBooster(booster, 2);
        model()->rewardedBoostersInventory()->addBooster(booster);
        tapText(std::to_string(LEVELS_A_PAGE + 1));
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartGridScreen>()); }));
        game().advance(SETTLE_MS);
        const TutorialController& engine = TutorialController::instance();
        ASSERT_TRUE(engine.active());
        ASSERT_EQ(engine.context(), "booster_" + std::to_string(booster) + "_smart");
    }

    /// Shows the gems intro on the selector: at the twenty-first level once the out-of-lives lesson has been shown, or
    /// at the end of the first use.
    void openTheGemsIntroduction(bool livesTaught) {
        launchToSelector(livesTaught ? GEMS_LESSON_LEVEL : FIRST_USE_LEVELS - 1);
        if (livesTaught) {
            TamselDataStore::instance().setTutoHeavy(true);
        } else {
            const int last = FIRST_USE_LEVELS - 1;
            progress()->smartProgressCache()->addStars(3, last / LEVELS_A_PAGE, last % LEVELS_A_PAGE);
            progress()->save();
        }
        bean<SmartGameController>("gameController")->goToPhoneSelector();
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPpIntroMessageBox>));
        game().advance(SETTLE_MS);
    }

    /// Shows the gems intro on the selector and takes its button, up to the lesson that points at the gems bar.
    /// Before the end of the first use at the twenty-first level, it comes once the out-of-lives lesson has been shown.
    void openTheGemsLesson(bool livesTaught = true) {
        openTheGemsIntroduction(livesTaught);
        ASSERT_FALSE(HasFatalFailure());
        shoot("gems-intro");
        // The back key passes over it, as it has no close button.
        game().key({Key::Back});
        game().advance(SETTLE_MS);
        ASSERT_TRUE(isShowing<ClassicPpIntroMessageBox>());
        tapButton("GET MORE GEMS");
        ASSERT_TRUE(game().advanceUntil([] { return TutorialController::instance().context() == "freepp"; }));
        game().advance(SETTLE_MS);
    }

    static Ref<ClassicMorePpMessageBox> bank() {
        return MessageBoxManager::instance().getMessageBoxOfType<ClassicMorePpMessageBox>();
    }
    /// The bank is on show and the lesson waits on its free gift.
    static bool theGiftIsShown() {
        const TutorialController& engine = TutorialController::instance();
        return bank() && engine.context() == "freepprow_smart" && engine.currentStep();
    }
    void closeTheGiftsPopup() {
        game().advance(SETTLE_MS);
        const auto close = Look::take().button("closeButton");
        ASSERT_TRUE(close);
        game().tap(close->bounds.center());
        ASSERT_TRUE(game().advanceUntil([] { return MessageBoxManager::instance().messageBoxCount() == 0; }));
        game().advance(SETTLE_MS);
    }
    static Point giftButton() {
        return Driver::referenceToWindow().inverted().apply(bank()->tutoRow->_btn->globalBounds()).center();
    }

    void openTheBoosterBar() {
        game().tap(bar().boostersButton()->globalBounds().center());
        game().advance(SETTLE_MS);
        ASSERT_TRUE(bar().isBoosterLayerVisible());
        ASSERT_EQ(TutorialController::instance().currentStepIndex(), 1);
    }

    /// Plays the level with one life left and springs traps until the grid is lost.
    void loseTheLastLife(int level) {
        HpModel& lives = *bean<HpModel>("hpModel");
        while (lives.hp() > 1) {
            lives.startGame();
        }
        tapText(std::to_string(level));
        ASSERT_TRUE(game().advanceUntil([] {
            const auto grid = GridLook::take();
            return grid && grid->playable;
        }));
        bean<SessionModel>("sessionModel")->setDps(1);
        for (const std::size_t trap : GridLook::take()->traps()) {
            if (const auto grid = GridLook::take(); grid && grid->playable) {
                game().tap(grid->centers.at(trap));
                game().advance(100);
            }
        }
        ASSERT_TRUE(game().advanceUntil([] { return !GridLook::take() || !GridLook::take()->playable; }));
        ASSERT_EQ(lives.hp(), 0);
    }
};

// The lives bar opened nothing and named the tablet's menu, so a first-use player without lives stayed locked out of
// every level.
TEST_P(PhoneLessonTest, AFirstUsePlayerOutOfLivesIsTaughtAndGoesOn) {
    launchToSelector(FIRST_LEVEL_WITH_HEALTH - 1);
    loseTheLastLife(FIRST_LEVEL_WITH_HEALTH);
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }, 20'000));
    game().advance(SETTLE_MS);

    TutorialController& engine = TutorialController::instance();
    ASSERT_TRUE(engine.active());
    EXPECT_EQ(engine.context(), "ool");
    EXPECT_EQ(engine.currentStep()->label(), "lives");
    EXPECT_EQ(engine.tutoLayer()->layoutId(), TutorialLayer::LAYOUT_SMART_SIT_BIG_RIGHT);
    EXPECT_TRUE(selector().hpCounter->visible());
    EXPECT_EQ(selector().hpCounter->value(), 0);
    EXPECT_FALSE(selector().hpCounter->infoText().empty());
    shoot("ool-lives");
    // The hand points at the heart and leaves the timer that the lesson speaks of in view.
    EXPECT_TRUE(handBox().intersects(selector().hpCounter->icon()->globalBounds()));
    const Look look = Look::take();
    const auto timer = std::ranges::find(look.texts, selector().hpCounter->infoText(), &Look::Element::text);
    ASSERT_NE(timer, look.texts.end());
    EXPECT_FALSE(handBox().intersects(timer->bounds));

    game().tap(selector().hpCounter->icon()->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMoreHpMessageBox>));
    game().advance(SETTLE_MS);
    shoot("ool-popup");
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    EXPECT_FALSE(engine.active());
    EXPECT_FALSE(TutorialState::fuePendingOutOfHP());
    EXPECT_TRUE(TutorialState::isOOHPTutoDone());

    // Lives come back with time, and the next level can be played.
    HpModel& lives = *bean<HpModel>("hpModel");
    for (int wait = 0; wait < MOST_LIFE_WAITS && lives.hp() == 0; ++wait) {
        game().advance(LIFE_WAIT_MS);
    }
    ASSERT_GT(lives.hp(), 0);
    EXPECT_EQ(selector().hpCounter->value(), lives.hp());
    tapText(std::to_string(FIRST_LEVEL_WITH_HEALTH));
    EXPECT_TRUE(game().advanceUntil([] { return bool(shown<SmartGridScreen>()); }));
}

// Nothing showed the gems lesson on the phone: its bank's gift and the lessons after it were out of reach.
TEST_P(PhoneLessonTest, TheGemsLessonComesOnTheSelectorAndLeadsToTheBanksGift) {
    openTheGemsLesson();
    TutorialController& engine = TutorialController::instance();
    shoot("gems-bar");
    EXPECT_TRUE(selector().ppCounter->visible());
    // The balance fills the bar beside the bank, as the lives and the stars fill theirs.
    EXPECT_EQ(selector().ppCounter->infoText(), std::to_string(model()->ppCache()->pp()));
    EXPECT_EQ(selector().ppCounter->value(), -1);
    // The hand points at the bar itself: the phone's stage is taller than the tablet's.
    EXPECT_TRUE(handBox().intersects(selector().ppCounter->globalBounds()));
    // It points at the bank's icon and leaves the balance that the lesson speaks of in view.
    const Look look = Look::take();
    const auto balance = std::ranges::find(look.texts, selector().ppCounter->infoText(), &Look::Element::text);
    ASSERT_NE(balance, look.texts.end());
    EXPECT_FALSE(handBox().intersects(balance->bounds));
    const auto* bar = dynamic_cast<const GpuButtonCondition*>(engine.currentStep()->condition().get());
    ASSERT_TRUE(bar && bar->hitObject());
    EXPECT_EQ(bar->hitObject(), selector().ppCounter->icon());
    game().tap(bar->hitObject()->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(&theGiftIsShown));
    game().advance(SETTLE_MS);
    shoot("gems-gift");
    // The hole lies over the gift, which a popup's content takes only once it is in the popup.
    const Ref<TutorialLayer> overlay = engine.tutoLayer().as<TutorialLayer>();
    EXPECT_FALSE(overlay->hitTestShade(giftButton(), true));
    // The hand points at the gift's button, not below it on the first paid row, and a tap where it points takes it.
    ASSERT_TRUE(game().advanceUntil([] { return !Look::take().hands.empty(); }));
    const Look bank = Look::take();
    const Point gift = bank.hands.front().point;
    const auto free = bank.button("FREE");
    ASSERT_TRUE(free);
    EXPECT_TRUE(free->bounds.contains(gift)) << gift.x << ", " << gift.y;
    const int gems = model()->ppCache()->pp();
    game().tap(gift);
    ASSERT_TRUE(game().advanceUntil([&] { return model()->ppCache()->pp() > gems; }));
    EXPECT_TRUE(TutorialState::ppTutoDone());
    closeTheGiftsPopup();
    shoot("gems-after");
    // The player has met the out-of-lives lesson already, which ended the first use: it came a second time.
    EXPECT_FALSE(engine.active());
    EXPECT_FALSE(TutorialState::fuePendingOutOfHP());
}

// From the first use's last level on, the gems lesson may come to a player who has never run out of lives.
TEST_P(PhoneLessonTest, TheLivesLessonFollowsTheGemsLessonOnlyWhereItHasNotBeenTaught) {
    openTheGemsLesson(false);
    TutorialController& engine = TutorialController::instance();
    const auto* bar = dynamic_cast<const GpuButtonCondition*>(engine.currentStep()->condition().get());
    ASSERT_TRUE(bar && bar->hitObject());
    game().tap(bar->hitObject()->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(&theGiftIsShown));
    game().advance(SETTLE_MS);
    const int gems = model()->ppCache()->pp();
    game().tap(giftButton());
    ASSERT_TRUE(game().advanceUntil([&] { return model()->ppCache()->pp() > gems; }));
    closeTheGiftsPopup();
    EXPECT_EQ(engine.context(), "smart_ool");
    ASSERT_TRUE(engine.currentStep());
    EXPECT_EQ(engine.currentStep()->label(), "lives");
}

// The gems introduction at the first use's last level marked the out-of-lives lesson as shown before it had run, so
// that a launch there showed the lives bar, which only that lesson brings.
TEST_P(PhoneLessonTest, TheGemsIntroductionLeavesTheLivesLessonToCome) {
    openTheGemsIntroduction(false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(TutorialState::isOOHPTutoDone());
    EXPECT_EQ(game().stored("smart.current")["cache"]["max"]["tuto.heavy"], 0);
    game().reboot(5);
    launchToSelector();
    EXPECT_FALSE(selector().hpCounter->visible());
}

// The gift's throbber waited its whole time-out when the gift came while the bank's own throbber was on its way out.
TEST_P(PhoneLessonTest, AGiftTakenAsSoonAsItCanBeIsGivenAtOnce) {
    openTheGemsLesson();
    const auto* bar =
        dynamic_cast<const GpuButtonCondition*>(TutorialController::instance().currentStep()->condition().get());
    ASSERT_TRUE(bar && bar->hitObject());
    game().tap(bar->hitObject()->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(&theGiftIsShown));

    const auto throbbers = [] {
        return MessageBoxManager::instance().getMessageBoxesOfType<ClassicPleaseWaitMessageBox>();
    };
    const int gems = model()->ppCache()->pp();
    bool bankThrobberGoing = false;
    for (int tap = 0; tap < 40 && model()->ppCache()->pp() == gems; ++tap) {
        bankThrobberGoing = std::ranges::any_of(throbbers(), &IMessageBox::hiding);
        game().tap(giftButton());
        game().advance(100);
    }
    ASSERT_GT(model()->ppCache()->pp(), gems);
    ASSERT_TRUE(bankThrobberGoing) << "the bank's throbber had gone before the gift could be taken";
    game().advance(SETTLE_MS);
    EXPECT_TRUE(throbbers().empty());
    EXPECT_TRUE(isShowing<ClassicPurchaseSuccessMessageBox>());
}

// A lesson puts the settings panel beneath its shade. Put there while the window's new scale had not yet reached the
// panel's root, the panel kept a place up to 225 pixels higher: it covered the heart that the lesson of lives points
// at, and play stopped there.
TEST_P(PhoneLessonTest, BeneathALessonTheSettingsPanelKeepsItsPlaceThroughAResize) {
    openTheGemsLesson();
    const auto panel = settingsView().as<MobileSettingsView>();
    ASSERT_NE(panel->parent(), TamselViewsStateHelper::sidePanelRoot());
    const auto closed = Look::take().button("button_settings_panel");
    ASSERT_TRUE(closed);

    game().resize(1165, 896);
    game().advance(600);
    game().resize(640, GetParam());
    // Anything that places the panel again before the window settles, as a screen's refresh does.
    panel->setCollapsed(true);
    game().advance(SETTLE_MS);

    const auto after = Look::take().button("button_settings_panel");
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->bounds.x, closed->bounds.x, 1);
    EXPECT_NEAR(after->bounds.y, closed->bounds.y, 1);
}

// The phone's grids taught no booster, and a grid's lesson came in while the clouds still covered the grid.
TEST_P(PhoneLessonTest, TheFirstRewardedBoosterIsTaughtThroughTheBoosterBar) {
    openGridWithBoosterLesson(HEALTH_KIT);
    TutorialController& engine = TutorialController::instance();
    EXPECT_EQ(engine.tutoLayer()->layoutId(), TutorialLayer::LAYOUT_SMART_SIT_BIG);
    const SessionModel& session = *bean<SessionModel>("sessionModel");
    EXPECT_EQ(session.dps(), static_cast<int>(0.1 * session.current()->maxDps()));
    // The hand on the bar's button, at the right edge of the phone's stage, is turned to stand inside it.
    EXPECT_LE(handBox().right(), SettingsContext::BASE_SMART_WIDTH);
    shoot("booster-bar");

    openTheBoosterBar();
    shoot("booster-slot");
    game().tap(bar().hkBooster()->hitZone()->globalBounds().center());
    game().advance(SETTLE_MS);
    EXPECT_FALSE(engine.active());
    EXPECT_GT(session.dps(), static_cast<int>(0.1 * session.current()->maxDps()));
}

// A booster that aims is spent once its aim is validated: the lesson waited for that, and its shade kept the player
// from aiming.
TEST_P(PhoneLessonTest, TheLessonOfABoosterThatAimsEndsWhenTheAimBegins) {
    openGridWithBoosterLesson(AREA_SOLVER);
    openTheBoosterBar();
    game().tap(bar().squareBooster()->hitZone()->globalBounds().center());
    game().advance(SETTLE_MS);
    TutorialController& engine = TutorialController::instance();
    EXPECT_FALSE(engine.active());
    ASSERT_TRUE(bar().validateButton()->parent());
    shoot("booster-aim");
    // A bare white label on the pale bar is outlined, to be read: a tenth of its box is dark, and without the outline
    // less than a twentieth.
    const Rect label = bar().validateButton()->globalBounds();
    EXPECT_GT(Screenshot().darkPixels(label), label.width * label.height / 10);
    const int before = model()->boostersInventory()->getBoostersCount(AREA_SOLVER);
    game().tap(bar().validateButton()->globalBounds().center());
    game().advance(SETTLE_MS);
    EXPECT_EQ(model()->boostersInventory()->getBoostersCount(AREA_SOLVER), before - 1);
}

TEST_P(PhoneLessonTest, AGridLessonWaitsForTheCloudsToClear) {
    openFirstGrid();
    TutorialController& engine = TutorialController::instance();
    game().advance(CLOUDS_MS - 100);
    EXPECT_FALSE(engine.active());
    EXPECT_TRUE(game().advanceUntil([&engine] { return engine.active(); }, 300));
    game().advance(SETTLE_MS);
    shoot("first-grid");
}

// The wipe uncovers the grid in 0.2 to 0.8 s, and the grid took touches from then on: a tap before the lesson dug.
TEST_P(PhoneLessonTest, AGridTakesNoTouchBeforeItsLesson) {
    const Ref<SmartGridScreen> screen = openFirstGrid();
    // Uncovered and started, with the lesson still to come.
    game().advance(CLOUDS_MS - 100);
    ASSERT_TRUE(screen->touchable());
    ASSERT_TRUE(bean<GameController>("gameController")->isPlaying());
    TutorialController& engine = TutorialController::instance();
    ASSERT_FALSE(engine.active());
    const GridLook before = *GridLook::take();
    EXPECT_FALSE(before.playable);
    game().tap(before.centers.at(before.unsolved().front()));
    EXPECT_EQ(GridLook::take()->cells, before.cells);
    EXPECT_TRUE(game().advanceUntil([&engine] { return engine.active(); }, CLOUDS_MS));
    // It takes touches once the lesson's dialog has come in.
    EXPECT_FALSE(GridLook::take()->playable);
    EXPECT_TRUE(game().advanceUntil([] { return GridLook::take()->playable; }, LESSON_AFTER_CLOUDS_MS));
}

// The phone attached no completed-line layer: a wrong square in a line without clues showed neither the band over such
// lines nor their red clues.
TEST_P(PhoneLessonTest, AWrongSquareInALineWithoutCluesShowsItsBandAndRedClues) {
    const Ref<Board> board = openGridWithAnEmptyColumn();
    Ref<TutorialGuideCompletedLineMistakeLayer> layer;
    for (const Ref<DisplayObject>& child : board->children()) {
        if (const auto found = child.as<TutorialGuideCompletedLineMistakeLayer>()) {
            layer = found;
        }
    }
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->visible());

    const Rect clue = board->vClueRect(1, 0);
    const Point corner = board->localToGlobal(clue.topLeft());
    const Rect onScreen{corner.x, corner.y, clue.width, clue.height};
    EXPECT_EQ(redPixels(onScreen), 0);
    game().tap(GridLook::take()->centers.at(1));
    game().advance(SETTLE_MS);
    const TutorialController& engine = TutorialController::instance();
    ASSERT_TRUE(engine.currentStep());
    EXPECT_EQ(engine.currentStep()->message(), _(LessonTexts::ZERO_STAYS_EMPTY));
    EXPECT_TRUE(layer->visible());
    EXPECT_GT(layer->alpha(), 0.9);
    EXPECT_GT(layer->numChildren(), 0);
    shoot("zero-line");
    EXPECT_GT(redPixels(onScreen), 20);
}

/// The crosses of the wrong-square lessons, by name.
int crossesIn(const Sprite& holder) {
    return int(std::ranges::count_if(holder.children(),
                                     [](const Ref<DisplayObject>& child) { return child->name() == "mistake"; }));
}

// A wrong square in a line that its hints fill exactly crosses out the gap of every such line: between its two clues,
// and on the gap's cell, the one dug included.
TEST_P(PhoneLessonTest, AWrongSquareInAGapCrossesOutTheGapOfEveryRowThatItsHintsFill) {
    const Ref<Board> board = openGridWithAnEmptyColumn();
    ASSERT_EQ(crossesIn(*board), 0);
    game().tap(GridLook::take()->centers.at(1));
    game().advance(SETTLE_MS);
    std::vector<Point> between;
    for (const Ref<DisplayObject>& child : board->children()) {
        if (child->name() == "mistake") {
            between.emplace_back(child->x(), child->y());
        }
    }
    std::vector<Point> gaps;
    for (int row = 0; row < board->nbRows(); ++row) {
        const Rect first = board->hClueRect(row, 0);
        const Rect second = board->hClueRect(row, 1);
        gaps.push_back({(first.center().x + second.center().x) / 2, (first.center().y + second.center().y) / 2});
        EXPECT_EQ(crossesIn(*board->getBloc(1, row)), 1) << "row " << row;
        EXPECT_EQ(crossesIn(*board->getBloc(0, row)) + crossesIn(*board->getBloc(2, row)), 0) << "row " << row;
    }
    EXPECT_THAT(between, testing::UnorderedElementsAreArray(gaps));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, PhoneLessonTest, testing::Values(960, 1136));

}
}
