/*
 * Lays out short texts in a made-up font with round measures and compares glyph positions, fitted
 * sizes and pixels with values worked out by hand. At size 20, top left, the glyph in column c of
 * line r stands at (10c + 1, 22r + 5).
 */
#include "platform/text/BitmapText.h"

#include "support/DisplayTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre;

class BitmapTextTest : public DisplayTest {
protected:
    /// Size 20, lines of 20 with a leading of 2; every character advances by 10 and shows 8 × 10 at (1, 5).
    BitmapTextTest() {
        const auto atlas = plainTexture(16, 16);
        for (const char32_t character : {U'a', U'é'}) {
            font->addChar(character, {atlas->region({4, 4, 8, 10}), 1, 5, 10});
        }
        // A blank advances like a letter but has an empty region, and the positions expected below
        // include none for it.
        font->addChar(U' ', {atlas->region({}), 0, 0, 10});
    }

    Ref<BitmapText> text(const char* words, BitmapTextStyle style) { return make<BitmapText>(font, words, style); }

    static BitmapTextStyle topLeft(Size box, bool autoScale = true) {
        return {.box = box, .hAlign = TextAlign::Left, .vAlign = VerticalAlign::Top, .autoScale = autoScale};
    }

    // Positions come in child order, which the tests expect to be reading order.
    static std::vector<Point> glyphsOf(const Ref<BitmapText>& text) {
        std::vector<Point> positions;
        for (const auto& glyph : text->children()) {
            positions.push_back(glyph->position());
        }
        return positions;
    }

    Ref<BitmapFont> font = make<BitmapFont>("Plain_20", 20, 20, 2);
};

TEST_F(BitmapTextTest, WrapsAtBlanksAndBreaks) {
    EXPECT_THAT(glyphsOf(text("a a éa\r\n\na", topLeft({45, 100}))),
                ElementsAre(Point{1, 5}, Point{21, 5}, Point{1, 27}, Point{11, 27}, Point{1, 71}));
}

TEST_F(BitmapTextTest, AlignsEachLineWithoutTheBlanksAroundItsBreak) {
    for (const char* words : {"aa \na", "aa\n a", "aa  \n  a"}) {
        EXPECT_THAT(glyphsOf(text(words, {.box = {100, 62}})), ElementsAre(Point{41, 15}, Point{51, 15}, Point{46, 37}))
            << words;
    }
    // Size 40 doubles everything: the glyph advances by 20, so it stands at 100 − 20 + 2 = 82 and
    // 60 − 40 + 10 = 30.
    EXPECT_THAT(glyphsOf(text("a", {{100, 60}, 40, 0, 1, TextAlign::Right, VerticalAlign::Bottom})),
                ElementsAre(Point{82, 30}));
}

TEST_F(BitmapTextTest, ShrinksUntilItFitsWithNoWordBroken) {
    // The last glyph counts by its visible edge, 20 + 1 + 8 = 29, so "aaa" fits 29. Two lines at
    // 15 fill 30 before any leading, hence 14. Size 3 is the floor.
    const std::tuple<const char*, Size, double> cases[]{
        {"aaa", {29, 20}, 20},   {"aaa", {100, 15}, 15},  {"aaaa", {20, 100}, 10},
        {"aa aa", {30, 42}, 20}, {"aa aa", {30, 30}, 14}, {"a", {0, 0}, 3},
    };
    for (const auto& [words, box, size] : cases) {
        EXPECT_EQ(text(words, {.box = box})->fittedSize(), size) << words << " in " << box.width;
    }
}

TEST_F(BitmapTextTest, WithoutShrinkingBreaksWordsAndDropsLines) {
    // The second line ends at 42 and a third would end at 64, past 45, so the rest is dropped.
    const auto cut = text("aaa a a", topLeft({20, 45}, false));
    EXPECT_THAT(glyphsOf(cut), ElementsAre(Point{1, 5}, Point{11, 5}, Point{1, 27}));
    EXPECT_FALSE(cut->fits());
}

TEST_F(BitmapTextTest, KnowsWhetherItFitsItsBox) {
    // Unscaled, a single line counts as fitting even in a box lower than itself. Twelve letters
    // are too wide for 10 even at size 3.
    const std::tuple<const char*, Size, bool, bool> cases[]{
        {"aa aa", {30, 42}, false, true}, {"aa aa", {30, 30}, true, true}, {"aa aa", {30, 30}, false, false},
        {"aaa", {20, 20}, false, false},  {"a", {100, 10}, false, true},   {"aaaaaaaaaaaa", {10, 10}, true, false},
    };
    for (const auto& [words, box, autoScale, fits] : cases) {
        EXPECT_EQ(text(words, topLeft(box, autoScale))->fits(), fits)
            << words << " in " << box.width << "x" << box.height;
    }
}

TEST_F(BitmapTextTest, ANewTextReplacesTheGlyphsAndReportsThoseThatAreMissing) {
    const auto label = text("aaa", topLeft({100, 20}));
    label->setText("a?a");
    // The unknown character takes no width: the second a follows directly at 11.
    EXPECT_THAT(glyphsOf(label), ElementsAre(Point{1, 5}, Point{11, 5}));
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("lacks \"?\"")));
}

TEST_F(BitmapTextTest, DrawsTintedGlyphs) {
    resizeWindow(100, 40);
    classic().addChild(text("aa", {.box = {100, 40}, .color = 0xFF0000, .alpha = 0.5}));
    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), (Rect{41, 15, 18, 10}));
    EXPECT_THAT(shot.at(44, 20), IsColor(0x800000));
}

TEST_F(BitmapTextTest, TheRegistryIgnoresCaseAndKeepsASuccessor) {
    BitmapFontRegistry& fonts = BitmapFontRegistry::instance();
    const auto successor = make<BitmapFont>("PLAIN_20", 20, 20);
    fonts.add(font);
    fonts.add(successor);
    // Removal goes by the font, not its name, so the successor under the same name stays.
    fonts.remove(font);
    EXPECT_EQ(fonts.find("plain_20"), successor);
    EXPECT_THAT(fonts.names(), ElementsAre("PLAIN_20"));
    fonts.remove(successor);
    EXPECT_FALSE(fonts.find("plain_20"));
}

}
}
