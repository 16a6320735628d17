#include "domain/gamedata/StaticData.h"
#include "domain/progress/ProgressController.h"
#include "drive/Player.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EpisodeTest : public Scenario {
protected:
    static Ref<ProgressController> progress() {
        return Runtime::find<Context>()->bean<ProgressController>("progressController");
    }
    static Ref<BoMap> mainMap(std::size_t index) {
        return StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(index);
    }
};

TEST_F(EpisodeTest, APlayerWhoOnlyTouchesFinishesTheFirstEpisodeReachesTheNextAndOpensTheGallery) {
    launchToStartScreen();
    Player player(game());
    const int steps = static_cast<int>(mainMap(0)->positions().steps().size());
    ASSERT_EQ(player.play(steps), steps);
    EXPECT_TRUE(progress()->map().isComplete(mainMap(0)));
    EXPECT_THAT(player.seen(), Contains("MapScreen"));
    EXPECT_THAT(player.seen(), Contains("GridScreen"));

    // Onto the next map, by its card, and from there into the gallery.
    ASSERT_EQ(player.play(1), 1);
    EXPECT_TRUE(progress()->map().isUnlocked(mainMap(1)));
    EXPECT_EQ(progress()->getMapLevel(mainMap(1)->id()), 1);
    EXPECT_THAT(player.seen(), Contains("ClassicMapCompletedMessageBox"));
    ASSERT_TRUE(player.answerPopupsUntil([] {
        const Look look = Look::take();
        return look.screens.front() == "MapScreen" && look.popups.empty() &&
               !ScreenController::current()->hasLockedScreen();
    }));
    EXPECT_THAT(player.seen(), Contains("MapSelectorScreen"));
    game().advance(2000);
    tapButton("button_treasures_gallery");
    EXPECT_THAT(Look::take().screens, ElementsAre("GalleryScreen"));
}

TEST_F(EpisodeTest, PlayStopsWhenNoStepIsLeft) {
    launchToStartScreen();
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID)) {
        progress()->mapCreateProgress(map->id());
        for (int step = 0; step < static_cast<int>(map->positions().steps().size()); ++step) {
            progress()->mapProgressCache()->addScore(10, map->id(), step);
        }
    }
    EXPECT_TRUE(Player::noneLeft());
    EXPECT_EQ(Player(game()).play(5), 0);
}

}
}
