/*
 * Reads an XML file into a tree of nodes that own their strings, so the parsed document can be
 * dropped afterwards. Every node keeps its file and line, and errors about it go through fail(),
 * which puts them in front of the reason. The typed getters all build on find() and tell a missing
 * attribute, which may have a fallback, from a malformed one, which fails. The text helpers for
 * numbers and word lists are shared with other code.
 */
#include "pack/source/Node.h"

#include "pack/base/Bytes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace quarrow::pack {
namespace {

// Notes once where the lines end, so that any byte offset can be turned into a line by binary
// search. The source is not needed after construction, and all nodes share one copy of the file
// name.
class Reader {
public:
    Reader(const std::filesystem::path& path, const Bytes& source) : _file(std::make_shared<std::string>(path)) {
        for (auto at = source.find('\n'); at != Bytes::npos; at = source.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Location locate(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    Node read(pugi::xml_node element) const {
        Node node;
        // Name and place are set first because fail() reports both.
        node.name = element.name();
        node.where = locate(element.offset_debug());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // pugixml accepts a repeated attribute, and find() would then quietly use the first.
            if (node.has(attribute.name())) {
                node.fail(fmt::format("has {} twice", attribute.name()));
            }
            node.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(read(child));
            } else {
                // Pieces of text around child elements are joined, so "x<b/>y" gives the text "xy"
                // and its position relative to the child is lost.
                node.text += child.value();
            }
        }
        return node;
    }

private:
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

// The control characters mark where each piece ends. Without them, the name "ab" with the text "c"
// would look like "a" with "bc", and without the closing mark a child would look like a sibling.
// The order of attributes counts, while the place and the unfold function are left out.
void appendFingerprint(std::string& out, const Node& node) {
    out.append(node.name) += '\1';
    for (const auto& [name, value] : node.attributes) {
        out.append(name).append(1, '\2').append(value) += '\1';
    }
    out.append(node.text) += '\3';
    for (const Node& child : node.children) {
        appendFingerprint(out, child);
    }
    out += '\4';
}

}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "12px", " 5" and an empty text give nothing.
    // from_chars also reads "inf" and "nan", which the last check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string numberText(double value) {
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0 and would be
    // written with its sign.
    return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
}

bool isAmong(std::string_view word, std::string_view words) {
    for (auto at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const auto end = at + word.size();
        // A match only counts between spaces or the ends of the list. Looking for "at" in "path
        // at", the match at 1 is refused and the one at 5 accepted.
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) {
            return true;
        }
    }
    return false;
}

Node Node::load(const std::filesystem::path& path) {
    const Bytes source = readFile(path);
    // Made before parsing, since a syntax error needs a line as well.
    const Reader reader(path, source);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.data(), source.size()); !result) {
        throw SourceError(reader.locate(result.offset), result.description());
    }
    return reader.read(document.document_element());
}

// The pointer is into the attributes, so set() may invalidate it.
const std::string* Node::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) {
            return &value;
        }
    }
    return nullptr;
}

void Node::set(const std::string& attribute, std::string value) {
    // A replaced attribute moves to the end, which also changes the fingerprint.
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    attributes.emplace_back(attribute, std::move(value));
}

const std::string& Node::get(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) {
        return *value;
    }
    fail(fmt::format("needs the attribute {}", attribute));
}

std::string Node::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

double Node::number(std::string_view attribute) const {
    // The count of 1 guarantees that there is a first number.
    return numbers(attribute, 1)[0];
}

double Node::number(std::string_view attribute, double fallback) const {
    // The fallback is for a missing attribute only; a malformed one still fails.
    return has(attribute) ? number(attribute) : fallback;
}

std::vector<double> Node::numbers(std::string_view attribute, std::size_t count) const {
    std::vector<double> values;
    for (const std::string& word : split(get(attribute), " ,")) {
        const auto value = parseNumber(word);
        if (!value) {
            fail(fmt::format("has \"{}\" in {}, which is not a number", word, attribute));
        }
        values.push_back(*value);
    }
    if (count != 0 && values.size() != count) {
        fail(fmt::format("needs {} number(s) in {}, not \"{}\"", count, attribute, get(attribute)));
    }
    return values;
}

bool Node::flag(std::string_view attribute, bool fallback) const {
    const std::string* value = find(attribute);
    // A misspelt value fails here and is not taken for the fallback or for no.
    if (value && !isAmong(*value, "yes no true false 1 0")) {
        fail(fmt::format("needs yes or no in {}, not \"{}\"", attribute, *value));
    }
    return value ? isAmong(*value, "yes true 1") : fallback;
}

std::optional<Node::Size> Node::size() const {
    const std::string* value = find("size");
    // "64x32" gives 64 and 32. Any other form gives nothing and does not fail: in "64x32x1" the
    // part after the first x is not a number.
    const auto cross = value ? value->find('x') : std::string::npos;
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto width = parseNumber(value->substr(0, cross)), height = parseNumber(value->substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

void Node::allowOnly(std::string_view names) const {
    for (const auto& [key, value] : attributes) {
        if (!isAmong(key, names)) {
            fail(fmt::format("has no attribute {}; it takes: {}", key, names));
        }
    }
}

void Node::fail(const std::string& reason) const {
    throw SourceError(where, fmt::format("<{}> {}", name, reason));
}

std::string Node::fingerprint() const {
    std::string out;
    appendFingerprint(out, *this);
    return out;
}

}
