#include "drive/GridLook.h"
#include "drive/Player.h"
#include "drive/StepJump.h"
#include "support/PhoneScenario.h"
#include "support/Screenshot.h"

// Films of the changes between screens, a picture a frame: one screen gives way to the next with no black frame
// between, whatever loads meanwhile.

namespace quarrow::inline tests {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
/// From the tap to the end of the next screen's entrance.
constexpr int FILMED_FRAMES = 90;
/// Nine tenths of the window of the stage's black: nothing but a button or two stands on it.
constexpr double BLACK_SHARE = 0.9;
constexpr int MOST_GRIDS_A_STEP = 10;
constexpr double AFTER_GRID_MS = 4000;
/// Past the first steps, whose grids change without the end of a step; the ninth ends with its popup.
constexpr int STEPS_BEFORE = 8;
constexpr double POPUP_IN_MS = 1000;

/// The frames, from now on, in which the window is nearly all black.
std::vector<int> blackFrames(Driver& game, PhoneWindowSize window) {
    std::vector<int> black;
    const Rect all{0, 0, double(window.width), double(window.height)};
    for (int frame = 0; frame < FILMED_FRAMES; ++frame) {
        game.advance(FRAME_MS);
        const int blackPixels = Screenshot().count(all, [](Rgb pixel) { return pixel == 0; });
        if (blackPixels > BLACK_SHARE * all.width * all.height) {
            black.push_back(frame);
        }
    }
    return black;
}

using PhoneScreenChangeFilmTest = PhoneWindowScenario;

TEST_P(PhoneScreenChangeFilmTest, TheFirstLevelStartWipesFromTheSelectorToTheGridWithNoBlackFrame) {
    launchToSelector();
    game().tap(Look::take().button("button_levels_completed")->bounds.center());
    EXPECT_THAT(blackFrames(game(), GetParam()), testing::IsEmpty());
    EXPECT_TRUE(shown<SmartGridScreen>());
}

INSTANTIATE_TEST_SUITE_P(Windows, PhoneScreenChangeFilmTest,
                         testing::Values(PhoneWindowSize{640, 960}, PhoneWindowSize{640, 1136},
                                         PhoneWindowSize{1280, 2272}),
                         &PhoneWindowScenario::nameOf);

class ScreenChangeFilmTest : public Scenario {};

TEST_F(ScreenChangeFilmTest, AWonGridGivesWayToItsMapWithNoBlackFrame) {
    launchToStartScreen();
    Player(game()).reach(Player::Place::Map);
    startStepAfter(STEPS_BEFORE);
    Player(game()).reach(Player::Place::Grid);
    for (int grid = 0; grid < MOST_GRIDS_A_STEP && Look::take().popups.empty(); ++grid) {
        solveGrid(game());
        game().advance(AFTER_GRID_MS);
    }
    ASSERT_THAT(Look::take().popups, testing::ElementsAre("ClassicTreasureStepWinMessageBox"));
    ASSERT_TRUE(game().advanceUntil([] { return Look::take().button("CONTINUE").has_value(); }));
    game().advance(POPUP_IN_MS);
    game().tap(Look::take().button("CONTINUE")->bounds.center());
    const LaunchOptions& window = game().options().game;
    EXPECT_THAT(blackFrames(game(), {window.windowWidth, window.windowHeight}), testing::IsEmpty());
    EXPECT_THAT(Look::take().screens, testing::Contains("MapScreen"));
}

}
}
