#include "drive/Tour.h"

#include <gmock/gmock.h>

namespace quarrow {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

/// The brief tour, in each language: the tutorial's first steps, the map and its menus. `quarrow-tour` takes the long
/// one, and its pictures.
class LanguageTourTest : public testing::TestWithParam<std::string> {};

TEST_P(LanguageTourTest, EveryTextFitsItsBoxAndNothingIsMissing) {
    const std::vector<TourReport> reports = tourLanguages({GetParam()}, Driver::defaults(), {.brief = true});
    ASSERT_EQ(reports.size(), 1);
    const TourReport& tour = reports.front();
    EXPECT_THAT(tour.cutTexts, IsEmpty());
    EXPECT_THAT(tour.warnings, IsEmpty());
    EXPECT_THAT(tour.errors, IsEmpty());
    for (const char* sight : {"StartScreen", "GridScreen", "Lesson", "ClassicStepWinMessageBox", "MapScreen"}) {
        EXPECT_THAT(tour.sights, Contains(sight));
    }
    for (const char* sight : {"button_treasures_gallery GalleryScreen", "button_settings_panel language",
                              "button_currency_current_map ClassicMorePpMessageBox",
                              "button_currency_current_map Buy ClassicPurchaseSuccessMessageBox",
                              "starter pack ClassicStarterPackLandingMessageBox", "bonus page PageScreen",
                              "legendary pitch ClassicPitchSagaMessageBox"}) {
        EXPECT_THAT(tour.sights, Contains(StartsWith(sight)));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTourTest, testing::Values("en", "fr", "de", "es", "pt", "it", "nl"));

}
}
