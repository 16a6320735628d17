#include "domain/progress/BonusProgressCache.h"
#include "platform/display/GpuStage.h"
#include "support/PhoneScenario.h"

#include "ui/popups/TamselViewsStateHelper.h"
#include <utility>

// A flat popup of the phone floats over the blurred background, which covers the whole stage in every window.

namespace quarrow::inline tests {
namespace {

class PhonePopupBackdropTest : public PhoneWindowScenario {
protected:
    /// The first page's completion popup, open over the selector.
    void openTheEpisodesCompletion() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
        for (int level = 0; level < LEVELS_A_PAGE; ++level) {
            progress()->smartProgressCache()->addStars(3, 0, level);
        }
        progress()->save();
        bean<SmartGameController>("gameController")->goToPhoneSelector();
        ASSERT_TRUE(game().advanceUntil([] { return !Look::take().popups.empty(); }));
        game().advance(SETTLE_MS);
        ASSERT_THAT(Look::take().popups, testing::ElementsAre("ClassicMapCompletedMessageBox"));
    }

    static void expectTheBackdropCoversTheStage() {
        const Ref<DisplayObject> backdrop = TamselViewsStateHelper::mbScreenShot();
        ASSERT_TRUE(backdrop && backdrop->stage());
        const GpuStage& stage = GpuStage::instance();
        EXPECT_EQ(backdrop->globalBounds(), (Rect{0, 0, stage.stageWidth(), stage.stageHeight()}));
    }
};

TEST_P(PhonePopupBackdropTest, TheBackdropOfTheEpisodesCompletionCoversTheStage) {
    openTheEpisodesCompletion();
    ASSERT_FALSE(HasFatalFailure());
    expectTheBackdropCoversTheStage();
}

// A popup open while the window changed size kept the backdrop of the old size, over the top-left of the stage.
TEST_P(PhonePopupBackdropTest, TheBackdropFollowsTheWindowWhileThePopupIsOpen) {
    openTheEpisodesCompletion();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [width, height] : {std::pair{1280, 2272}, std::pair{640, 1136}, std::pair{960, 1704}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game().resize(width, height);
        game().advance(SETTLE_MS);
        expectTheBackdropCoversTheStage();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PhonePopupBackdropTest,
                         testing::Values(PhoneWindowSize{640, 960}, PhoneWindowSize{960, 1704},
                                         PhoneWindowSize{1280, 2272}),
                         &PhoneWindowScenario::nameOf);

}
}
