#include "domain/progress/BonusProgressCache.h"
#include "platform/display/GpuStage.h"
#include "support/PhoneScenario.h"
#include "ui/popups/TamselViewsStateHelper.h"

// A flat popup of the phone floats over the blurred background, which covers the whole stage in every window.

namespace quarrow::inline tests {
namespace {

using PhonePopupBackdropTest = PhoneWindowScenario;

TEST_P(PhonePopupBackdropTest, TheBackdropOfTheEpisodesCompletionCoversTheStage) {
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

    const Ref<DisplayObject> backdrop = TamselViewsStateHelper::mbScreenShot();
    ASSERT_TRUE(backdrop && backdrop->stage());
    const GpuStage& stage = GpuStage::instance();
    EXPECT_EQ(backdrop->globalBounds(), (Rect{0, 0, stage.stageWidth(), stage.stageHeight()}));
}

INSTANTIATE_TEST_SUITE_P(Windows, PhonePopupBackdropTest,
                         testing::Values(PhoneWindowSize{640, 960}, PhoneWindowSize{960, 1704},
                                         PhoneWindowSize{1280, 2272}),
                         &PhoneWindowScenario::nameOf);

}
}
