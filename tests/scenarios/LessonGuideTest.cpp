#include "features/tutorial/TutorialController.h"
#include "features/tutorial/lessons/TutorialGuide.h"
#include "platform/core/Clock.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

constexpr Point TAP_TO_PLAY{512, 396};

/// A new player's first grid, with its guide.
class LessonGuideTest : public Scenario {
protected:
    void SetUp() override {
        launchToStartScreen();
        game().tap(TAP_TO_PLAY);
        ASSERT_TRUE(game().advanceUntil([] { return guide() != nullptr; }));
    }

    static Ref<TutorialGuide> guide() { return TutorialController::instance().tutorialGuide().as<TutorialGuide>(); }
};

TEST_F(LessonGuideTest, TheFirstPictureFadesInOverHalfASecond) {
    const Ref<TutorialGuideLayer> picture = guide()->layers().front();
    ASSERT_TRUE(game().advanceUntil([&] { return picture->visible(); }));
    const std::int64_t shownAt = Clock::instance().processMs();
    std::vector<std::pair<double, double>> alphas;
    while (Clock::instance().processMs() - shownAt < 700) {
        alphas.emplace_back(static_cast<double>(Clock::instance().processMs() - shownAt), picture->alpha());
        game().advance(1000.0 / 60);
    }
    for (const auto& [ms, alpha] : alphas) {
        SCOPED_TRACE(ms);
        // Linear, over half a second; a frame of slack either way.
        EXPECT_NEAR(alpha, std::clamp(ms / 500, 0.0, 1.0), 0.04);
    }
}

// The overlay disposes the layers that it holds when it leaves a lesson's layout; the guide still follows the grid.
TEST_F(LessonGuideTest, ADisposedLayerStillFollowsTheGrid) {
    const Ref<TutorialGuideLayer> picture = guide()->layers().front();
    ASSERT_EQ(picture->state(), TutorialGuideLayer::HIDDEN);
    picture->removeFromParent();
    picture->dispose();
    EXPECT_TRUE(game().advanceUntil([&] { return picture->state() == TutorialGuideLayer::SHOWN; }, 3000));
}

}
}
