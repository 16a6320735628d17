#include "domain/progress/ProgressController.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/TamselViewsStateHelper.h"

#include <utility>

// A flat popup of the tablet floats over a blurred capture of the screens, which covers the whole stage in every
// window, whatever size the window had when it was taken.

namespace quarrow::inline tests {
namespace {

template <class Popup>
bool isShowing() {
    return bool(MessageBoxManager::instance().getMessageBoxOfType<Popup>());
}

class PopupBackdropTest : public Scenario {
protected:
    PopupBackdropTest() {
        DriverOptions options = Driver::defaults();
        options.game.windowWidth = 1920;
        options.game.windowHeight = 1080;
        useOptions(options);
    }

    void openTheBank() {
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {});
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(2000);
    }

    static void expectTheBackdropCoversTheStage() {
        const Ref<DisplayObject> backdrop = TamselViewsStateHelper::mbScreenShot();
        ASSERT_TRUE(backdrop && backdrop->stage());
        const GpuStage& stage = GpuStage::instance();
        EXPECT_EQ(backdrop->globalBounds(), (Rect{0, 0, stage.stageWidth(), stage.stageHeight()}));
    }
};

// The capture behind a popup open while the window changed size kept the old size, over the top left of the stage,
// and so did the same popup opened again.
TEST_F(PopupBackdropTest, TheBackdropFollowsTheWindowWhileThePopupIsOpenAndAfter) {
    ASSERT_NO_FATAL_FAILURE(launchToStartScreen());
    presetStepsWon(*bean<ProgressController>("progressController"), 20);
    finishFirstUse();
    openTheBank();
    ASSERT_FALSE(HasFatalFailure());
    expectTheBackdropCoversTheStage();
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game().resize(width, height);
        game().advance(2000);
        expectTheBackdropCoversTheStage();
    }
    game().resize(1024, 768);
    game().advance(2000);
    game().key({.key = Key::Back});
    game().advance(2000);
    ASSERT_FALSE(isShowing<ClassicMorePpMessageBox>());
    game().resize(1920, 1080);
    game().advance(2000);
    openTheBank();
    ASSERT_FALSE(HasFatalFailure());
    expectTheBackdropCoversTheStage();
}

}
}
