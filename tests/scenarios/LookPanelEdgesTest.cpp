#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "drive/Readability.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/Quad.h"
#include "platform/inject/Context.h"
#include "platform/text/TextField.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <algorithm>

// What the closed settings panel leaves to be judged on the map.

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int SIZE = 20;

class LookPanelEdgesTest : public Scenario {
protected:
    /// The faults that name one of the planted texts.
    static std::vector<std::string> planted(const std::vector<std::string>& faults, std::string_view text) {
        std::vector<std::string> mine;
        std::ranges::copy_if(faults, std::back_inserter(mine),
                             [text](const std::string& fault) { return fault.find(text) != std::string::npos; });
        return mine;
    }

    Ref<Sprite> _planted;
};

// The grid's texts and those along the map's left edge were taken for texts under the closed settings panel, whose
// pages wait beside the frame, so that no faint or covered text was found there.
TEST_F(LookPanelEdgesTest, TheClosedSettingsPanelLeavesTheTextsBelowItToBeRead) {
    launchToStartScreen();
    const auto context = Runtime::find<Context>();
    const auto progress = context->bean<ProgressController>("progressController");
    presetStepsWon(*progress, 5);
    finishFirstUse();
    const auto gameModel = context->bean<GameModel>("gameModel");
    gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
    context->bean<GameController>("gameController")
        ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
    ASSERT_TRUE(game().advanceUntil([] { return ScreenController::current()->isScreenOfType<MapScreen>(); }));
    game().advance(4000);
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game().advance(1000);
    ASSERT_TRUE(settingsView() && !settingsView()->isExpended());

    // On the map, which is drawn before the panel, along the left edge, where the panel's pages wait.
    _planted = ScreenController::current()->getScreenOfType<MapScreen>()->addChild(make<Sprite>());
    _planted->addChild(make<Quad>(70, 50, 0xFFFFFF))->setPosition(0, 400);
    const auto field = _planted->addChild(make<TextField>(TextFormat{.size = SIZE, .color = 0xFFFFFF}, "Blass"));
    field->setPosition(4, 405);
    field->setSize(64, 40);
    EXPECT_THAT(planted(faintTexts(Look::take()), "\"Blass\""), ElementsAre(HasSubstr("is faint")));
    _planted->removeFromParent();
}

}
}
