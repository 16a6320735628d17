/*
 * Puts a running game into error situations and checks which system popup is on screen and which
 * still waits in the sequencer.
 */
#include "lumo/context/TamselConfig.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicErrorMessageBox.h"
#include "ui/popups/system/WMemoryMessageBox.h"

namespace quarrow::tests {
namespace {

class SystemPopupsTest : public Scenario {
protected:
    // Launching here gives each test its own started game, with three seconds of game time already
    // passed.
    SystemPopupsTest() {
        game().launch();
        game().advance(3000);
    }
};

TEST_F(SystemPopupsTest, AReportedErrorIsShown) {
    ErrorsManager::instance().handleError(BaseError("broken", {.doLog = false}), {.throws = false});
    game().advance(1500);
    EXPECT_TRUE(MessageBoxManager::instance().getMessageBoxOfType<ClassicErrorMessageBox>()->displayed());
}

TEST_F(SystemPopupsTest, ABurstOfStorageFailuresIsToldOnce) {
    MessageBoxManager& manager = MessageBoxManager::instance();
    TamselConfig::instance().triggerMemoryError();
    TamselConfig::instance().triggerMemoryError();
    manager.sequencer()->setLocked(false);
    game().advance(1500);
    // This failure comes while the popup for the first two should already be up, so it must not
    // queue another behind it.
    TamselConfig::instance().triggerMemoryError();
    EXPECT_TRUE(manager.getMessageBoxOfType<WMemoryMessageBox>()->displayed());
    EXPECT_FALSE(manager.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>());
}

}
}
