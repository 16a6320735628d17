/*
 * Parses small pieces of markup over a base format and compares the resulting runs of text and
 * format with expected ones. The cases cover broken entities and tags, nested formats with a style
 * for `body`, and a round trip through the writer.
 */
#include "platform/text/Markup.h"

#include <gtest/gtest.h>

namespace quarrow {
namespace {

const TextFormat BASE = TextFormat::standard();

TEST(MarkupTest, ForgivesWhateverItIsGiven) {
    const std::pair<const char*, const char*> cases[]{
        {"&#8364;4 &#x24; &lt;&amp;&gt;", "€4 $ <&>"},
        {"R&D &nope; &#0; &#xD800; &", "R&D &nope; &#0; &#xD800; &"},
        {"1 < 2 > 0 <3 <b", "1 < 2 > 0 <3 <b"},
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<P>a</P><p>b</p>", "a\nb"},
        {"a<p>b", "a\nb"},
        {"</b><a href='x'>link</font><>", "link<>"},
        {"<font size= color='zz\" =>x<", "x<"},
    };
    for (const auto& [markup, expected] : cases) {
        std::string text;
        for (const TextRun& run : parseMarkup(markup, BASE)) {
            text += run.text;
        }
        EXPECT_EQ(text, expected);
    }
}

TEST(MarkupTest, FormatsNestAndEndWithTheirTags) {
    const TextFormat paragraph = BASE.with({.size = 9, .align = TextAlign::Center});
    // `SIZE='+2'` counts from the 9 that the `body` style sets, which gives 11. The unclosed `<b>`
    // ends with the FONT around it, so "d" is back in the paragraph's format.
    const TextFormat red = paragraph.with({.font = "Big Face", .size = 11, .color = 0xE8322B, .letterSpacing = 2});
    EXPECT_EQ(parseMarkup(R"(<body><P ALIGN="CENTER">a<FONT FACE="Big Face" SIZE='+2' COLOR=#E8322B KERNING="1")"
                          R"( LETTERSPACING="2">b<b>c</FONT>d)",
                          BASE, {{"body", {.size = 9}}}),
              (std::vector<TextRun>{{"a", paragraph}, {"b", red}, {"c", red.with({.bold = true})}, {"d", paragraph}}));
}

TEST(MarkupTest, ReadsBackWhatItWritesOverAnyBase) {
    const std::vector<TextRun> runs{
        {"<b> & \"é\"\r", BASE.with({.font = "A \"B\"", .size = 10.5, .align = TextAlign::Right, .leading = -2})},
        {"x\n", BASE.with({.color = 0x0000FF, .underline = true})}};
    // The base differs from the runs in size, boldness and leading, so a value the writer left out
    // would be read back wrongly.
    EXPECT_EQ(parseMarkup(toMarkup(runs), BASE.with({.size = 40, .bold = true, .leading = 5})), runs);
}

}
}
