#include "domain/persistence/TamselDataStore.h"
#include "platform/device/Lifecycle.h"
#include "support/Scenario.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

using BackgroundSaveTest = Scenario;

// A device may end a game in the background without a word, so what waits for its second is written as it goes there.
TEST_F(BackgroundSaveTest, GoingToTheBackgroundWritesWhatWaitsForItsSecond) {
    launchToStartScreen();
    const Json before = game().stored("current");
    TamselDataStore::instance().incrementAdsDisplayCount();
    game().advance(100);
    ASSERT_EQ(game().stored("current"), before) << "written within a second, not at once";

    Lifecycle::instance().setActive(false);
    EXPECT_NE(game().stored("current"), before);
}

}
}
