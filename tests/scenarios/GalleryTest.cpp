#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "features/play/GameController.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Scenario.h"

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GalleryTest : public Scenario {
protected:
    void openGallery(int stepsWon) {
        launchToStartScreen();
        const auto context = Runtime::find<Context>();
        const auto progress = context->bean<ProgressController>("progressController");
        const auto flow = context->bean<GameController>("gameController");
        presetStepsWon(*progress, stepsWon);
        context->bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        flow->goToMap(progress->season().firstNonCompleteMap(SeasonState::mainSaga()));
        flow->goToGallery();
        game().advance(5000);
    }

    static auto treasuresShown() {
        return std::ranges::count(Look::take().buttons, "button_tg_overview", &Look::Element::name);
    }
};

TEST_F(GalleryTest, ShowsTheTreasuresFoundOnEachMapAndEnlargesOne) {
    openGallery(16);
    EXPECT_THAT(Look::take().screens, ElementsAre("GalleryScreen"));
    EXPECT_TRUE(Look::take().shows("5/60"));
    EXPECT_EQ(treasuresShown(), 0);

    tapButton("Icon_nav_arrow_left_large");
    EXPECT_EQ(treasuresShown(), 5);
    tapButton("button_tg_overview");
    EXPECT_THAT(Look::take().popups, ElementsAre("ClassicTreasureGalleryMessageBox"));
    tapText("BACK");

    for (int slot = 0; slot < 12; ++slot) {
        tapButton("Icon_nav_arrow_right_large");
    }
    EXPECT_FALSE(Look::take().shows("5/60"));
    tapText("MAP");
    EXPECT_THAT(Look::take().screens, Contains("MapScreen"));
}

}
}
