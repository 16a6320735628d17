/*
 * Opens the treasure gallery of a running game with a preset number of steps won, taps through it
 * and reads the result back from what the stage shows. openGallery() sets up the progress and the
 * navigation, the taps then move simulated time on so that transitions can end, and a new Look is
 * taken for each check. The expected counts follow from the presets: they agree with one treasure
 * for three steps won, 15 steps on a map and 12 maps in a season, hence 60 in a season.
 */
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "features/gallery/GalleryPage.h"
#include "features/gallery/GalleryScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicSeasonSelector.h"
#include "features/progression/SeasonBlock.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/Scenario.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GalleryTest : public Scenario {
protected:
    // The main quest is selected after both presets, so the gallery opens on it even when
    // legendary steps were given. The map visited first is the first one not completed: with 16
    // steps won that is the second map.
    void openGallery(int stepsWon, int legendaryStepsWon = 0) {
        launchToStartScreen();
        const auto context = Runtime::find<Context>();
        const auto progress = context->bean<ProgressController>("progressController");
        const auto flow = context->bean<GameController>("gameController");
        presetStepsWon(*progress, stepsWon);
        if (legendaryStepsWon > 0) {
            presetStepsWon(*progress, legendaryStepsWon, BoSaga::HARD_SAGA_ID);
        }
        context->bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        flow->goToMap(progress->season().firstNonCompleteMap(SeasonState::mainSaga()));
        flow->goToGallery();
        game().advance(5000);
    }

    static Ref<GalleryScreen> gallery() { return ScreenController::current()->getScreenOfType<GalleryScreen>(); }

    void tapOn(const Ref<DisplayObject>& object) {
        game().tap(object->globalBounds().center());
        game().advance(2000);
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

    // The page opened belongs to the second map, which has one step won and no treasure yet; the
    // five found so far lie one page to the left.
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

TEST_F(GalleryTest, NoSettingsButtonShowsThereEvenAfterATreasureIsViewed) {
    openGallery(16);
    const auto settingsButtonShows = [] { return Look::take().button("button_settings_panel").has_value(); };
    EXPECT_FALSE(settingsButtonShows());
    tapButton("Icon_nav_arrow_left_large");
    tapButton("button_tg_overview");
    ASSERT_THAT(Look::take().popups, ElementsAre("ClassicTreasureGalleryMessageBox"));
    tapText("BACK");
    game().advance(3000);
    EXPECT_THAT(Look::take().popups, testing::IsEmpty());
    EXPECT_FALSE(settingsButtonShows());

    tapText("MAP");
    game().advance(2000);
    EXPECT_THAT(Look::take().screens, Contains("MapScreen"));
    // The boosters won on the way are announced there first.
    while (MessageBoxManager::instance().messageBoxCount() > 0) {
        // Closing one popup can let another come, so the count is read again after each round.
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        game().advance(2000);
    }
    EXPECT_TRUE(settingsButtonShows());
}

TEST_F(GalleryTest, TheQuestSwitchAndTheSeasonChooserRecountAndTheTooltipNamesWhatIsShown) {
    openGallery(100, 40);
    EXPECT_TRUE(Look::take().shows("33/60"));

    tapOn(gallery()->switchToH.button);
    EXPECT_TRUE(gallery()->isHardMode());
    EXPECT_TRUE(Look::take().shows("13/60"));
    tapText("13/60");
    EXPECT_TRUE(Look::take().shows("Legendary Quest Season\u00A01 number of treasures"));

    tapOn(gallery()->seasonButtonHard);
    const auto chooser = MessageBoxManager::instance().getMessageBoxOfType<ClassicSeasonSelector>();
    ASSERT_TRUE(chooser);
    // The chooser is opened from the legendary quest and its first season is picked, which is the
    // one already shown, so quest and count have to stay.
    tapOn(chooser->blocks().at(0));
    EXPECT_EQ(MessageBoxManager::instance().messageBoxCount(), 0);
    EXPECT_TRUE(gallery()->isHardMode());
    EXPECT_TRUE(Look::take().shows("13/60"));

    tapOn(gallery()->switchToN.button);
    EXPECT_FALSE(gallery()->isHardMode());
    EXPECT_TRUE(Look::take().shows("33/60"));
}

TEST_F(GalleryTest, VisitLeadsFromAFinishedSeasonToTheNextWithItsOwnCount) {
    // 180 steps finish the 12 maps of the first season and 3 more open the second, where they
    // bring one treasure: hence 60/60 there and 1/60 here.
    openGallery(12 * 15 + 3);
    EXPECT_EQ(gallery()->seasonMain, 2);
    tapOn(gallery()->seasonButtonMain);
    tapOn(MessageBoxManager::instance().getMessageBoxOfType<ClassicSeasonSelector>()->blocks().at(0));
    EXPECT_TRUE(Look::take().shows("60/60"));
    // The visit button is looked for on the last page, reached when no right arrow is left.
    while (Look::take().button("Icon_nav_arrow_right_large")) {
        tapButton("Icon_nav_arrow_right_large");
    }
    ASSERT_TRUE(gallery()->page->visitButtonMain->stage());
    tapOn(gallery()->page->visitButtonMain);
    EXPECT_EQ(gallery()->seasonMain, 2);
    EXPECT_TRUE(Look::take().shows("1/60"));
}

}
}
