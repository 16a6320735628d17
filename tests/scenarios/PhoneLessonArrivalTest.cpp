#include "drive/GridLook.h"
#include "features/phone/SmartGridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/MainLoop.h"
#include "support/LessonArrival.h"
#include "support/PhoneScenario.h"

#include <algorithm>

// The first lesson of the phone layout as it arrives: where its text stands, whatever the window, and the grid
// beneath it until it has come in.

namespace quarrow {
namespace {

constexpr double SAME_PLACE = 3;

class PhoneLessonArrivalTest : public PhoneScenario {
protected:
    PhoneLessonArrivalTest() : PhoneScenario(1136) {}

    /// Taps level 1 and waits for its grid, which arrives behind its clouds.
    void openFirstGrid() {
        launchToSelector(0);
        tapLevelOne();
    }

    void tapLevelOne() {
        const Look look = Look::take();
        const auto levelOne = std::ranges::find(look.texts, "1", &Look::Element::text);
        ASSERT_NE(levelOne, look.texts.end());
        game().tap(levelOne->bounds.center());
        ASSERT_TRUE(game().advanceUntil([] { return GridLook::take().has_value(); }));
    }

    /// The bottom of the lesson's text, and the top of the grid's frame, in the reference frame.
    std::pair<double, double> lessonTextAndGrid() {
        EXPECT_TRUE(game().advanceUntil(&lessonArrival::hasComeIn, lessonArrival::WAIT_MS));
        const std::string& message =
            TutorialController::instance().tutoLayer().as<TutorialLayer>()->dialog()->message();
        const Look look = Look::take();
        const auto text = std::ranges::find(look.texts, message, &Look::Element::text);
        EXPECT_NE(text, look.texts.end()) << message;
        const Ref<SmartGridScreen> screen = shown<SmartGridScreen>();
        const Rect grid = referenceBounds(*screen->gridBg());
        return {text == look.texts.end() ? 0 : text->bounds.bottom(), grid.y};
    }
};

// The band above the grid was measured in the window's pixels and used in the stage's units: in a window twice as
// large the text ended 125 units lower, on the grid's frame. The free band that a tall grid leaves a message ran as
// far down as the window's pixels.
TEST_F(PhoneLessonArrivalTest, TheLessonsTextStandsAboveTheGridInEveryWindowSize) {
    std::vector<double> bottoms;
    std::vector<Rect> freeBands;
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        DriverOptions options = phoneOptions(1136);
        options.game.windowWidth = int(640 * scale);
        options.game.windowHeight = int(1136 * scale);
        useOptions(options);
        launchToSelector(0);
        tapLevelOne();
        const auto [textBottom, gridTop] = lessonTextAndGrid();
        EXPECT_LT(textBottom, gridTop);
        bottoms.push_back(textBottom);
        freeBands.push_back(
            TutorialController::instance().tutoLayer().as<TutorialLayer>()->getLargestVerticalStripeBeetweenMasks());
        EXPECT_LE(freeBands.back().bottom(), settingsContext().VARIABLE_SMART_HEIGHT);
    }
    const auto [lowest, highest] = std::ranges::minmax(bottoms);
    EXPECT_LE(highest - lowest, SAME_PLACE) << testing::PrintToString(bottoms);
    EXPECT_THAT(freeBands, testing::Each(freeBands.front()));
}

// The grid took touches once the lesson had started, 340 ms before its dialog showed: a tap then dug a wrong square
// under a lesson that the player had not seen.
TEST_F(PhoneLessonArrivalTest, AGridTakesNoTapUntilItsLessonHasComeIn) {
    openFirstGrid();
    const GridLook first = *GridLook::take();
    const auto wrong = std::ranges::find(first.solution, 0);
    ASSERT_NE(wrong, first.solution.end());
    const Point cell = first.centers.at(std::size_t(wrong - first.solution.begin()));
    const int taps = lessonArrival::tapUntilItHasComeIn(game(), {cell});
    ASSERT_TRUE(lessonArrival::hasComeIn());
    EXPECT_GT(taps, 20);
    // Once it shows, the grid is the player's.
    EXPECT_TRUE(GridLook::take()->playable);
    const auto filled = std::ranges::find(first.solution, 1);
    ASSERT_NE(filled, first.solution.end());
    game().tap(first.centers.at(std::size_t(filled - first.solution.begin())));
    game().advance(MainLoop::FRAME_MS);
    EXPECT_NE(GridLook::take()->cells, first.cells);
}

}
}
