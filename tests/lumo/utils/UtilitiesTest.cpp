/*
 * Checks small helpers that mostly work on plain values: intervals, text, JSON, random numbers,
 * grid walks, element paths and the description of the system. Most cases are tables of inputs and
 * results. The random tests run a second generator with the same seed beside the first to predict
 * its draws, so they depend on how many numbers each helper takes. The system tests replace the
 * current device facts before they ask.
 */
#include "lumo/utils/BasePath.h"
#include "lumo/utils/ElementHolder.h"
#include "lumo/utils/Interval.h"
#include "lumo/utils/JsonHelpers.h"
#include "lumo/utils/Raytrace.h"
#include "lumo/utils/Shuffle.h"
#include "lumo/utils/Strings.h"
#include "lumo/utils/System.h"
#include "platform/device/DeviceFacts.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using UtilitiesTest = RuntimeTest;

TEST(IntervalTest, GapsAndOverlapsDoNotDependOnTheOrder) {
    const struct {
        Interval a, b;
        std::optional<Interval> gap, overlap;
        Interval both;
    } cases[] = {
        {{0, 3}, {3, 4}, {}, {}, {0, 7}},
        {{0, 3}, {5, 4}, Interval{3, 2}, {}, {0, 9}},
        {{0, 10}, {5, 10}, {}, Interval{5, 5}, {0, 15}},
        {{5, 0}, {5, 1}, {}, Interval{5, 1}, {5, 1}},
    };
    for (const auto& [first, second, gap, overlap, both] : cases) {
        // Each pair is tried both ways round, since the result must not depend on the order.
        for (const auto& [a, b] : {std::pair(first, second), std::pair(second, first)}) {
            SCOPED_TRACE(a.toString() + b.toString());
            EXPECT_EQ(Interval::beetween(a, b), gap);
            EXPECT_EQ(Interval::intersection(a, b), overlap);
            EXPECT_EQ(Interval::unionOf(a, b), both);
        }
    }
}

TEST(TextUtilitiesTest, PadsTrimsAndDropsAFinalDot) {
    EXPECT_EQ(pad("7", 2, '0', true), "07");
    // Text that is too long is cut on the side that would be padded: padding on the left keeps the
    // end, padding on the right keeps the beginning.
    EXPECT_EQ(pad("123", 2, '0', true), "23");
    // The width counts characters and not bytes; é takes two bytes in UTF-8 but still gets two
    // spaces.
    EXPECT_EQ(pad("é", 3), "é  ");
    EXPECT_EQ(pad("abc", 2), "ab");
    // Only spaces and tabs are trimmed, so the line break stays.
    EXPECT_EQ(trim("\t a b\n"), "a b\n");
    EXPECT_EQ(trim(" \t"), "");
    EXPECT_EQ(Algo::removeEndOfStringDot("Done."), "Done");
    // A dot is removed only when it is a single one after other text; an ellipsis and a lone dot
    // stay.
    for (const char* unchanged : {"Well Done!", "Wait...", ".", ""}) {
        EXPECT_EQ(Algo::removeEndOfStringDot(unchanged), unchanged);
    }
}

TEST(JsonHelpersTest, EqualityIsLooseAndOneSided) {
    // Numbers may differ slightly, but the tolerance is no fixed distance: 0.00005 passes next to
    // 1, while 0.00001 fails next to 0. Two strings are compared as text. Objects are compared by
    // the keys of the first, so extra keys in the second do not matter, whereas arrays must have
    // the same length.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1", "1.00005", true},
        {"1", "1.001", false},
        {"0", "0.00001", false},
        {R"("1")", "true", true},
        {R"("1")", R"("1.0")", false},
        {"null", "0", false},
        {"[1, 2]", "[1, 2, 3]", false},
        {R"({"a": [1]})", R"({"a": ["1"], "b": 2})", true},
        {R"({"a": 1, "b": 2})", R"({"a": 1})", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(equals(Json::parse(a), Json::parse(b)), equal) << a << " and " << b;
    }
}

TEST(JsonHelpersTest, SortsMergesAndDumps) {
    const Json store = Json::parse(R"({"b": [{"9": 1, "10": 2}], "a": {"d": 1, "C": {}, "version": 0}, "version": 3})");
    // The listed keys come first at every level and the others follow in text order, which puts 10
    // before 9.
    EXPECT_EQ(ZJSON::stringifySorted(store, {"version"}),
              R"({"version":3,"a":{"version":0,"C":{},"d":1},"b":[{"10":2,"9":1}]})");
    // The merge is shallow: the later a replaces the earlier one with its x, and the null entry is
    // passed over.
    EXPECT_EQ(merge({Json::parse(R"({"a": {"x": 1}, "b": 1})"), Json(), Json::parse(R"({"a": {"y": 2}})")}).dump(),
              R"({"a":{"y":2},"b":1})");
    EXPECT_EQ(objToString(Json::parse(R"({"a": [0, "x"]})")),
              ">>Object\n    >>a:Array\n        >>0:null\n        >>1:x\n");
}

TEST(RandomTest, RepeatsItsSequenceAndKeepsItsPlaceWhenReseeded) {
    Random random(7);
    const double first = random.random();
    // Starts at 1 because one number has been drawn already. After a full buffer of draws the
    // sequence begins again with its first value.
    for (int draw = 1; draw < Random::BUFF_WIDTH * Random::BUFF_HEIGHT; ++draw) {
        const double value = random.random();
        ASSERT_TRUE(value > 0 && value < 1);
    }
    EXPECT_EQ(random.random(), first);

    Random other(8);
    EXPECT_NE(other.random(), first);
    // Reseeding changes the numbers but not the place. Both generators have one draw of their
    // sequence behind them, so both give the second value of seed 8.
    random.setSeed(8);
    EXPECT_EQ(random.random(), other.random());
}

TEST(RandomTest, WhatTheWeightsLeaveFallsToTheFirstIndex) {
    Random picker(3);
    Random twin(3);
    for (int draw = 0; draw < 100; ++draw) {
        const double value = twin.random();
        // Draws from 0.2 up to 0.5 pick index 1. Those below 0.2 belong to index 0, and so does
        // everything from 0.5 on, which the weights do not cover.
        EXPECT_EQ(picker.weightedRandom(std::array{0.2, 0.3}), value >= 0.2 && value < 0.5 ? 1 : 0);
    }
}

TEST(RandomTest, AShuffleDrawsOnceForEveryEntry) {
    Random shuffler(5);
    Random twin(5);
    std::vector list{0, 1, 2, 3, 4, 5};
    Shuffle::shuffle(list, shuffler);
    EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    // The first draw chooses the entry that ends up last. The list holds its own indexes, so a
    // draw of 0.5 would put 3 there.
    EXPECT_EQ(list.back(), static_cast<int>(twin.random() * 6));
    // The twin makes the other five draws; both generators are then level only if the shuffle took
    // exactly six.
    for (int draw = 1; draw < 6; ++draw) {
        twin.random();
    }
    EXPECT_EQ(shuffler.random(), twin.random());
}

TEST(RaytraceTest, WalksFromSideToSide) {
    using Cells = std::vector<Point>;
    // The line crosses x = 1 at y = 0.75, y = 1 at x = 1.5 and x = 2 at y = 1.25, and each
    // crossing adds the cell behind it.
    EXPECT_EQ(raytrace({0.5, 0.5}, {2.5, 1.5}), (Cells{{0, 0}, {1, 0}, {1, 1}, {2, 1}}));
    // Through a corner the walk steps in y first, so that neighbouring cells always share a side.
    EXPECT_EQ(raytrace({0.5, 0.5}, {1.5, 1.5}), (Cells{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(raytrace({0.9, 0}, {1.1, 0}), (Cells{{0, 0}}));
    // Cells are rounded down, so -1.5 lies in cell -2.
    EXPECT_EQ(raytrace({0.5, 0.5}, {-1.5, 0.5}), (Cells{{0, 0}, {-1, 0}, {-2, 0}}));
}

TEST_F(UtilitiesTest, FollowsDottedPaths) {
    struct Node : Object, ElementHolder {
        Ref<Object> element(std::string_view name) const override { return name == "next" ? next : nullptr; }
        Ref<Object> next;
    };
    const auto root = make<Node>();
    const auto middle = make<Node>();
    root->next = middle;
    // The last object holds no elements, so a path may end there but not lead any further.
    middle->next = make<Object>();
    EXPECT_EQ(getElementById(root, "next.next"), middle->next);
    EXPECT_FALSE(getElementById(root, "other.next"));
    EXPECT_FALSE(getElementById(root, "next.next.next"));
}

TEST_F(UtilitiesTest, NamesThePlatform) {
    // Android and desktop names carry the layout, while iPad and iPhone names ignore it.
    const std::tuple<DeviceKind, LayoutKind, std::string_view, bool> cases[] = {
        {DeviceKind::Android, LayoutKind::Tablet, "android-tablet", true},
        {DeviceKind::Android, LayoutKind::Phone, "android-phone", true},
        {DeviceKind::Ipad, LayoutKind::Tablet, "ipad", true},
        {DeviceKind::Iphone, LayoutKind::Tablet, "iphone", true},
        {DeviceKind::Desktop, LayoutKind::Phone, "desktop-phone", false},
    };
    for (const auto& [device, layout, word, mobile] : cases) {
        DeviceFacts::current() = DeviceFacts::profile(device, "en");
        LaunchOptions::current().layout = layout;
        EXPECT_EQ(System::platform(), word);
        EXPECT_EQ(System::isMobile(), mobile);
    }
}

TEST_F(UtilitiesTest, DescribesTheSystem) {
    // The device kind is not set here, which is why the platform is unknown below. The comma in
    // the runtime version is written as a dot.
    DeviceFacts::current() = {.cpuArchitecture = "ARM", .os = "Some OS", .runtimeVersion = "1,2", .manufacturer = "X"};
    EXPECT_EQ(System::os(), "Some OS 64bits(ARM)");
    EXPECT_EQ(System::version(), "1.2 release X Application");
    EXPECT_EQ(System::platform(), "unknown");
    // The architecture is named for ARM but left out for x86.
    DeviceFacts::current().cpuArchitecture = "x86";
    EXPECT_EQ(System::os(), "Some OS 64bits");

    BasePath::instance().setPathFromStage("app:/bin/game");
    // The path is kept up to its last slash. A name without a slash has no folder to offer and
    // leaves the earlier path in place.
    BasePath::instance().setPathFromStage("game");
    EXPECT_EQ(BasePath::instance().basePath, "app:/bin/");
}

}
}
