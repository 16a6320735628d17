#include "drive/GridLook.h"
#include "drive/Look.h"
#include "drive/Offers.h"
#include "features/phone/SmartBoostersView.h"
#include "features/settings/MobileSettingsView.h"
#include "features/tutorial/TutorialController.h"
#include "lumo/context/SettingsContext.h"
#include "support/PhoneScenario.h"
#include "support/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace quarrow {
namespace {

constexpr int LEVELS_WON = 7;
constexpr double LAUNCH_HEIGHT = 960;

struct Place {
    std::string what;
    Point at;
};

/// What a sight shows where: its buttons and texts, without the lives' clock, which runs on.
std::vector<Place> placesOf(const Look& look) {
    std::vector<Place> places;
    const auto add = [&](const Look::Element& element) {
        if (element.text.find("MN") == std::string::npos) {
            places.push_back({element.name + " " + element.text, Point{element.bounds.x, element.bounds.y}});
        }
    };
    std::ranges::for_each(look.buttons, add);
    std::ranges::for_each(look.texts, add);
    std::ranges::sort(places, {}, [](const Place& place) { return std::tuple(place.what, place.at.y, place.at.x); });
    return places;
}

/// The same things in the same places, give or take the pixel that a half-unit offset rounds either way.
void expectSamePlaces(const std::vector<Place>& seen, const std::vector<Place>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t index = 0; index < seen.size(); ++index) {
        EXPECT_EQ(seen[index].what, expected[index].what);
        EXPECT_NEAR(seen[index].at.x, expected[index].at.x, 1) << seen[index].what;
        EXPECT_NEAR(seen[index].at.y, expected[index].at.y, 1) << seen[index].what;
    }
}

/// A phone game launched in a window 640 × 960, then made of the parameter's size.
class PhoneResizeTest : public PhoneScenario, public testing::WithParamInterface<PhoneWindowSize> {
protected:
    PhoneResizeTest() : PhoneScenario(int(LAUNCH_HEIGHT)) {}

    void makeTaller() {
        game().resize(GetParam().width, GetParam().height);
        game().advance(SETTLE_MS);
    }

    /// The same player in a game launched at the parameter's size.
    void launchAtTheNewSize() {
        DriverOptions options = phoneOptions();
        options.game.windowWidth = GetParam().width;
        options.game.windowHeight = GetParam().height;
        useOptions(options);
    }

    /// The window's rows between the bottom of the launch's stage and that of the stage's new height, where a stage
    /// that kept its height left a black band.
    int blackPixelsBelowTheLaunchHeight() const {
        const double scale = GetParam().width / 640.0;
        const double top = std::ceil(LAUNCH_HEIGHT * scale) + 1;
        const double bottom = std::trunc(settingsContext().HEIGHT * scale);
        return Screenshot().count({0, top, double(GetParam().width), bottom - top},
                                  [](Rgb colour) { return colour == 0; });
    }
};

// Made taller, the phone kept its stage of 960 rows at the top of the window, a black band below, until a relaunch.
TEST_P(PhoneResizeTest, TheSelectorLaysItselfOutAsALaunchAtTheNewSizeDoes) {
    launchToSelector(LEVELS_WON);
    makeTaller();
    const std::vector<Place> resized = placesOf(Look::take());
    EXPECT_EQ(blackPixelsBelowTheLaunchHeight(), 0);

    launchAtTheNewSize();
    launchToSelector(LEVELS_WON);
    expectSamePlaces(resized, placesOf(Look::take()));
}

// A popup open during the resize stayed in the top rows, over a backdrop as high as the old stage.
TEST_P(PhoneResizeTest, APopupLaysItselfOutAsALaunchAtTheNewSizeDoes) {
    const auto openTheLives = [&] {
        launchToSelector(LEVELS_WON, true);
        showOffer(game(), "lives");
        game().advance(SETTLE_MS);
        EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicMoreHpMessageBox"));
    };
    openTheLives();
    makeTaller();
    const std::vector<Place> resized = placesOf(Look::take());
    EXPECT_EQ(blackPixelsBelowTheLaunchHeight(), 0);

    launchAtTheNewSize();
    openTheLives();
    expectSamePlaces(resized, placesOf(Look::take()));
}

// A pause page open during the resize slid up and lost the title lines above it, and the booster overlay moved with
// it. The bar and the pause page keep to the new stage as at a launch at its size; the grid in play keeps its squares,
// and stands in the middle of the taller room above the bar.
TEST_P(PhoneResizeTest, TheGridAndItsPausePageLayThemselvesOutAsALaunchAtTheNewSizeDoes) {
    const std::vector<std::pair<int, int>> boosters{{SmartGridBooster::TYPE_HK, 1}};
    const auto pausedGrid = [&] {
        game().key({Key::Back});
        game().advance(SETTLE_MS);
        EXPECT_TRUE(settingsView().as<MobileSettingsView>()->isExpended());
        return placesOf(Look::take());
    };
    const auto bar = [] { return shown<SmartGridScreen>()->boostersView()->bottomBar()->globalBounds(); };
    const auto gridMiddle = [] { return GridLook::take()->centers.front().y; };
    openGrid(LEVELS_WON, boosters);
    const double middleBefore = gridMiddle();
    makeTaller();
    EXPECT_NEAR(bar().bottom(), GetParam().height, 1);
    EXPECT_NEAR(gridMiddle() - middleBefore, (settingsContext().HEIGHT - LAUNCH_HEIGHT) / 2, 1);
    EXPECT_EQ(blackPixelsBelowTheLaunchHeight(), 0);
    const std::vector<Place> paused = pausedGrid();

    launchAtTheNewSize();
    openGrid(LEVELS_WON, boosters);
    expectSamePlaces(paused, pausedGrid());
}

// The first lesson's message and its figure stayed where the grid had left room for them before the resize.
TEST_P(PhoneResizeTest, ALessonLaysItselfOutAsALaunchAtTheNewSizeDoes) {
    const auto lesson = [&] {
        openGrid();
        game().advance(SETTLE_MS);
        EXPECT_TRUE(TutorialController::instance().active());
    };
    lesson();
    makeTaller();
    const std::vector<Place> resized = placesOf(Look::take());

    launchAtTheNewSize();
    lesson();
    expectSamePlaces(resized, placesOf(Look::take()));
}

INSTANTIATE_TEST_SUITE_P(TallerWindows, PhoneResizeTest,
                         testing::Values(PhoneWindowSize{640, 1136}, PhoneWindowSize{641, 1001}),
                         [](const testing::TestParamInfo<PhoneWindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}
}
