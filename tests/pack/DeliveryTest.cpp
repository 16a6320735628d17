/*
 * Checks what a repeated build does: which files it writes, which steps it runs again, which old
 * files it deletes, and whether its bytes stay the same. The tests change a source or delete
 * outputs between builds, then compare the number of files that build returns with the number of
 * steps that were cooked. A separate test covers how boxes are arranged on an atlas page.
 */
#include "pack/PackTest.h"
#include "pack/output/Page.h"

namespace quarrow {
namespace {

namespace fs = std::filesystem;

class DeliveryTest : public PackTest {
protected:
    DeliveryTest() {
        source("one", R"(<face name="f" font="title" glyphs="ab"/>
                         <pack name="p"><font name="f" size="20"/></pack>
                         <library><sound name="Ping"><notes program="12">c</notes><synth>0.1 pinknoise</synth></sound></library>
                         <picture file="classic/a.jxr" size="20x20"><art name="crab" size="20" x="10" y="10"/></picture>)");
        drawTexture("#F00");
    }

    // Replaces the second source as a whole. Its texture goes into the same pack as the font of
    // the first source, so a new colour changes the shared atlas but not the glyphs.
    void drawTexture(const std::string& color) {
        source("two/more",
               "<pack name='p'><texture name='t' size='8x8'><circle r='6' fill='" + color + "'/></texture></pack>");
    }

    auto everything() const {
        return std::tuple(packaged("ressources/p.atf"), packaged("classic/a.jxr"),
                          pack::readFile(bench.path("builtin.bin")));
    }
};

TEST_F(DeliveryTest, RemakesOnlyWhatChanged) {
    build();
    EXPECT_EQ(build(), 0U);

    const auto builtinTime = fs::last_write_time(bench.path("builtin.bin"));
    drawTexture("#0F0");
    EXPECT_EQ(build(), 2U) << "the atlas and its list";
    EXPECT_EQ(stepsCooked(), 2U) << "the drawing and the atlas";
    EXPECT_EQ(fs::last_write_time(bench.path("builtin.bin")), builtinTime) << "or the game would be linked again";

    // No source has changed here, so the build has to notice the lost output itself.
    fs::remove(bench.path("package/classic/a.jxr"));
    EXPECT_EQ(build(), 1U);
}

TEST_F(DeliveryTest, GivesTheSameBytesFromTheCacheAndWithoutIt) {
    build();
    const auto first = everything();

    // With the cache kept, the package comes back without a single step. builtin.bin lies outside
    // the package, so it is not deleted here.
    fs::remove_all(bench.path("package"));
    build();
    EXPECT_EQ(stepsCooked(), 0U);
    EXPECT_TRUE(everything() == first);

    fs::remove_all(bench.path("package"));
    fs::remove_all(bench.path("cache"));
    build();
    EXPECT_TRUE(everything() == first);
}

TEST_F(DeliveryTest, RedrawsAHeavyPartOnlyWhenItLooksDifferent) {
    const auto buildWith = [&](const std::string& names, const std::string& radius) {
        source("kit/land",
               "<let " + names + "/><part name='k.land' heavy='yes' r=''><circle r='{r}' fill='{used}'/></part>");
        source("two/more", "<picture file='land.atf' size='8x8'><k.land r='" + radius + "'/></picture>");
        build();
        return stepsCooked();
    };
    // The first build fills the cache, so its count is ignored. After it, a changed name that the
    // part does not use costs nothing, while a new fill or radius costs one step.
    buildWith("used='#F00' other='1'", "4");
    EXPECT_EQ(buildWith("used='#F00' other='2'", "4"), 0U);
    EXPECT_EQ(buildWith("used='#0F0' other='2'", "4"), 1U);
    EXPECT_EQ(buildWith("used='#0F0' other='2'", "5"), 1U);
}

TEST_F(DeliveryTest, RemovesItsOwnStaleFilesAndNoOthers) {
    build();
    // This file comes from outside the build, so it must outlive the cleaning that removes the
    // dropped picture.
    pack::writeFile(bench.path("package/classicSyncData/en.json"), "{}");
    source("one", "");
    build();
    EXPECT_FALSE(fs::exists(bench.path("package/classic/a.jxr")));
    EXPECT_TRUE(fs::exists(bench.path("package/classicSyncData/en.json")));
}

TEST(PageTest, KeepsBordersApartAndThePinnedBoxInItsCorner) {
    std::vector<pack::Box> sizes;
    for (int i = 1; i <= 120; ++i) {
        // The remainder is taken before the 1 is added, so widths run from 1 to 90 and heights
        // from 1 to 70. The first box is 38 x 54, and being pinned it has to land at 1, 1.
        sizes.push_back({0, 0, 1 + i * 37 % 90, 1 + i * 53 % 70});
    }
    const auto boxes = pack::Page::arrange(sizes, 1024, true).value();

    EXPECT_EQ(boxes[0], (pack::Box{1, 1, 38, 54}));
    for (const auto& a : boxes) {
        EXPECT_TRUE(a.x >= 1 && a.y >= 1 && a.x + a.width < 1024 && a.y + a.height < 1024);
        for (const auto& b : boxes) {
            // A gap of 2 leaves each box a border pixel of its own. The assertion ends the test at
            // the first overlap instead of reporting on up to 14,400 pairs.
            ASSERT_TRUE(&a == &b || a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                        b.y + b.height + 2 <= a.y);
        }
    }
    EXPECT_FALSE(pack::Page::arrange(sizes, 256));
}

}
}
