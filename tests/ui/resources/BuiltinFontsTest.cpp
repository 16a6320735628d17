#include "platform/text/TextField.h"
#include "support/ScreenTest.h"

namespace quarrow {
namespace {

class BuiltinFontsTest : public ScreenTest {
protected:
    static double widthOf(std::string_view text) {
        return make<TextField>(TextFormat{.font = "Londrina Solid", .size = 26}, text)->textWidth();
    }
};

// The face's "j" reaches left of its origin, under the blank before it, which all but closed the gap of "aan je".
TEST_F(BuiltinFontsTest, ABlankKeepsItsWidthBeforeALetterThatReachesBackUnderIt) {
    EXPECT_GT(widthOf("aan je"), widthOf("aan ") + widthOf("je") + 1);
    EXPECT_GT(widthOf("10\u00A0juwelen"), widthOf("10\u00A0") + widthOf("juwelen") + 1) << "a no-break space";
    EXPECT_NEAR(widthOf("aan ne"), widthOf("aan ") + widthOf("ne"), 0.5);
    EXPECT_NEAR(widthOf("aanje"), widthOf("aan") + widthOf("je"), 0.5);
}

}
}
