#include "platform/render/WindowBuffers.h"
#include "platform/render/private/Presentation.h"

#include <gmock/gmock.h>

namespace quarrow::inline platform {

void PrintTo(const ShowPlan& plan, std::ostream* out) {
    *out << (plan.way == ShowPlan::Way::Parts ? "parts" : "swap");
    for (const PixelRect& part : plan.parts) {
        *out << " (" << part.left << ", " << part.top << ")-(" << part.right << ", " << part.bottom << ")";
    }
}

}

namespace quarrow {
namespace {

using Way = ShowPlan::Way;

constexpr PixelRect FRAME{0, 0, 100, 80};
constexpr PixelRect DOT{10, 10, 20, 20};
constexpr PixelRect OTHER{50, 40, 60, 50};

/// A swap that copies these parts, and tells the window system of these changes.
ShowPlan swap(std::vector<PixelRect> parts = {FRAME}, std::vector<PixelRect> changed = {FRAME}) {
    return {Way::Swap, std::move(parts), std::move(changed)};
}

ShowPlan parts(std::vector<PixelRect> parts) {
    return {Way::Parts, std::move(parts)};
}

Damage damageOf(const PixelRect& rect) {
    Damage damage(FRAME);
    damage.add(rect);
    return damage;
}

WindowState window(bool canShowParts, int age = 0, Size size = {100, 80}) {
    return {.size = size, .canShowParts = canShowParts, .backBufferAge = age};
}

/// Draws a frame that changed in `rect`, and shows it as planned.
ShowPlan showChange(WindowBuffers& buffers, const PixelRect& rect, const WindowState& state) {
    buffers.drawn(FRAME, damageOf(rect), true);
    const ShowPlan plan = buffers.plan(state);
    buffers.shown(plan);
    return plan;
}

/// A window at the frame's size, shown whole twice, as a window that has just come.
WindowBuffers settled(const WindowState& state) {
    WindowBuffers buffers;
    buffers.drawn(FRAME, Damage::whole(FRAME), false);
    EXPECT_EQ(buffers.plan(state), swap());
    buffers.shown(swap());
    const ShowPlan second = buffers.plan(state);
    EXPECT_EQ(second.way, Way::Swap);
    buffers.shown(second);
    return buffers;
}

TEST(WindowBuffersTest, AWindowThatShowsPartsIsSwappedWholeTwiceAtEachNewSizeAndThenShownInParts) {
    WindowBuffers buffers = settled(window(true));
    EXPECT_EQ(showChange(buffers, DOT, window(true)), parts({DOT}));

    // The window has taken another size, which the next frame has not.
    EXPECT_EQ(showChange(buffers, DOT, window(true, 0, {120, 80})), swap());
    buffers.drawn({0, 0, 120, 80}, Damage::whole({0, 0, 120, 80}), false);
    EXPECT_EQ(buffers.plan(window(true, 0, {120, 80})), swap({{0, 0, 120, 80}}, {{0, 0, 120, 80}}));
    buffers.shown(swap({{0, 0, 120, 80}}, {{0, 0, 120, 80}}));
    buffers.drawn({0, 0, 120, 80}, damageOf(DOT), true);
    EXPECT_EQ(buffers.plan(window(true, 0, {120, 80})), parts({DOT}));
}

TEST(WindowBuffersTest, PartsThatTheWindowRefusesAreSwappedAndTheNextTwoFramesToo) {
    WindowBuffers buffers = settled(window(true));
    buffers.drawn(FRAME, damageOf(DOT), true);
    EXPECT_EQ(buffers.plan(window(true)), parts({DOT}));
    const ShowPlan instead = buffers.refused(window(true));
    EXPECT_EQ(instead, swap());
    buffers.shown(instead);
    EXPECT_EQ(showChange(buffers, DOT, window(true)), swap());
    EXPECT_EQ(showChange(buffers, DOT, window(true)), parts({DOT}));
}

TEST(WindowBuffersTest, ASwapCopiesWhatTheBackBufferMissedByItsAgeAndTellsWhatChanged) {
    struct Case {
        int age;
        std::vector<PixelRect> copied;
    };
    for (const auto& [age, copied] : std::vector<Case>{
             {0, {FRAME}}, {1, {DOT}}, {2, {DOT, OTHER}}, {4, {DOT, OTHER}}, {5, {DOT, OTHER}}, {6, {FRAME}}}) {
        WindowBuffers buffers = settled(window(false, 1));
        showChange(buffers, OTHER, window(false, 1));
        showChange(buffers, DOT, window(false, 1));
        showChange(buffers, OTHER, window(false, 1));
        buffers.drawn(FRAME, damageOf(DOT), true);
        const ShowPlan plan = buffers.plan(window(false, age));
        EXPECT_EQ(plan.way, Way::Swap);
        EXPECT_THAT(plan.parts, testing::UnorderedElementsAreArray(copied)) << age;
        // Whatever the buffer lacks, the frame changed only there since the one shown before.
        EXPECT_THAT(plan.changed, testing::ElementsAre(DOT)) << age;
    }
}

TEST(WindowBuffersTest, AFrameThatDoesNotFollowTheOneShownOrTheWindowsSizeIsShownWhole) {
    WindowBuffers buffers = settled(window(true, 1));
    buffers.drawn(FRAME, damageOf(DOT), false);
    EXPECT_EQ(buffers.plan(window(true, 1)), swap());
    buffers.shown(swap());
    EXPECT_EQ(showChange(buffers, DOT, window(true, 1, {100, 81})).way, Way::Swap);
}

TEST(WindowBuffersTest, AfterPartsASwapToAnOlderBufferCopiesTheFrameWhole) {
    WindowBuffers buffers = settled(window(true, 2));
    EXPECT_EQ(showChange(buffers, DOT, window(true, 2)), parts({DOT}));
    // The buffer behind the one shown in parts missed those parts, which no swap took to it.
    buffers.drawn(FRAME, damageOf(OTHER), true);
    EXPECT_EQ(buffers.refused(window(true, 2)), swap());
}

TEST(WindowBuffersTest, AtANewSizeTheFirstTwoSwapsCopyTheFrameWholeWhateverTheBuffersAge) {
    // A window system that keeps the back buffer at each swap tells an age of 1 even for a buffer made at the new
    // size, which holds nothing yet; the first swap there may still go to a buffer of the old size.
    WindowBuffers buffers = settled(window(false, 1));
    constexpr PixelRect WIDER{0, 0, 120, 80};
    buffers.drawn(WIDER, Damage::whole(WIDER), false);
    for (int show = 0; show < 2; ++show) {
        const ShowPlan plan = buffers.plan(window(false, 1, {120, 80}));
        EXPECT_EQ(plan, swap({WIDER}, {WIDER})) << show;
        buffers.shown(plan);
        buffers.drawn(WIDER, damageOf(DOT), true);
    }
    EXPECT_EQ(buffers.plan(window(false, 1, {120, 80})), swap({DOT}, {DOT}));
    // So too after parts that the window refused for want of the frame's size.
    buffers.drawn(WIDER, damageOf(OTHER), true);
    EXPECT_EQ(buffers.refused(window(true, 1, {120, 80})), swap({WIDER}, {WIDER}));
}

TEST(WindowBuffersTest, AFrameIsDrawnInPlaceOnlyInABackBufferThatIsShownInPartsAndHasTheFramesSize) {
    WindowBuffers buffers = settled(window(true));
    EXPECT_TRUE(buffers.mayDrawInPlace(window(true)));
    EXPECT_FALSE(buffers.mayDrawInPlace(window(false, 1)));
    EXPECT_FALSE(buffers.mayDrawInPlace(window(true, 0, {120, 80})));

    // Just after a swap the buffer holds nothing known: it takes the frame whole once, and keeps every frame after.
    EXPECT_THAT(buffers.lackedInPlace(), testing::ElementsAre(FRAME));
    EXPECT_EQ(showChange(buffers, DOT, window(true)), parts({DOT}));
    EXPECT_THAT(buffers.lackedInPlace(), testing::IsEmpty());
    EXPECT_EQ(showChange(buffers, OTHER, window(true)), parts({OTHER}));
    EXPECT_THAT(buffers.lackedInPlace(), testing::IsEmpty());
    const ShowPlan instead = buffers.refused(window(true));
    buffers.shown(instead);
    EXPECT_FALSE(buffers.mayDrawInPlace(window(true)));
    EXPECT_EQ(showChange(buffers, DOT, window(true)), swap());
    EXPECT_TRUE(buffers.mayDrawInPlace(window(true)));
    EXPECT_THAT(buffers.lackedInPlace(), testing::ElementsAre(FRAME));
}

TEST(WindowBuffersTest, PartsReachTheWindowSystemCountedFromTheBuffersLastRow) {
    const std::vector<PixelRect> parts{DOT, {0, 70, 100, 80}};
    EXPECT_THAT(Presentation::bottomUp(parts, 80), testing::ElementsAre(10, 60, 10, 10, 0, 0, 100, 10));
}

}
}
