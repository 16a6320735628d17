#include "drive/Tour.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quarrow {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

/// The tablet's brief tour, in each language: the tutorial's first steps, the map and its menus. `quarrow-tour` takes
/// the long one, and its pictures.
class LanguageTourTest : public testing::TestWithParam<std::string> {};

TEST_P(LanguageTourTest, EveryTextFitsItsBoxAndNothingIsMissing) {
    const std::vector<TourReport> reports = tourLanguages({GetParam()}, Driver::defaults(), {.brief = true});
    ASSERT_EQ(reports.size(), 1);
    const TourReport& tour = reports.front();
    EXPECT_THAT(tour.cutTexts, IsEmpty());
    EXPECT_THAT(tour.coveredTexts, IsEmpty());
    EXPECT_THAT(tour.strayHands, IsEmpty());
    EXPECT_THAT(tour.faintTexts, IsEmpty());
    EXPECT_THAT(tour.offPanelTexts, IsEmpty());
    EXPECT_THAT(tour.blankSights, IsEmpty());
    EXPECT_THAT(tour.warnings, IsEmpty());
    EXPECT_THAT(tour.errors, IsEmpty());
    for (const char* sight : {"StartScreen", "GridScreen", "Lesson", "ClassicStepWinMessageBox", "MapScreen"}) {
        EXPECT_THAT(tour.sights, Contains(sight));
    }
    for (const char* sight :
         {"button_treasures_gallery GalleryScreen", "button_settings_panel language",
          "button_currency_current_map ClassicMorePpMessageBox",
          "button_currency_current_map Buy ClassicPurchaseSuccessMessageBox",
          "starter pack ClassicStarterPackLandingMessageBox", "button_sponsorship_pack ClassicNoAdsOfferMessageBox",
          "bonus page PageScreen", "legendary pitch ClassicPitchSagaMessageBox"}) {
        EXPECT_THAT(tour.sights, Contains(StartsWith(sight)));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTourTest, testing::Values("en", "fr", "de", "es", "pt", "it", "nl"));

struct PhoneWindow {
    std::string language;
    int width;
    int height;
};

/// The phone's brief tour: its first levels with their lessons, a grid's pause, the selector's pages and settings,
/// the gems' lesson into the bank, the lives, a purchase, and the offer in the selector's corner. Each language plays
/// in the design's window; two play in the tallest one, and in that one at twice its size.
class PhoneLanguageTourTest : public testing::TestWithParam<PhoneWindow> {};

TEST_P(PhoneLanguageTourTest, EveryTextFitsAndNothingIsMissing) {
    DriverOptions options = Driver::defaults();
    options.game.layout = LayoutKind::Phone;
    options.game.windowWidth = GetParam().width;
    options.game.windowHeight = GetParam().height;
    const std::vector<TourReport> reports = tourLanguages({GetParam().language}, options, {.brief = true});
    ASSERT_EQ(reports.size(), 1);
    const TourReport& tour = reports.front();
    EXPECT_THAT(tour.cutTexts, IsEmpty());
    EXPECT_THAT(tour.coveredTexts, IsEmpty());
    EXPECT_THAT(tour.strayHands, IsEmpty());
    EXPECT_THAT(tour.faintTexts, IsEmpty());
    EXPECT_THAT(tour.offPanelTexts, IsEmpty());
    EXPECT_THAT(tour.blankSights, IsEmpty());
    EXPECT_THAT(tour.warnings, IsEmpty());
    EXPECT_THAT(tour.errors, IsEmpty());
    for (const char* sight : {"SmartSelectorScreen", "SmartGridScreen", "Lesson", "ClassicPpIntroMessageBox"}) {
        EXPECT_THAT(tour.sights, Contains(sight));
    }
    for (const char* sight : {"button_settings_panel_pause SmartGridScreen", "yellow_arrow_r SmartSelectorScreen",
                              "button_settings_panel language", "menu_bar/button_heart ClassicMoreHpMessageBox",
                              "SmartSideIcon", "menu_bar/button_bank ClassicMorePpMessageBox",
                              "menu_bar/button_bank Buy ClassicPurchaseSuccessMessageBox"}) {
        EXPECT_THAT(tour.sights, Contains(StartsWith(sight)));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PhoneLanguageTourTest,
                         testing::Values(PhoneWindow{"en", 640, 960}, PhoneWindow{"fr", 640, 960},
                                         PhoneWindow{"de", 640, 960}, PhoneWindow{"es", 640, 960},
                                         PhoneWindow{"pt", 640, 960}, PhoneWindow{"it", 640, 960},
                                         PhoneWindow{"nl", 640, 960}, PhoneWindow{"de", 640, 1136},
                                         PhoneWindow{"nl", 1280, 2272}),
                         [](const testing::TestParamInfo<PhoneWindow>& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
                         });

}
}
