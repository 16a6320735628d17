#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Look.h"
#include "drive/Player.h"
#include "features/map/MapMenuScreen.h"
#include "features/play/GameController.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <filesystem>

namespace quarrow::inline tests {
namespace {

constexpr int URGENT_EARLY_PITCH = 0;

/// The legendary quest's lesson, from the pitch that a good main-quest player accepts to the first legendary level.
class LessonLegendaryTest : public Scenario {
protected:
    static TutorialController& engine() { return TutorialController::instance(); }
    static std::string stepLabel() {
        const Ref<TutorialStep> step = engine().currentStep();
        return step ? step->label().value_or("") : "none";
    }
    static bool shown(std::string_view screen) {
        const std::vector<std::string> screens = Look::take().screens;
        return std::ranges::find(screens, screen) != screens.end();
    }

    /// A player of twenty steps on the map, the pitch accepted.
    void acceptThePitch() {
        launchToStartScreen();
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, 20);
        TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga()));
        ASSERT_TRUE(game().advanceUntil([] { return shown("MapMenuScreen"); }));
        game().advance(3000);
        // As the first legendary check leaves it before the first pitch.
        TamselDataStore::instance().setLegendaryTutoCount(0);
        bean<GameController>("gameController")->pitchLegendary(URGENT_EARLY_PITCH);
        // The boosters unlocked on the way are announced first.
        for (int popup = 0; popup < 10 && Look::take().popups != std::vector<std::string>{"ClassicPitchSagaMessageBox"};
             ++popup) {
            game().advance(1500);
            if (const auto close = Look::take().button("closeButton")) {
                game().tap(close->bounds.center());
            }
        }
        game().advance(1500);
        const auto accept = Look::take().button("GO TO LEGENDARY QUEST");
        ASSERT_TRUE(accept);
        game().tap(accept->bounds.center());
        ASSERT_TRUE(game().advanceUntil([] { return engine().active(); }));
        ASSERT_EQ(engine().context(), "legpitchmob_urgtrly");
    }

    /// Where the hand of the running step points: the centre of what takes its touches.
    static Point target() {
        const Ref<TutorialStep> step = engine().currentStep();
        const auto* button = step ? dynamic_cast<const GpuButtonCondition*>(step->condition().get()) : nullptr;
        return button && button->hitObject() ? button->hitObject()->globalBounds().center() : Point{-1, -1};
    }
};

TEST_F(LessonLegendaryTest, ABookTappedBeforeItsHoleOpensLeavesTheLessonWaitingForIt) {
    acceptThePitch();
    ASSERT_EQ(stepLabel(), "a1_map");
    const Point book = target();
    // While the overlay comes in, its shade takes every touch: the book does not open, so the lesson must not go on.
    game().tap(book);
    game().advance(300);
    EXPECT_EQ(stepLabel(), "a1_map");
    game().advance(1500);
    EXPECT_FALSE(shown("MapSelectorScreen"));

    const Ref<TutorialLayer> overlay = engine().tutoLayer().as<TutorialLayer>();
    ASSERT_TRUE(overlay && overlay->maskVisible());
    EXPECT_FALSE(overlay->hitTestShade(book, true));
    EXPECT_TRUE(overlay->hitTestShade({512, 300}, true));
    game().tap(book);
    ASSERT_TRUE(game().advanceUntil([] { return stepLabel() == "b1_selec"; }));
}

TEST_F(LessonLegendaryTest, TheLessonLeadsThroughTheSelectorToTheFirstLegendaryLevel) {
    acceptThePitch();
    for (const std::string_view label : {"a1_map", "b1_selec", "c1_selec"}) {
        ASSERT_TRUE(game().advanceUntil([&] { return stepLabel() == label; }))
            << label << " " << stepLabel() << " " << engine().currentStepIndex() << " " << Look::take().screens.size();
        game().advance(3000);
        game().tap(target());
    }
    ASSERT_TRUE(game().advanceUntil([] { return stepLabel() == "d1_map"; }));
    EXPECT_TRUE(bean<GameModel>("gameModel")->isCurrentSagaHardcore());
    game().advance(1500);
    const Ref<TutorialLayer> overlay = engine().tutoLayer().as<TutorialLayer>();
    ASSERT_TRUE(overlay && overlay->maskVisible());
    const Ref<DisplayObject> pin = engine().currentPin();
    ASSERT_TRUE(pin);
    EXPECT_FALSE(overlay->hitTestShade(pin->globalBounds().center(), true));
    game().tap(pin->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil([] { return !engine().active(); }));
    if (const char* folder = std::getenv("LESSON_SHOTS")) {
        game().screenshot(std::filesystem::path(folder) / "legpitchmob_end.png");
    }
}

// A link to a reached step, followed while the lesson waited for the book, brought the lesson onto the step's grid,
// where the grid's arrival closed it with a warning.
TEST_F(LessonLegendaryTest, ALinkToAStepLeavesTheLessonBehind) {
    acceptThePitch();
    const auto progress = bean<ProgressController>("progressController");
    const Ref<BoMap> map = progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga());
    const int stepId = MapState::stepAt(*map, 2)->id();
    game().invoke("x?step_id=" + std::to_string(stepId));
    ASSERT_TRUE(game().advanceUntil([this] {
        if (const auto close = Look::take().button("closeButton")) {
            game().tap(close->bounds.center());
        }
        return shown("GridScreen");
    }));
    EXPECT_FALSE(engine().active() && engine().context().value_or("").starts_with("legpitch"));
    game().advance(3000);
    EXPECT_FALSE(engine().active() && engine().context().value_or("").starts_with("legpitch"));
}

// Killed in the episode selector, half-way through the lesson, the player comes back to the start screen and plays on.
TEST_F(LessonLegendaryTest, AGameKilledHalfWayThroughTheLessonPlaysOn) {
    acceptThePitch();
    ASSERT_TRUE(game().advanceUntil([] { return stepLabel() == "a1_map"; }));
    game().advance(1500);
    game().tap(target());
    ASSERT_TRUE(game().advanceUntil([] { return stepLabel() == "b1_selec"; }));
    game().reboot(5);
    game().launch();
    EXPECT_EQ(Player(game()).play(2), 2);
}

}
}
