/*
 * Turns the attributes of a symbol's elements into JSON. An attribute's name decides the type of
 * its field, and an attribute that is absent mostly leaves no field at all, so whoever reads the
 * JSON applies the defaults. A child's fields come in two parts: its placement, with keyframes and
 * filters gathered from its nested elements, and the fields special to its kind. The placement
 * step is also the one that refuses unknown children and attributes, for both parts.
 */
#include "pack/output/SymbolFields.h"

#include "pack/base/Bytes.h"
#include "pack/draw/Color.h"

#include <nlohmann/json.hpp>

namespace quarrow::pack::symbol {
namespace {

using Json = nlohmann::json;

constexpr std::string_view PLACEMENT = "name x y pivotX pivotY scale scaleX scaleY rotation alpha visible tint mask";
constexpr std::string_view TEXT = "width height text font size color bold align leading letterSpacing multiline "
                                  "wordWrap autoSize";
constexpr std::string_view SHAPE = "width height color radius ellipse";
constexpr std::string_view KEY = "frame ease x y scale scaleX scaleY rotation alpha";
constexpr std::string_view FILTER = "color alpha blur strength distance angle";

// Whole numbers are stored as integers, so that 3 is written as 3 and not 3.0, while 2.5 stays a
// double.
Json numberField(double value) {
    const auto whole = static_cast<long>(value);
    return static_cast<double>(whole) == value ? Json(whole) : Json(value);
}

Json numbersField(const Node& element, std::string_view attribute, std::size_t count) {
    Json list = Json::array();
    for (const double value : element.numbers(attribute, count)) {
        list.push_back(numberField(value));
    }
    return list;
}

/// Those of the named attributes that the element has, each as the type that its name calls for.
Json fieldsOf(const Node& element, std::string_view names) {
    Json fields = Json::object();
    for (const auto& [name, value] : element.attributes) {
        if (!isAmong(name, names)) {
            continue;
        }
        // These lists serve every caller, so they name attributes from all the sets above. An
        // attribute in none of them is read as a number: a new text, colour or flag attribute has
        // to be added here as well as to its set.
        if (isAmong(name, "name mask text font align autoSize ease")) {
            fields[name] = value;
        } else if (isAmong(name, "color tint")) {
            // Parsing and writing back gives each colour one spelling, and a bad one is reported
            // at the element.
            fields[name] = blaming(element.where, [&] { return Color::parse(value).text(); });
        } else if (isAmong(name, "visible bold multiline wordWrap ellipse button")) {
            fields[name] = element.flag(name);
        } else {
            fields[name] = numberField(element.number(name));
        }
    }
    return fields;
}

bool isEase(std::string_view ease) {
    // The longest ending has to be tried first. Taken by "Out", backInOut would leave backIn,
    // which is no curve; taken by "InOut" it leaves back.
    for (const std::string_view way : {"InOut", "In", "Out"}) {
        if (ease.ends_with(way)) {
            return isAmong(ease.substr(0, ease.size() - way.size()),
                           "quad cubic quart quint sine expo circ back elastic bounce");
        }
    }
    return ease == "linear" || ease == "hold";
}

Json keyOf(const Node& key, const Json& earlier) {
    key.allowOnly(KEY);
    // For the first key the earlier list is still null, which counts as empty. Equal frames pass:
    // after a key at 10, another at 10 is accepted and one at 9 fails.
    if (!earlier.empty() && key.number("frame") < earlier.back().at("frame").get<double>()) {
        key.fail("is out of frame order");
    }
    if (key.number("frame") < 1 || !isEase(key.get("ease", "linear"))) {
        key.fail("needs a frame from 1 on, and an ease like linear, hold or backOut");
    }
    return fieldsOf(key, KEY);
}

// Doubles as the check of the child's kind, since a name that matches none of these fails.
std::string ownAttributes(const Node& child) {
    if (child.name == "text") {
        return std::string(TEXT);
    }
    if (child.name == "shape") {
        return std::string(SHAPE);
    }
    if (child.name == "image") {
        return "width height picture size view origin blank density grid";
    }
    if (child.name != "clip") {
        child.fail("is neither a part nor a symbol's child: <image>, <clip>, <text> or <shape>");
    }
    return "width height symbol length labels stops grid button";
}

}

bool isDecoration(const Node& element) {
    return isAmong(element.name, "key glow shadow blur");
}

Json timelineOf(const Node& element) {
    Json fields = fieldsOf(element, "button");
    const double length = element.number("length", 1);
    fields["frames"] = numberField(length);
    if (element.has("stops")) {
        fields["stops"] = numbersField(element, "stops", 0);
    }
    if (element.has("grid")) {
        fields["grid"] = numbersField(element, "grid", 4);
    }
    for (const std::string& label : split(element.get("labels", ""))) {
        // With a length of 20, "intro:1" passes, while "rest:21", "rest:0" and a bare "rest" all
        // fail.
        const auto pieces = split(label, ":");
        const auto frame = pieces.size() == 2 ? parseNumber(pieces[1]) : std::nullopt;
        if (!frame || *frame < 1 || *frame > length) {
            element.fail("needs labels like \"intro:1 rest:21\", within its length, not " + label);
        }
        // The labels object comes into being with the first label, so a symbol without labels has
        // no such field. A repeated name keeps its last frame.
        fields["labels"][pieces[0]] = numberField(*frame);
    }
    return fields;
}

Json placementOf(const Node& child) {
    // Also admits the attributes that only the functions for clips, texts and shapes read, so a
    // misspelt one is caught here and those need not check.
    child.allowOnly(std::string(PLACEMENT) + " frames " + ownAttributes(child));
    Json fields = fieldsOf(child, PLACEMENT);
    // Texts and shapes have width and height in their own sets, so they get them from textOf and
    // shapeOf.
    if (child.name == "image" || child.name == "clip") {
        fields.update(fieldsOf(child, "width height"));
    }
    if (child.has("frames")) {
        const Json frames = numbersField(child, "frames", 0);
        if (frames.empty() || frames.size() > 2) {
            child.fail("needs one frame, or a first and a last");
        }
        // A single frame is both first and last: "5" becomes [5, 5], and "3 8" becomes [3, 8].
        fields["frames"] = {frames.front(), frames.back()};
    }
    // With an origin, the pivot counts from the middle of the child and replaces what fieldsOf
    // stored: a width of 40 and a pivotX of 5 give 25.
    if (const auto size = child.size(); size && child.has("origin")) {
        fields["pivotX"] = size->width / 2 + child.number("pivotX", 0);
        fields["pivotY"] = size->height / 2 + child.number("pivotY", 0);
    }
    for (const Node& element : child.children) {
        if (element.name == "key") {
            // Looking up "keys" creates it as null, and push_back then makes it an array. The keys
            // gathered so far go along, so that keyOf can check the frame order.
            const Json key = keyOf(element, fields["keys"]);
            fields["keys"].push_back(key);
        } else if (isDecoration(element)) {
            element.allowOnly(FILTER);
            Json filter = fieldsOf(element, FILTER);
            filter["type"] = element.name;
            fields["filters"].push_back(filter);
        }
    }
    return fields;
}

Json textOf(const Node& child) {
    Json fields = fieldsOf(child, TEXT);
    const std::string font = child.get("font", "text");
    static const std::map<std::string, const char*> FAMILIES = {
        {"title", "Londrina Solid"}, {"cartoon", "Luckiest Guy"}, {"text", "Fira Sans"}, {"bold", "Fira Sans"}};
    // A name outside the map is used as the family itself, and a text without a font counts as
    // "text".
    fields["font"] = FAMILIES.contains(font) ? FAMILIES.at(font) : font;
    // Bold shares its family with text, so only this flag tells them apart; it overrides a bold
    // attribute on the element.
    if (font == "bold") {
        fields["bold"] = true;
    }
    return fields;
}

Json shapeOf(const Node& child) {
    Json fields = fieldsOf(child, SHAPE);
    for (const char* side : {"width", "height"}) {
        // Asked for without a fallback on every shape, whereas fieldsOf passes over a side that is
        // absent.
        fields[side] = numberField(child.number(side));
    }
    return fields;
}

}
