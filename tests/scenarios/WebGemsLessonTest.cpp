#include "domain/gamedata/BoSaga.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/SessionModel.h"
#include "features/play/GameController.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicDummyMessageBox.h"

namespace quarrow::inline tests {
namespace {

using WebGemsLessonTest = Scenario;

// In the web edition the gems lesson leaves blockers over the screen; the route that sends a new player straight into
// a grid clears them, and frees the popups that wait.
TEST_F(WebGemsLessonTest, TheRouteToANewPlayersGridClearsTheBlockersOfTheGemsLesson) {
    launchToStartScreen();
    const auto context = Runtime::find<Context>();
    const auto session = context->bean<SessionModel>("sessionModel");
    context->bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
    session->setCurrentMap(
        context->bean<ProgressController>("progressController")->season().firstNonCompleteMap(SeasonState::mainSaga()));
    ASSERT_FALSE(session->isMapAllowed());
    MessageBoxManager& popups = MessageBoxManager::instance();
    const auto blocker = make<ClassicDummyMessageBox>();
    blocker->display();
    game().advance(1000);
    ASSERT_TRUE(blocker->stage());
    popups.sequencer()->setLocked(true);

    Runtime::emplace<LumoasConfig, TamselConfig>();
    ASSERT_FALSE(TamselConfig::instance().isMobile());
    context->bean<GameController>("gameController")->goToCurrentMap();
    EXPECT_FALSE(popups.sequencer()->locked());
    game().advance(1000);
    EXPECT_FALSE(blocker->stage());
    // The grid that starts would load the web edition's packs, which this build does not ship.
    game().takeJournal();
}

}
}
