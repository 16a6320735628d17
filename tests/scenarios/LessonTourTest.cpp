#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/GridLook.h"
#include "features/board/Board.h"
#include "features/board/GridScreen.h"
#include "features/board/heart/BaseHeartAnimator.h"
#include "features/map/MapMenuScreen.h"
#include "features/play/GameController.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "features/tutorial/lessons/TutorialData.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"
#include "ui/screens/ScreenController.h"

#include <filesystem>

namespace quarrow::inline tests {
namespace {

constexpr int TUTORIAL_MAP_ID = 30;
constexpr Point ANYWHERE{560, 700};

/// The steps of the tutorial map, each played from a fresh start so that Velanne has every lesson to say. With
/// LESSON_SHOTS naming a folder, each grid's lesson is also written there as a picture.
class LessonTourTest : public Scenario, public testing::WithParamInterface<int> {
protected:
    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }
    static bool playing() { return bean<GameController>("gameController")->isPlaying(); }
    static TutorialController& engine() { return TutorialController::instance(); }

    void startStep(int index) {
        game().launch();
        game().advance(4000);
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        const Ref<BoMap> map = StaticData::instance().maps().getMapById(TUTORIAL_MAP_ID);
        ASSERT_TRUE(map);
        presetStepsWon(*bean<ProgressController>("progressController"), index);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        session()->setCurrentMap(map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
        bean<GameController>("gameController")->goToStep(index);
        ASSERT_TRUE(game().advanceUntil(playing));
    }

    /// The lesson of the grid in play, once it has come in.
    std::string lesson() {
        game().advance(3000);
        const Ref<TutorialLayer> layer = engine().tutoLayer().as<TutorialLayer>();
        if (const char* folder = std::getenv("LESSON_SHOTS")) {
            game().screenshot(std::filesystem::path(folder) / (engine().gridFullId() + ".png"));
        }
        return layer && layer->dialog() ? layer->dialog()->message() : std::string();
    }

    /// The pixels of the guides' orange in the clue boxes of the lines whose clues the board shows, or of those whose
    /// clues it hides.
    static int guideOrangeOverClues(bool shownClues) {
        const Ref<Board> board = engine().board();
        const Screenshot shot;
        const Matrix toWindow = board->globalMatrix().then(GpuStage::instance().toWindow());
        int orange = 0;
        for (const Orientation orientation : {HORIZONTAL, VERTICAL}) {
            const bool rows = orientation == HORIZONTAL;
            for (int line = 0; line < (rows ? board->nbRows() : board->nbColumns()); ++line) {
                if (board->showsClues(orientation, line) == shownClues) {
                    const Rect box = rows ? board->hClueRect(line) : board->vClueRect(line);
                    orange += shot.count(toWindow.apply(box), [](Rgb pixel) {
                        const int red = int(pixel >> 16);
                        const int green = int((pixel >> 8) & 0xFF);
                        return red > 0xD0 && green > 0x70 && green < 0xB8 && (pixel & 0xFF) < 0x60;
                    });
                }
            }
        }
        return orange;
    }

    void finishGrid() {
        const bool last = session()->isLastGrid();
        solveGrid(game());
        for (int second = 0; second < 20 && !HasFatalFailure(); ++second) {
            game().advance(1000);
            if (last || playing()) {
                break;
            }
            if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap(ANYWHERE);
            }
        }
    }
};

TEST_P(LessonTourTest, EveryGridOfTheStepTellsItsLesson) {
    startStep(GetParam());
    const TutorialData& data = TutorialData::install();
    const int grids = static_cast<int>(session()->current()->gridsCount());
    for (int grid = 0; grid < grids && !HasFatalFailure(); ++grid) {
        ASSERT_TRUE(game().advanceUntil(playing)) << "grid " << grid;
        const std::string id = engine().gridFullId();
        const std::string shown = lesson();
        // The first lessons hide the clues of one side: their guides ring none of those.
        EXPECT_EQ(guideOrangeOverClues(false), 0) << id;
        if (id == "1101_3561") {
            EXPECT_GT(guideOrangeOverClues(true), 0) << "the ring of the row that the first guide shows";
        }
        const std::string* wording = data.wording(TutorialData::WORDINGS_V10, id);
        if (!engine().showTips()) {
            // A player who has solved the grids before quickly and cleanly is left to play on alone.
            EXPECT_EQ(shown, "") << id;
        } else if (engine().currentGridHasTuto()) {
            EXPECT_FALSE(shown.empty()) << id;
        } else if (wording && !wording->empty() && *wording != TutorialData::install().swipeWording()) {
            EXPECT_EQ(shown, _(*wording)) << id;
        }
        finishGrid();
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, LessonTourTest, testing::Range(0, 10));

/// Wrong squares on the tutorial map, past its first step.
class LessonMistakeTest : public LessonTourTest {};

// A wrong square in a line whose hint is 0 is explained, and the player plays on under the explanation.
TEST_F(LessonMistakeTest, AnExplainedMistakeLeavesTheGridPlayable) {
    startStep(1);
    finishGrid();
    ASSERT_TRUE(game().advanceUntil(playing));
    ASSERT_EQ(engine().gridFullId(), "1102_3568");
    game().advance(3000);
    const auto look = GridLook::take();
    ASSERT_TRUE(look);
    // Column 1 holds nothing.
    game().tap(look->centers.at(1));
    game().advance(1500);
    const Ref<TutorialLayer> layer = engine().tutoLayer().as<TutorialLayer>();
    ASSERT_TRUE(layer && layer->dialog());
    EXPECT_EQ(layer->dialog()->message(), _(LessonTexts::ZERO_STAYS_EMPTY));
    EXPECT_TRUE(engine().isCellAllowed(0, 0));
    finishGrid();
    EXPECT_TRUE(game().advanceUntil([] { return TutorialController::instance().gridFullId() == "1102_3569"; }));
}

// Where the traps begin, the lesson shows the heart through the shade and points at it from its right.
TEST_F(LessonMistakeTest, TheFirstGridWithTrapsShowsTheHeartWithAnArrow) {
    startStep(4);
    while (engine().gridFullId() != "1105_3376" && !HasFatalFailure()) {
        finishGrid();
        ASSERT_TRUE(game().advanceUntil(playing));
    }
    lesson();
    const Ref<TutorialLayer> layer = engine().tutoLayer().as<TutorialLayer>();
    const Ref<BaseHeartAnimator> heart = engine().grid()->heartAnimator();
    ASSERT_TRUE(layer && heart && heart->baseGpuContent());
    const Rect around = heart->baseGpuContent()->globalBounds();
    ASSERT_EQ(layer->placedArrows(), 1);
    const Ref<HintCursor> arrow = layer->arrows().front();
    EXPECT_TRUE(arrow->visible());
    const Point tip = arrow->parent()->localToGlobal(arrow->position());
    EXPECT_NEAR(tip.y, around.center().y, around.height / 4);
    EXPECT_GT(tip.x, around.center().x);
    EXPECT_FALSE(layer->hitTestShade(around.center(), true));
}

struct MapLesson {
    std::string script;
    int layout;
};

/// The lessons of the map, each started on a map where its targets are: every step finds what it points at.
class LessonMapTest : public LessonTourTest {};

TEST_F(LessonMapTest, TheMapsLessonsFindWhatTheyPointAt) {
    startStep(0);
    const auto progress = bean<ProgressController>("progressController");
    presetStepsWon(*progress, 20);
    // The gems introduction would lead into its own lesson.
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
    bean<GameController>("gameController")
        ->goToMap(progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga()));
    ASSERT_TRUE(
        game().advanceUntil([] { return bool(ScreenController::current()->getScreenOfType<MapMenuScreen>()); }));
    game().advance(2000);
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game().advance(1000);

    for (const MapLesson& lesson : {MapLesson{"ool", 8}, MapLesson{"freepp", 4}, MapLesson{"legpitchmob", 6}}) {
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        game().advance(1000);
        const Ref<TutorialScript> script = engine().script(lesson.script);
        ASSERT_TRUE(script) << lesson.script;
        ASSERT_TRUE(engine().startScript(script, lesson.layout)) << lesson.script;
        game().advance(2500);
        const Ref<TutorialStep> step = engine().currentStep();
        ASSERT_TRUE(step && step->condition()) << lesson.script;
        EXPECT_FALSE(step->condition()->maskBounds().empty() && step->condition()->visibleBounds().empty())
            << lesson.script << " shows nothing";
        const Ref<TutorialLayer> layer = engine().tutoLayer().as<TutorialLayer>();
        ASSERT_TRUE(layer && layer->dialog()) << lesson.script;
        EXPECT_EQ(layer->dialog()->message(), step->message()) << lesson.script;
        if (const char* folder = std::getenv("LESSON_SHOTS")) {
            game().screenshot(std::filesystem::path(folder) / (lesson.script + ".png"));
        }
        engine().close(true);
        game().advance(500);
    }
}

}
}
