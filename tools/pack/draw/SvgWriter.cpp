/*
 * Translates a tree of drawing elements into SVG text. For each element, writeElement opens groups
 * for its effects, pushes its recolourings, writes it and its children, and then undoes both.
 * Markup collects in one string, while filters, clip paths and gradients collect in another and
 * are referred to by id. Colours are changed as they are written, by all recolourings then on the
 * stack. The strings are not cleared between calls to write, so each document needs its own
 * writer.
 */
#include "pack/draw/SvgWriter.h"

#include "pack/draw/Svg.h"
#include "pack/source/Value.h"

#include <fmt/format.h>

#include <ranges>

namespace quarrow::pack {
namespace {

constexpr std::string_view SHAPES = "g path rect circle ellipse line polyline polygon defs use clipPath mask pattern "
                                    "linearGradient radialGradient stop filter";
// Attributes that become groups or recolourings; writeShape therefore keeps them out of a shape's
// own tag.
constexpr std::string_view EFFECTS = "scale rotate flip clip tint grey shadow glow blur";
// SVG's default area reaches only 10% beyond the element, which would cut off wide blurs and
// shadows.
constexpr std::string_view FILTER_AREA = R"(x="-75%" y="-75%" width="250%" height="250%")";

bool isFilterStep(const Node& element) {
    return element.name.starts_with("fe");
}

/// Whether `x` and `y` move the element's origin, rather than being SVG's own.
bool isPlaced(const Node& element) {
    return isAmong(element.name, "g art label path");
}

// SVG applies the last step first, so flipping, scaling and turning happen around the element's
// own origin before it is moved. With x=10, rotate=90 and scale=2, the point (1, 0) goes to (2,
// 0), (0, 2) and finally (10, 2).
std::string transformOf(const Node& element) {
    std::string transform;
    if (isPlaced(element) && (element.has("x") || element.has("y"))) {
        transform += fmt::format("translate({} {})", element.number("x", 0), element.number("y", 0));
    }
    if (element.has("rotate")) {
        transform += fmt::format("rotate({})", element.number("rotate"));
    }
    if (element.has("scale")) {
        transform += fmt::format("scale({})", fmt::join(element.numbers("scale"), " "));
    }
    if (element.flag("flip")) {
        transform += "scale(-1 1)";
    }
    return transform;
}

/// The words of an effect's attribute, with the defaults of those left out.
std::vector<Value> settingsOf(const Node& element, const char* effect, std::string_view defaults) {
    const auto given = split(element.get(effect));
    std::vector<Value> settings;
    for (const std::string& fallback : split(defaults)) {
        // The number of settings so far is also the index of the next word. A shadow of "0 5" thus
        // becomes 0 5 2 0.35 #1E120A, and surplus words are ignored.
        settings.emplace_back(settings.size() < given.size() ? given[settings.size()] : fallback);
    }
    return settings;
}

// Blurs and shifts the element's alpha, multiplies it by the strength, fills that shape with the
// colour and puts the element itself on top. A strength above 1 makes the soft edge denser. The
// colour is used as given, without the recolourings.
std::string halo(double dx, double dy, double blur, double strength, const std::string& color) {
    return fmt::format(
        R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dx="{}" dy="{}"/>)"
        R"(<feComponentTransfer result="shape"><feFuncA type="linear" slope="{}"/></feComponentTransfer>)"
        R"(<feFlood flood-color="{}"/><feComposite in2="shape" operator="in"/>)"
        R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
        blur, dx, dy, strength, Color::parse(color).text());
}

/// Passes every quoted "#RGB" and "#RRGGBB" of some markup through `change`.
std::string withColors(std::string_view markup, const std::function<Color(const Color&)>& change) {
    std::string out;
    for (auto at = markup.find("\"#"); at != std::string_view::npos; at = markup.find("\"#")) {
        // Counts the # and the hexadecimal digits after it, so colours have length 4 or 7.
        const auto length = markup.find_first_not_of("0123456789abcdefABCDEF", at + 2) - at - 1;
        // The closing quote must follow at once. A reference such as "#abc-1" starts like a colour
        // but is copied unchanged.
        const bool isColor = (length == 4 || length == 7) && markup[at + 1 + length] == '"';
        const auto written = markup.substr(at + 1, length);
        out.append(markup.substr(0, at + 1)).append(isColor ? change(Color::parse(written)).text() : written);
        markup.remove_prefix(at + 1 + length);
    }
    return out.append(markup);
}

}

std::string SvgWriter::write(const std::vector<Node>& elements) {
    for (const Node& element : elements) {
        writeElement(element);
    }
    // Definitions are found during the walk, so they can be put in front only once it is over.
    return fmt::format("<defs>{}</defs>{}", _definitions, _out);
}

void SvgWriter::writeElement(const Node& element) {
    blaming(element.where, [&] {
        // Remembers how many recolourings belong to the ancestors, so that the element's own can
        // be dropped afterwards and do not reach its siblings.
        const std::size_t outerRecolourings = _recolourings.size();
        // Filter steps sit inside a filter, where a group is not allowed, and an attribute such as
        // scale is SVG's own there.
        const int groups = isFilterStep(element) ? 0 : openGroups(element);
        pushRecolourings(element);

        if (element.name == "art") {
            writeArt(element);
        } else if (element.name == "label") {
            writeLabel(element);
        } else if (isAmong(element.name, SHAPES) || isFilterStep(element)) {
            writeShape(element);
        } else {
            element.fail("is neither a part nor something to draw (words are drawn with <label>)");
        }

        _recolourings.resize(outerRecolourings);
        for (int i = 0; i < groups; ++i) {
            _out += "</g>";
        }
    });
}

void SvgWriter::writeShape(const Node& element) {
    _out += "<" + element.name;
    for (const auto& [name, value] : element.attributes) {
        // These are already expressed by the surrounding groups, and writing them again would move
        // a path twice. A rect, which is not placed, keeps its x and y.
        const bool spelledOut = isAmong(name, EFFECTS) || (isPlaced(element) && isAmong(name, "x y"));
        if (spelledOut && !isFilterStep(element)) {
            continue;
        }
        const bool isPaint = isAmong(name, "fill stroke stop-color");
        _out += fmt::format(R"( {}="{}")", name, isPaint ? paint(value) : escapeXml(value));
    }
    _out += ">";
    // Generated children are held here because the loop refers to them while it writes.
    const std::vector<Node> unfolded = element.unfold ? (*element.unfold)() : std::vector<Node>();
    for (const Node& child : element.unfold ? unfolded : element.children) {
        writeElement(child);
    }
    _out += "</" + element.name + ">";
}

void SvgWriter::writeArt(const Node& element) {
    element.allowOnly(fmt::format("name size stand outline thickness x y opacity {}", EFFECTS));
    // Pictures are taken to rest 2 units above the bottom of their square. With "stand" that line
    // meets the origin: at size 64 the scale is 2, and the foot at 30 lands on 0. Otherwise the
    // square's middle does.
    constexpr double SIDE = Illustrations::SIDE, FOOT = SIDE - 2;
    const std::string& markup = _illustrations.markup(element.get("name"));
    const double scale = element.number("size") / SIDE;
    _out += fmt::format(R"svg(<g opacity="{}" transform="scale({}) translate({} {})">)svg",
                        element.number("opacity", 1), scale, -SIDE / 2, element.flag("stand") ? -FOOT : -SIDE / 2);
    if (!element.get("outline", "").empty()) {
        // Recoloured by paint and parsed again, so this must be a plain colour; a gradient or
        // "none" throws.
        const Color outline = Color::parse(paint(element.get("outline")));
        // A copy in one colour lies under the real picture. A stroke straddles its edge and the
        // picture hides the inner half, so the width is twice the thickness.
        _out += fmt::format(R"(<g stroke="{}" stroke-width="{}">{}</g>)", outline.text(),
                            2 * SIDE * element.number("thickness", 0.03),
                            withColors(markup, [&](const Color&) { return outline; }));
    }
    _out += recoloured(markup) + "</g>";
}

void SvgWriter::writeLabel(const Node& element) {
    element.allowOnly(fmt::format(
        "text font size fill outline thickness drop align width height wrap spacing line x y opacity {}", EFFECTS));
    const std::string& text = element.get("text");
    const std::string align = element.get("align", "center");
    const double size = element.number("size"), width = element.number("width", 0);
    // The typesetter measures in ems, so the wrapping width is divided by the size: 200 at size 40
    // is 5.
    const auto outline =
        _typesetter.set({text, element.get("font", "cartoon"), align, element.flag("wrap") ? width / size : 0,
                         element.number("spacing", 0), element.number("line", 1.1)});
    if (!outline.complete) {
        element.fail(fmt::format("has a character in \"{}\" that its font lacks", text));
    }
    // Text without any width has nothing to draw and would divide by zero below.
    if (outline.width == 0) {
        return;
    }

    constexpr double UNITS = Typesetter::UNITS;
    // Text shrinks to fit the width and the height but does not grow: size 40 with 4 ems of text
    // in a width of 120 gives 30.
    const double em = std::min({size, width > 0 ? width / outline.width : size,
                                element.has("height") ? element.number("height") / outline.height : size});
    // The share of the text's width that lies left of the origin.
    const double lean = align == "center" ? 0.5 : align == "right" ? 1 : 0;
    _out += fmt::format(R"svg(<g opacity="{}" transform="scale({}) translate({})">)svg", element.number("opacity", 1),
                        em / UNITS, -outline.width * lean * UNITS);
    if (!element.get("outline", "").empty()) {
        const std::string color = paint(element.get("outline"));
        const double drop = element.number("drop", 0) * UNITS;
        // With a drop, copies at the full, half and zero distance are drawn from the lowest up, so
        // that the outline looks solid down to its lower edge. Without one, a single copy is
        // enough.
        for (int step = drop == 0 ? 0 : 2; step >= 0; --step) {
            _out += fmt::format(R"svg(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}" )svg"
                                R"svg(transform="translate(0 {3})"/>)svg",
                                outline.path, color, 2 * UNITS * element.number("thickness", 0.08), drop * step / 2);
        }
    }
    _out += fmt::format(R"(<path d="{}" fill="{}"/></g>)", outline.path, paint(element.get("fill", "#fff")));
}

// Returns how many groups the caller must close. Filters lie outside the transform, so a turned
// element still casts its shadow in the same direction. The clip lies inside it, so its path uses
// the element's own coordinates and moves along.
int SvgWriter::openGroups(const Node& element) {
    int groups = 0;
    const auto open = [&](const char* attribute, const std::string& value) {
        _out += fmt::format(R"(<g {}="{}">)", attribute, value);
        ++groups;
    };
    const auto has = [&](const char* effect) { return !element.get(effect, "").empty(); };

    if (has("shadow")) {
        const auto s = settingsOf(element, "shadow", "0 3 2 0.35 #1E120A");
        const std::string steps = halo(s[0].number(), s[1].number(), s[2].number(), s[3].number(), s[4].text());
        open("filter", define("filter", FILTER_AREA, steps));
    }
    if (has("glow")) {
        const auto s = settingsOf(element, "glow", "#fff 6 1.5");
        open("filter", define("filter", FILTER_AREA, halo(0, 0, s[1].number(), s[2].number(), s[0].text())));
    }
    if (has("blur")) {
        open("filter", define("filter", FILTER_AREA,
                              fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", element.number("blur"))));
    }
    if (const std::string transform = transformOf(element); !transform.empty()) {
        open("transform", transform);
    }
    if (has("clip")) {
        open("clip-path", define("clipPath", "", fmt::format(R"(<path d="{}"/>)", escapeXml(element.get("clip")))));
    }
    return groups;
}

// The tint is pushed before the grey, and recoloured runs from the back, so an element with both
// is greyed first and then tinted.
void SvgWriter::pushRecolourings(const Node& element) {
    if (!element.get("tint", "").empty()) {
        const auto settings = settingsOf(element, "tint", "#fff 1");
        const Color tint = Color::parse(settings[0].text());
        _recolourings.emplace_back(
            [tint, amount = settings[1].number()](const Color& c) { return c.mixed(tint, amount); });
    }
    if (const double amount = element.number("grey", 0); amount != 0) {
        _recolourings.emplace_back([amount](const Color& c) { return c.mixed(c.grey(), amount); });
    }
}

std::string SvgWriter::recoloured(std::string_view markup) const {
    return withColors(markup, [this](Color color) {
        // The innermost change comes first, as if each group altered the finished picture of its
        // children: a red tint inside a grey group ends up grey.
        for (const auto& change : std::views::reverse(_recolourings)) {
            color = change(color);
        }
        return color;
    });
}

std::string SvgWriter::paint(const std::string& value) {
    // Must come before the search for a parenthesis, which would take a reference for a gradient.
    if (value == "none" || value.starts_with("url(")) {
        return value;
    }
    // Splits "vertical(#fff, #000)" into the direction and the list of stops.
    if (const auto open = value.find('('); open != std::string::npos && value.ends_with(')')) {
        return gradient(value.substr(0, open), value.substr(open + 1, value.size() - open - 2));
    }
    // Only quoted colours are recognised by withColors, so quotes are added for the call and
    // removed again.
    const std::string quoted = recoloured('"' + Color::parse(value).text() + '"');
    return quoted.substr(1, quoted.size() - 2);
}

/// Each stop is "#color", "#color opacity" or "#color opacity offset".
std::string SvgWriter::gradient(std::string_view direction, std::string_view stops) {
    const auto list = split(stops, ",");
    if (!isAmong(direction, "vertical horizontal radial") || list.size() < 2) {
        throw std::runtime_error(fmt::format("{}({}) is not a gradient", direction, stops));
    }
    std::string body;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto words = split(list[i]);
        // Stops without an offset are spread evenly: three get 0, 0.5 and 1. The check for two
        // stops above keeps the divisor from being zero.
        const double evenOffset = static_cast<double>(i) / static_cast<double>(list.size() - 1);
        body += fmt::format(R"(<stop stop-color="{}" stop-opacity="{}" offset="{}"/>)", paint(words.at(0)),
                            words.size() > 1 ? Value(words[1]).number() : 1,
                            words.size() > 2 ? Value(words[2]).number() : evenOffset);
    }
    if (direction == "radial") {
        return define("radialGradient", "", body);
    }
    // A linear gradient runs from left to right by default, so only the vertical one needs an end
    // point.
    return define("linearGradient", direction == "vertical" ? R"(x2="0" y2="1")" : "", body);
}

std::string SvgWriter::define(std::string_view tag, std::string_view attributes, std::string_view body) {
    // The key leaves out the id, so equal definitions share one entry, and its closing tag tells
    // different kinds apart.
    const std::string rest = fmt::format("{}>{}</{}>", attributes, body, tag);
    // A new entry takes the number of earlier ones as its id, so the first is "made0". For a known
    // one the map returns the existing id, and nothing is added.
    const auto [entry, isNew] = _definitionIds.emplace(rest, _definitionIds.size());
    if (isNew) {
        _definitions += fmt::format(R"(<{} id="made{}" {})", tag, entry->second, rest);
    }
    return fmt::format("url(#made{})", entry->second);
}

}
