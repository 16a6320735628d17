#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "support/Screenshot.h"

namespace quarrow {
namespace {

constexpr TextFormat BODY{.font = "Londrina Solid", .size = 26};

class BuiltinFontsTest : public ScreenTest {
protected:
    static double widthOf(std::string_view text) { return make<TextField>(BODY, text)->textWidth(); }
};

// The face's "j" reaches left of its origin, under the blank before it, which all but closed the gap of "aan je".
TEST_F(BuiltinFontsTest, ABlankKeepsItsWidthBeforeALetterThatReachesBackUnderIt) {
    EXPECT_GT(widthOf("aan je"), widthOf("aan ") + widthOf("je") + 1);
    EXPECT_GT(widthOf("10\u00A0juwelen"), widthOf("10\u00A0") + widthOf("juwelen") + 1) << "a no-break space";
    EXPECT_NEAR(widthOf("aan ne"), widthOf("aan ") + widthOf("ne"), 0.5);
    EXPECT_NEAR(widthOf("aanje"), widthOf("aan") + widthOf("je"), 0.5);
}

// The blank is widened only as much as keeps it open between the two letters' ink: by the whole reach of the hook, low
// under the blank, "60 juwelen" read as "60  juwelen".
TEST_F(BuiltinFontsTest, ABlankBeforeALetterThatReachesBackWidensByLessThanHalfABlank) {
    const double blank = widthOf("aan  ne") - widthOf("aan ne");
    for (const auto& [before, after] : {std::pair{"60\u00A0", "juwelen"}, std::pair{"aan ", "je"}}) {
        const double widening = widthOf(std::string(before) + after) - widthOf(before) - widthOf(after);
        EXPECT_LT(widening, blank / 2) << before << after;
    }
}

// The letters after such blanks move right by as much, and the picture of the text reaches as far: "aan je inventaris!"
// lost its mark at the end.
TEST_F(BuiltinFontsTest, TheLettersAfterAWidenedBlankAreDrawnWhole) {
    const auto drawnRight = [](std::string_view text) {
        const auto field = place<TextField>(classicRoot(), {}, BODY.with({.color = 0xFFFFFF}), text);
        field->setAutoSize(AutoSize::Left);
        const double right = Screenshot().drawnArea().right();
        field->removeFromParent();
        return right;
    };
    const double plain = drawnRight("ne ne ne ne ne ne H");
    const double widened = drawnRight("je je je je je je H");
    EXPECT_NEAR(widened - plain, widthOf("je je je je je je H") - widthOf("ne ne ne ne ne ne H"), 1.5);
}

// A line that its widened blanks would take past the room it wraps in is wrapped again, so that no letter is cut.
TEST_F(BuiltinFontsTest, AWrappedLineWithWidenedBlanksKeepsWithinItsRoom) {
    const auto field = make<TextField>(BODY, "aan je jas, aan je jurk en aan je juwelen");
    field->setWordWrap(true);
    for (double width = 80; width < 420; width += 3) {
        field->setWidth(width);
        EXPECT_LE(field->textWidth(), width - 2 * TextField::GUTTER + 0.01) << width;
    }
}

}
}
