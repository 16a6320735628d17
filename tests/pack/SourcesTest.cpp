/*
 * Follows source files from the expressions in their attributes to the expanded elements and the
 * faults that stop a build. Expressions are tested on a scope alone, and expansion by loading the
 * bench's content and comparing a short summary of the tree. Faults go through a whole build,
 * because some of them only show when things are drawn, placed or encoded.
 */
#include "pack/source/Sources.h"
#include "pack/PackTest.h"
#include "pack/source/Expression.h"

#include <fmt/ranges.h>

#include <ranges>

namespace quarrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ExpressionTest, FillsInTexts) {
    pack::Scope scope;
    scope.bind("w", 64);
    scope.bind("state", std::string("down"));
    scope.bind("order", std::string("07"));
    // With w = 64 the first case is 32 + 8 = 40. The text "07" keeps its zero when printed but
    // counts as 7 in a sum. at() wraps round, so -1 is the last word and 4 the second of three.
    // The point 13,4 lies beyond the segment's end at 10,0, hence 5 and not 4. The last case shows
    // that %{name} is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"{w / 2 - 4 * -2}", "40"},
        {"{(1 + 2) * 3 % 4}x{0.1 + 0.2}", "1x0.3"},
        {"{order} {order + 1} {state + '_' + w} {pad(7, 3)}", "07 8 down_64 007"},
        {"{state == 'down' and not w < 10 ? 'a' : w ? 'b' : 'c'}", "a"},
        {"{w > 99 ? missing.field / 0 : 'untaken branches are not evaluated'}", "untaken branches are not evaluated"},
        {"{'' or 'no' or state}", "down"},
        {"{at('a b c', -1)}{at('a b c', 4)} {among('b', 'ab c')}", "cb 0"},
        {"{mix(#000, #FF8000, 0.5)}", "#804000"},
        {"{distance(5, 3, '0 0 10 0; 50 50')} {distance(13, 4, '0 0 10 0')}", "3 5"},
        {"{roomiest(0, 0, 64, 0, '0 0; 64 0')}", "32 0 32"},
        {"%{name} has {w}", "%{name} has 64"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(pack::interpolate(text, scope).text(), expected) << text;
    }
}

class SourcesTest : public PackTest {
protected:
    /// The expanded sources in short: name[attribute values](children).
    std::string expanded() const {
        return summary(pack::Sources::load(bench.path("content"), pack::Cache(bench.path("cache"))).declarations);
    }

    // Calls itself for the children. Attribute names are left out, so the expected texts depend on
    // the order in which a node keeps its attributes.
    static std::string summary(const std::vector<pack::Node>& nodes) {
        std::string text;
        for (const pack::Node& node : nodes) {
            text += fmt::format("{}[{}]", node.name, fmt::join(std::views::values(node.attributes), " "));
            if (!node.children.empty()) {
                text += "(" + summary(node.children) + ")";
            }
        }
        return text;
    }
};

TEST_F(SourcesTest, RepeatsAndLeavesOutElements) {
    // Row p takes n = 1 from the table and q has its own 2, which gives p1, q1 and q2. In the
    // second loop the condition drops y, yet z keeps index 2: the index counts the items before
    // any are left out.
    source("a", R"(<table name="rows" n="1"><row id="p"/><row id="q" n="2"/></table>
                   <a for="row in rows; i in 1..{row.n}" v="{row}{i}"/>
                   <with for="key, n in x:1 y:2 z:3" if="n != 2" twice="{n * 2}"><b v="{index}{key}{twice}"/></with>)");
    EXPECT_EQ(expanded(), "a[p1]a[q1]a[q2]b[0x2]b[2z6]");
}

TEST_F(SourcesTest, PartsSeeTheirOwnFileAndSlotsTheirUsers) {
    source("kit/palette", R"(<let shared="kit"/>)");
    // Inside the 8x4 texture w is 8 and h is 4, and the user's n = 2 replaces the default 1, so m
    // is 6. The part's own text sees "home" from its file while the slotted c still sees "user".
    // The x, which the part doesn't declare, ends up on a g around it.
    source("a", R"(<let own="user"/>
                   <t size="8x4"><z.outer n="2" x="5"><c v="{own}"/></z.outer><call part="z.{'inner'}"/></t>)");
    source("z", R"(<let own="home"/>
                   <part name="z.inner"><i v="{w}"><slot/></i></part>
                   <part name="z.outer" n="1" m="{n + h}"><z.inner><o v="{own} {shared} {m}"/><slot/></z.inner></part>)");
    EXPECT_EQ(expanded(), "t[8x4](g[5](i[8](o[home kit 6]c[user]))i[8])");
}

TEST_F(SourcesTest, FaultsNameTheirFileLineAndReason) {
    const auto texture = [](const std::string& drawing) {
        return "<pack name='p'><texture name='t' size='8x8'>\n" + drawing + "</texture></pack>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"\n<pack name='p'></wrong>", "Start-end tags mismatch"},
        {texture("<rect width='{wide}'/>"), "unknown name wide"},
        {texture("<rect width='8' height='8' fill='gold'/>"), "\"gold\" is not a colour"},
        {texture("<kit.missing/>"), "is neither a part"},
        {texture("<art name='palm-trees' size='8'/>"), "palm-tree"},
        {texture("<label text='漢' size='8'/>"), "that its font lacks"},
        {texture("<label tr='Hello' size='8'/>"), "only be translated"},
        {"<part name='a.b' color='#fff'/>" + texture("<a.b colour='#000'/>"), "has no attribute colour"},
        {"<part name='a.b'>\n<a.b/></part><a.b/>", "uses itself without end"},
        {"<pack name='p'>\n<texture name='t' size='8x8'/></pack>", "draws nothing"},
        {"<pack name='p'><texture name='t' size='8x8'/>\n<texture name='t' size='8x8'/></pack>", "already in p"},
        {"<face name='f' font='text'/><pack name='p'>\n<font name='f' size='120' glyphs='(' line='2'/></pack>",
         "too large"},
        {"\n<picture file='../out.png' size='8x8'/>", "not a path within the package"},
        {"<library><symbol name='S'>\n<image picture='none'/></symbol></library>", "not a picture of this library"},
        {"<library><symbol name='S'><clip>\n<clip symbol='S'/></clip></symbol></library>", "contain itself"},
        {"<library><symbol name='S'><clip>\n<key frame='1' ease='soft'/></clip></symbol></library>", "an ease"},
        {"<sound file='s.mp3'>\n<synth>0.1 sine 440 vol 0</synth></sound>", "is silent"},
    };
    for (const auto& [elements, reason] : cases) {
        // Overwrites the file of the case before, so that one fault at a time is in the content
        // folder.
        source("faulty", elements);
        EXPECT_THAT([&] { build(); }, ThrowsMessage<pack::SourceError>(
                                          testing::AllOf(HasSubstr("faulty.art.xml:2: "), HasSubstr(reason))))
            << elements;
    }
}

TEST_F(SourcesTest, AFaultyCatalogueFailsTheBuild) {
    translate("de_DE", "Line\\n", "Zeile");
    EXPECT_THAT([&] { build(); }, ThrowsMessage<std::runtime_error>(HasSubstr("de_DE.po:5")));
}

}
}
