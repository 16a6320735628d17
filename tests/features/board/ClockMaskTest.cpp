/*
 * Renders the clock mask at a given progress and reads single pixels to learn which clock
 * positions it covers. The fixture places a mask, paints its quarters white, takes a screenshot
 * and returns the covered sample angles in their listed order, so the test can match whole lists.
 */
#include "features/board/hud/ClockMask.h"
#include "support/DisplayTest.h"

#include <cmath>
#include <numbers>

namespace quarrow::inline tests {
namespace {

constexpr Point ORIGIN{300, 200};
constexpr double ZOOM = 4;
/// Well inside the circle that the quarters' hands follow.
constexpr double SAMPLE_RADIUS = 15;
/// Clock positions, in degrees from twelve o'clock, two in each quarter.
constexpr std::array<int, 8> SAMPLES{20, 70, 110, 160, 200, 250, 290, 340};

class ClockMaskTest : public DisplayTest {
protected:
    /// The clock positions that the mask covers.
    std::vector<int> coveredAt(double progress) {
        const auto mask = place<ClockMask>(scene(), ORIGIN);
        mask->setScale(ZOOM);
        for (std::size_t i = 0; i < 4; ++i) {
            // A covered sample is recognised by exact equality with this white, so every quarter
            // must be painted before the screenshot.
            mask->quartile(i)->setColor(0xFFFFFF);
        }
        mask->setProgress(progress);
        const Screenshot shot;
        std::vector<int> covered;
        for (const int degrees : SAMPLES) {
            // Angles run clockwise from twelve, hence sine for x and a subtracted cosine for y,
            // which grows downwards on screen. The centre lies Quartile::SIZE from the mask's
            // origin on both axes, and the zoom puts each sample 60 pixels from it.
            const double angle = degrees * std::numbers::pi / 180;
            const double x = ORIGIN.x + ZOOM * (Quartile::SIZE + SAMPLE_RADIUS * std::sin(angle));
            const double y = ORIGIN.y + ZOOM * (Quartile::SIZE - SAMPLE_RADIUS * std::cos(angle));
            if (shot.at(int(x), int(y)) == 0xFFFFFF) {
                covered.push_back(degrees);
            }
        }
        // The test calls this method repeatedly on one scene, so a mask left behind would show up
        // in the next screenshot.
        scene().removeChild(mask);
        return covered;
    }
};

TEST_F(ClockMaskTest, EmptiesClockwiseFromTwelveAndClampsWhatIsOutside) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    EXPECT_THAT(coveredAt(1), IsEmpty());
    EXPECT_THAT(coveredAt(0.875), ElementsAre(20));
    EXPECT_THAT(coveredAt(0.75), ElementsAre(20, 70));
    EXPECT_THAT(coveredAt(0.5), ElementsAre(20, 70, 110, 160));
    // The covered part spans (1 - 0.28) * 360 = 259.2 degrees, which takes in the sample at 250
    // but not the one at 290.
    EXPECT_THAT(coveredAt(0.28), ElementsAre(20, 70, 110, 160, 200, 250));
    EXPECT_THAT(coveredAt(0), ElementsAre(20, 70, 110, 160, 200, 250, 290, 340));
    EXPECT_THAT(coveredAt(1.5), IsEmpty());
    EXPECT_THAT(coveredAt(-1), ElementsAre(20, 70, 110, 160, 200, 250, 290, 340));
}

}
}
