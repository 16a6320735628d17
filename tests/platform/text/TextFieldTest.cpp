/*
 * Places text fields on the classic stage and checks them in two ways: by the numbers their layout
 * reports, and by the pixels of a screenshot taken after the change. Most expected values are
 * relative to another measurement of the same font, since the fonts of the system decide the
 * absolute ones. Input goes through the shared router, as taps and keys. Fonts, aliases and
 * baseline shifts go into the one FontRegistry instance, so a test that measures a font before
 * changing it depends on that order.
 */
#include "platform/text/TextField.h"

#include "platform/events/CommonEvents.h"
#include "platform/files/FileIo.h"
#include "platform/input/InputRouter.h"
#include "platform/text/FontRegistry.h"
#include "support/DisplayTest.h"

#include <fmt/format.h>

namespace quarrow {
namespace {

using testing::ElementsAre;

class TextFieldTest : public DisplayTest {
protected:
    TextFieldTest() { resizeWindow(300, 200); }

    /// A white field of size 20 on the classic stage.
    static Ref<TextField> field(std::string_view text, const TextFormat& format = {}) {
        // The given format is laid over size 20 and white, so a test names just the values it
        // cares about.
        return place<TextField>(classic(), {}, TextFormat{.size = 20, .color = 0xFFFFFF}.with(format), text);
    }

    static std::vector<std::string> linesOf(const TextField& field) {
        std::vector<std::string> lines;
        lines.reserve(field.numLines());
        for (int index = 0; index < field.numLines(); ++index) {
            lines.push_back(field.lineText(index));
        }
        return lines;
    }

    /// The file of one of the system's fonts.
    static Bytes systemFont(const char* pattern) {
        const TemporaryFolder folder;
        const auto copy = folder.path() / "font";
        // The doubled braces come out of fmt as single ones, so fc-match gets `%{file}` and prints
        // the path of the matching font.
        const auto command = fmt::format(R"sh(cp "$(fc-match -f '%{{file}}' {})" '{}')sh", pattern, copy.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return readFile(copy);
    }
};

TEST_F(TextFieldTest, MeasurementsFollowTheFormatAtOnce) {
    const auto text = field("Treasure");
    const Size plain{text->textWidth(), text->textHeight()};
    text->setTextFormat({.size = 40});
    EXPECT_NEAR(text->textWidth(), 2 * plain.width, 0.1);
    text->setTextFormat({.size = 20, .leading = 5, .letterSpacing = 2});
    // Eight letters have seven gaps, and the spacing of 2 goes into the gaps alone. The single
    // line does count its leading of 5.
    EXPECT_NEAR(text->textWidth(), plain.width + 7 * 2, 0.1);
    EXPECT_NEAR(text->textHeight(), plain.height + 5, 0.01);

    text->setDefaultTextFormat({.leading = 5});
    text->setText("a\r\nb\rc\n");
    // A break stays at the end of its line, and "\r\n" is one break. The final "\n" opens an empty
    // fourth line, so index 4 is the first one out of range.
    EXPECT_THAT(linesOf(*text), ElementsAre("a\r\n", "b\r", "c\n", ""));
    // Four lines count the leading three times: the empty last line adds its height but no
    // leading.
    EXPECT_NEAR(text->textHeight(), 4 * plain.height + 3 * 5, 0.1);
    EXPECT_THROW(text->lineText(4), std::out_of_range);
}

TEST_F(TextFieldTest, WrapsBetweenWordsAndOnlyThenWithinOne) {
    const auto text = field("été été étéétéétéété");
    // Room for nine letters, the gutter on both sides and 1 to spare. The last word has twelve
    // letters, so it moves to a line of its own first and is then cut after nine.
    text->setWidth(field("étéétéété")->textWidth() + 2 * TextField::GUTTER + 1);
    EXPECT_EQ(text->numLines(), 1);
    text->setWordWrap(true);
    EXPECT_THAT(linesOf(*text), ElementsAre("été été ", "étéétéété", "été"));
}

TEST_F(TextFieldTest, KnowsWhenItsBoxCutsTheText) {
    const auto text = field("Treasure");
    text->setWidth(text->textWidth() + 2 * TextField::GUTTER);
    // The box now fits the text exactly, so the one letter more in "Treasures" is already too
    // wide.
    text->setHeight(text->textHeight() + 2 * TextField::GUTTER);
    EXPECT_TRUE(text->showsAllText());
    text->setText("Treasures");
    EXPECT_FALSE(text->showsAllText()) << "too wide";
    text->setWordWrap(true);
    text->setMultiline(true);
    // The box is one word wide and one line high, so the second word wraps to a line that lies
    // below it.
    text->setText("Treasure Treasure");
    EXPECT_EQ(text->numLines(), 2);
    EXPECT_FALSE(text->showsAllText()) << "a line below the box";
    text->setAutoSize(AutoSize::Left);
    EXPECT_TRUE(text->showsAllText()) << "a box that grows";
}

TEST_F(TextFieldTest, AutoSizeKeepsItsSideInPlace) {
    // The share tells which point of the box must stay put: 0 is its left edge, 0.5 its centre, 1
    // its right edge. With a width of 400 set at x 0, these lie at 0, 200 and 400.
    for (const auto& [autoSize, share] :
         {std::pair{AutoSize::Left, 0.0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1.0}}) {
        const auto text = field("");
        text->setScale(2);
        text->setAutoSize(autoSize);
        text->setWidth(400);
        for (const char* words : {"A rather long text", "Go"}) {
            text->setText(words);
            // Width and height are in the parent's units, so the scale of 2 applies to the text
            // and to the margin of 4 around it.
            EXPECT_DOUBLE_EQ(text->width(), 2 * (text->textWidth() + 4));
            EXPECT_DOUBLE_EQ(text->height(), 2 * (text->textHeight() + 4));
            EXPECT_NEAR(text->x() + share * text->width(), share * 400, 1e-9);
        }
        text->setWordWrap(true);
        // With word wrap the width stays as set and the height alone follows the text. At scale 2,
        // more than four line heights means at least two lines.
        text->setWidth(200);
        text->setText("A rather long text");
        EXPECT_NEAR(text->width(), 200, 1e-9);
        EXPECT_GT(text->height(), 4 * text->lineHeight(0));
    }
}

TEST_F(TextFieldTest, AppliedFormatsLastUntilPlainTextIsSet) {
    const auto text = field("");
    text->setHtmlText("a<font size='30'>b</font>");
    // The letters have sizes 20 and 30, and a value that differs within the text is reported as
    // none.
    EXPECT_EQ(text->textFormat().size, std::nullopt);
    text->setTextFormat({.size = 9});
    text->setHtmlText(text->htmlText());
    EXPECT_EQ(text->textFormat().size, 9);
    text->setText(text->text());
    EXPECT_EQ(text->textFormat(), text->defaultTextFormat());

    text->setStyleSheet(StyleSheet{});
    // With a style sheet set, the field keeps the markup as it was given. Setting another sheet
    // formats that same markup again, which is how "ab" comes to size 7 without new text.
    text->setHtmlText("<body>" + text->htmlText() + "</body>");
    text->setStyleSheet(StyleSheet{{"body", {.size = 7}}});
    EXPECT_EQ(text->htmlText(), "<body>ab</body>");
    EXPECT_EQ(text->textFormat().size, 7);
}

TEST_F(TextFieldTest, SurvivesBadTextAndBadNumbers) {
    // The length of 4 is needed because the string holds a zero byte, at which a plain literal
    // would end. The bad byte and the zero count as characters too, and each of the four gets its
    // own line.
    const auto text = field(std::string("a\xFF\0b", 4), {.size = -3, .letterSpacing = std::nan("")});
    text->setWordWrap(true);
    text->setWidth(0);
    text->setScaleX(0);
    text->setWidth(50);
    EXPECT_EQ(text->numLines(), 4);
}

TEST_F(TextFieldTest, DrawsWithRegisteredFontsByTheirAliases) {
    FontRegistry& fonts = FontRegistry::instance();
    // Measured before the alias exists, when "Ledger" still falls back to another font. Afterwards
    // "iii" and "WWW" must be equally wide, which holds for a monospaced font.
    const double proportional = field("iii", {.font = "Ledger"})->textWidth();
    const FontFace face = fonts.add(systemFont("monospace"));
    fonts.addAlias("Ledger", face);
    EXPECT_GT(field("iii", {.font = "Ledger"})->textWidth(), proportional);
    EXPECT_EQ(field("iii", {.font = "Ledger"})->textWidth(), field("WWW", {.font = "Ledger"})->textWidth());

    // A line break needs no glyph, so it does not make the answer false.
    EXPECT_TRUE(fonts.hasGlyphs("Ledger", "été\n"));
    EXPECT_FALSE(fonts.hasGlyphs("Ledger", "\U000F1234"));
    fonts.setDefaultFamily(face.family);
    EXPECT_EQ(fonts.resolve("Unknown", true), face);
    EXPECT_THROW(fonts.add(asBytes("no font")), FormatError);
}

TEST_F(TextFieldTest, DrawsAlignedAndColouredPixels) {
    const auto text = field("");
    text->setSize(200, 60);
    text->setHtmlText("<p align='right'><font color='#FF0000' size='40'>█</font></p>");
    const Screenshot right;
    // The box is 200 wide and the text stops 2 short of its edge, at 198.
    EXPECT_NEAR(right.drawnArea().right(), 198, 1.5);
    EXPECT_THAT(right.at(190, 25), IsColor(0xFF0000));

    text->setTextFormat({.color = 0x00FF00, .align = TextAlign::Center});
    const Screenshot centred;
    EXPECT_NEAR(centred.drawnArea().center().x, 100, 1.5);
    EXPECT_THAT(centred.at(100, 25), IsColor(0x00FF00));
}

// Each letter lands where the layout puts it, to a fraction of a pixel: a letter set on the nearest whole pixel opened
// gaps within small words ("Desco nto") and all but closed their blanks.
TEST_F(TextFieldTest, SetsEachLetterAtItsPlaceWithinAPixel) {
    for (const double size : {9.0, 10.0, 11.0, 12.0, 13.0, 14.0}) {
        const auto text = field("█  █  █  █  █  █  █  █", {.size = size});
        text->setAutoSize(AutoSize::Left);
        const Screenshot shot;
        const Rect drawn = shot.drawnArea();
        // Where the ink of each block is centred across, from the columns between which nothing is drawn.
        std::vector<double> centres;
        double weight = 0;
        double moment = 0;
        // The loop includes the column at the right end of the drawn area, because a block is
        // stored when an empty column follows it. Without that column the eighth block would be
        // missing.
        for (int x = int(drawn.x); x <= int(drawn.right()); ++x) {
            double column = 0;
            for (int y = int(drawn.y); y < int(drawn.bottom()); ++y) {
                // White text on black makes any one channel a measure of coverage, and the shift
                // picks red. Partly covered columns thus pull the centre by fractions of a pixel.
                column += double(shot.at(x, y) >> 16) / 0xFF;
            }
            if (column > 0) {
                weight += column;
                moment += column * (x + 0.5);
            } else if (weight > 0) {
                centres.push_back(moment / weight);
                weight = moment = 0;
            }
        }
        ASSERT_EQ(centres.size(), 8U) << size;
        // The mean of the seven gaps is the reference, so no font width needs to be known.
        const double pitch = (centres.back() - centres.front()) / 7;
        for (std::size_t index = 1; index < centres.size(); ++index) {
            EXPECT_NEAR(centres[index] - centres[index - 1], pitch, 0.15) << "size " << size << ", block " << index;
        }
        // A field left on the stage would show up in the next size's screenshot.
        text->removeFromParent();
    }
}

TEST_F(TextFieldTest, CentresEachLineWithoutTheBlanksAroundItsBreak) {
    const auto text = field("");
    text->setSize(200, 60);
    const auto drawn = [&](const char* words) {
        text->setText(words);
        // The alignment has to follow the text, since setting plain text returns to the default
        // format.
        text->setTextFormat({.align = TextAlign::Center});
        return Screenshot().drawnArea();
    };
    const Rect plain = drawn("█\n█");
    for (const char* spaced : {"█ \n█", "█\n  █", "█\t\r\n █"}) {
        EXPECT_EQ(drawn(spaced), plain) << spaced;
    }
}

TEST_F(TextFieldTest, ABaselineShiftMovesTheLettersAndNotTheLines) {
    const auto text = field("H");
    const double height = text->textHeight();
    const Rect before = Screenshot().drawnArea();
    FontRegistry::instance().setBaselineShift("sans-serif", 0.25);
    text->setTextFormat({});
    // A shift of 0.25 at size 20 is 5 pixels downwards.
    EXPECT_EQ(Screenshot().drawnArea(), before.movedBy({0, 5}));
    EXPECT_NEAR(text->textHeight(), height, 1e-9);
}

TEST_F(TextFieldTest, DrawsNothingFarOutsideItsBox) {
    const auto text = field("████████████\n█\n█");
    // Two lines fit into the height and the third does not. Twelve blocks of size 20 are far wider
    // than 60.
    text->setSize(60, 2 * text->lineHeight(0) + 4);
    const Rect drawn = Screenshot().drawnArea();
    EXPECT_NEAR(drawn.right(), 60, 1.5);
    EXPECT_NEAR(drawn.bottom(), text->height(), 3);

    text->setText("");
    text->setBackground(0x0000FF);
    text->setBorder(0xFF0000);
    const Screenshot framed;
    EXPECT_THAT(framed.at(0, 20), IsColor(0xFF0000));
    EXPECT_THAT(framed.at(30, 20), IsColor(0x0000FF));
}

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    InputRouter& input = InputRouter::instance();
    const auto text = field("aé");
    int changes = 0;
    text->on(CommonEvent::CHANGE, owner(), [&] { ++changes; });
    const auto tap = [&](Point position) {
        input.press(position);
        input.release(position);
    };
    // The field is not editable yet, so the tap gives it no caret and the "x" goes nowhere.
    tap({90, 10});
    input.type("x");
    EXPECT_EQ(text->text(), "aé");

    text->setEditable(true);
    tap({90, 10});
    // The tap beyond the text puts the caret at the end, and Left moves it before "é". Typing
    // gives "aüé" without the line break, the first Delete removes "é", and the second finds
    // nothing to remove.
    input.keyDown({Key::Left});
    input.type("ü\n");
    input.keyDown({Key::Delete});
    input.keyDown({Key::Delete});
    EXPECT_EQ(text->text(), "aü");
    input.keyDown({Key::Backspace});
    tap({3, 10});
    input.type("b");
    EXPECT_EQ(text->text(), "ba");
    // The four changes are the typed "ü", one Delete, the Backspace and the typed "b". The Delete
    // at the end of the text does not count.
    EXPECT_EQ(changes, 4);

    text->setText("é");
    // The caret stays after one character, which is two bytes in "é", so the "c" lands behind the
    // whole letter.
    input.type("c");
    EXPECT_EQ(text->text(), "éc");
}

TEST_F(TextFieldTest, ScrollsToTheCaret) {
    const auto text = field("█                              ");
    text->setEditable(true);
    InputRouter::instance().setFocus(text);
    // The focus puts the caret behind the blanks, and the text scrolls so far that the block
    // leaves the view. Home brings it back.
    EXPECT_THAT(Screenshot().at(8, 14), IsColor(0x000000));
    InputRouter::instance().keyDown({Key::Home});
    EXPECT_THAT(Screenshot().at(8, 14), IsColor(0xFFFFFF));
}

}
}
