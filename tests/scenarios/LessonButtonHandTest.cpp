#include "drive/Player.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/tween/Tweens.h"
#include "support/Scenario.h"
#include "ui/popups/buttons/ClassicMbButton.h"

#include <fmt/format.h>

namespace quarrow::inline tests {
namespace {

constexpr double FRAME_MS = 50;

/// The hand's point, in the reference frame; none while no hand shows.
std::optional<Point> handPoint() {
    const Ref<ITutorialLayer>& layer = TutorialController::instance().tutoLayer();
    auto* hand = layer ? dynamic_cast<HintCursor*>(layer->handCursor()) : nullptr;
    if (!hand || !hand->stage() || !hand->visible()) {
        return std::nullopt;
    }
    return toReference(*hand).apply(hand->localToGlobal(Point{0, 0}));
}

/// Whether the point lies at that share of the button's width from its left edge, at its vertical middle.
testing::AssertionResult pointsAt(std::optional<Point> point, const Rect& button, double share) {
    if (!point) {
        return testing::AssertionFailure() << "no hand shows";
    }
    const Point expected{(1 - share) * button.x + share * button.right(), button.center().y};
    if (std::abs(point->x - expected.x) <= 1 && std::abs(point->y - expected.y) <= 1) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format(
               "the hand points at ({}, {}), the button stands at ({}, {}) {} x {}", point->x, point->y, button.x,
               button.y, button.width, button.height);
}

bool wonPopupShows() {
    return MessageBoxManager::instance().hasMessageBoxOfTypeName("ClassicStepWinMessageBox");
}

class LessonButtonHandTest : public Scenario {
protected:
    static TutorialController& engine() { return TutorialController::instance(); }
};

// The won popups of the first two steps lay Continue out once they have added it, and raise it from below: the hand
// that shows it to a new player points at it all the while, three quarters across as on any wide button.
TEST_F(LessonButtonHandTest, TheHandOnTheFirstWonStepsPointsAtContinueAsItRisesAndStays) {
    launchToStartScreen();
    Player player(game());
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(fmt::format("step {}", step));
        ASSERT_EQ(player.playUntil(1, wonPopupShows), 1);
        ASSERT_TRUE(game().advanceUntil(wonPopupShows));
        int looked = 0;
        for (int frame = 0; frame < 240; ++frame) {
            game().advance(FRAME_MS);
            const auto button = Look::take().button("CONTINUE");
            const std::optional<Point> hand = handPoint();
            if (button && hand) {
                ++looked;
                ASSERT_TRUE(pointsAt(hand, button->bounds, 0.75)) << "at " << frame * FRAME_MS << " ms";
            }
        }
        EXPECT_GT(looked, 60) << "the hand shows on Continue once it has come";
        const auto button = Look::take().button("CONTINUE");
        ASSERT_TRUE(button);
        game().tap(button->bounds.center());
        game().advance(2000);
    }
}

// While a lesson's free step runs, a popup's lesson button takes the hand 20 % from its right edge, and keeps it as the
// popup moves the button into place and raises it.
TEST_F(LessonButtonHandTest, APopupButtonAddedDuringAFreeStepTakesTheHandAlongAsItMoves) {
    launchToStartScreen();
    Player(game()).reach(Player::Place::Grid);
    engine().close(true);
    ASSERT_TRUE(engine().startScript(
        make<TutorialScript>("hand_test", TutorialScript::Steps{make<TutorialFreeStep>("free", "Play as you like.")}),
        TutorialLayer::LAYOUT_DEFAULT));
    game().advance(2500);

    const auto holder = settingsContext().nativeStage->addChild(make<Sprite>());
    const auto button = holder->addChild(make<ClassicMbTutoButton>(Mb::S_MEDIUM, Mb::T_GREEN, "Retry"));
    button->setPosition(400, 250);
    tween(holder).from(prop::y, 200).delay(1.6).over(0.6);
    for (int frame = 0; frame < 60; ++frame) {
        game().advance(FRAME_MS);
        if (frame > 30) {
            ASSERT_TRUE(pointsAt(handPoint(), referenceBounds(*button), 0.8)) << "at " << frame * FRAME_MS << " ms";
        }
    }
    EXPECT_TRUE(pointsAt(handPoint(), referenceBounds(*button), 0.8));
    EXPECT_DOUBLE_EQ(holder->y(), 0) << "the button has risen";
    holder->removeFromParent();
}

}
}
