/*
 * Compares lists of drawn quads from two frames and checks which rectangles have to be drawn
 * again. A quad is recognised by its fingerprint and area, and its place in the list may shift.
 * The last test feeds rectangles straight into Damage to check how it merges, clips and limits
 * them.
 */
#include "platform/render/Damage.h"
#include "platform/render/DrawList.h"

#include <gmock/gmock.h>

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr PixelRect FRAME{0, 0, 1000, 1000};

/// A row of small quads, each told apart by its fingerprint.
std::vector<QuadTrace> row(int count) {
    std::vector<QuadTrace> traces;
    traces.reserve(std::size_t(count));
    for (int index = 0; index < count; ++index) {
        // Index 3 gives fingerprint 4 and the area from x 30 to 40. Fingerprints start at 1 and
        // differ, so no two quads can be mistaken for each other.
        traces.push_back({std::uint64_t(index + 1), {index * 10, 0, index * 10 + 10, 10}});
    }
    return traces;
}

TEST(DamageTest, OnlyTheQuadsThatCameWentOrChangedAreDrawnAgain) {
    const std::vector<QuadTrace> before = row(80);
    const QuadTrace sparkle{999, {500, 500, 520, 520}};
    struct Case {
        const char* what;
        std::function<void(std::vector<QuadTrace>&)> change;
        std::vector<PixelRect> damaged;
    };
    // Inserting or erasing shifts every later quad by one place, yet only the quad itself may
    // count as damage. A quad that moves damages both its old and its new area.
    const std::vector<Case> cases{
        {"nothing", [](auto&) {}, {}},
        {"one came between others", [&](auto& after) { after.insert(after.begin() + 30, sparkle); }, {sparkle.area}},
        {"one went", [](auto& after) { after.erase(after.begin() + 40); }, {{400, 0, 410, 10}}},
        {"one changed its look", [](auto& after) { after[5].fingerprint = 1000; }, {{50, 0, 60, 10}}},
        {"one moved",
         [](auto& after) {
             after[70] = {1001, {700, 20, 710, 30}};
         },
         {{700, 0, 710, 10}, {700, 20, 710, 30}}},
        {"the first and the last went",
         [](auto& after) {
             after.pop_back();
             after.erase(after.begin());
         },
         {{0, 0, 10, 10}, {790, 0, 800, 10}}},
    };
    for (const Case& one : cases) {
        std::vector<QuadTrace> after = before;
        one.change(after);
        const Damage damage = changedArea(before, after, FRAME);
        EXPECT_THAT(damage.rectangles(), testing::UnorderedElementsAreArray(one.damaged)) << one.what;
    }
}

TEST(DamageTest, TwoDrawingsTooFarApartToCompareAreDrawnAgainWhereTheyDiffer) {
    std::vector<QuadTrace> before = row(1200);
    std::vector<QuadTrace> after = before;
    // Every other quad of the middle changes: more differences than are worth pairing up one by one.
    for (std::size_t index = 100; index < 1100; index += 2) {
        // Adding 5000 lifts the fingerprint above the 1200 in use, so a changed quad matches no
        // other.
        after[index].fingerprint += 5000;
    }
    // The row is 12000 pixels long and would be clipped by FRAME.
    const Damage damage = changedArea(before, after, {0, 0, 20000, 1000});
    // A single rectangle spans from the first changed quad, 100 at x 1000, to the last, 1098,
    // which ends at 10990. The unchanged quads between them are included.
    EXPECT_THAT(damage.rectangles(), ElementsAre(PixelRect{1000, 0, 10990, 10}));
}

TEST(DamageTest, RectanglesStayFewAndBecomeTheWholeFrameOnceTheyCoverMostOfIt) {
    // At most four rectangles are kept.
    Damage damage(FRAME, 4);
    damage.add({10, 10, 20, 20});
    damage.add({15, 15, 30, 30});
    // Clipped to the frame, this becomes 40 by 10. The two before it overlap and become one of 20
    // by 20.
    damage.add({-50, 990, 40, 1100});
    EXPECT_THAT(damage.rectangles(), UnorderedElementsAre(PixelRect{10, 10, 30, 30}, PixelRect{0, 990, 40, 1000}));
    EXPECT_EQ(damage.area(), 20 * 20 + 40 * 10);

    // These would make five. Joining the two at x 900 gives 10 by 910 pixels, 8900 of them wasted,
    // which is less than for any other pair.
    for (const PixelRect far : {PixelRect{900, 0, 910, 10}, PixelRect{900, 900, 910, 910}, {500, 500, 510, 510}}) {
        damage.add(far);
    }
    EXPECT_EQ(damage.rectangles().size(), 4);
    EXPECT_THAT(damage.rectangles(), Contains(PixelRect{900, 0, 910, 910}))
        << "the two whose union wastes least are drawn as one";
    EXPECT_FALSE(damage.isWhole());

    // This alone covers 70 percent of the frame.
    damage.add({0, 0, 1000, 700});
    EXPECT_TRUE(damage.isWhole());
    EXPECT_THAT(Damage(FRAME).rectangles(), IsEmpty());
}

}
}
