/*
 * Parses the catalogue once, in the constructor, into a map from pack id to font faces, and
 * answers later questions from that map. An unknown element is only remembered while parsing and
 * reported when that pack's fonts are asked for, so the other packs stay usable.
 */
#include "ui/resources/PackCatalogue.h"

#include "lumo/errors/Error.h"
#include "platform/core/Strings.h"
#include "platform/files/Bytes.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>

namespace quarrow::inline ui {
namespace {

constexpr std::array<std::string_view, 4> EMBEDDED_ATLASES{"grid_fx", "sparkle_fx", "tuto", "tuto_lite"};

// Sizes may be separated by spaces or commas: "bdcs_wk" with "20 24" gives "bdcs_wk_20" and
// "bdcs_wk_24". Without a size the bare name is added.
void appendFaces(std::vector<std::string>& faces, const pugi::xml_node& font) {
    const std::string name = font.attribute("name").value();
    const std::string_view sizes = font.attribute("size").value();
    if (sizes.empty()) {
        faces.push_back(name);
        return;
    }
    for (const std::string& size : split(replaceAll(sizes, " ", ","), ",")) {
        faces.push_back(fmt::format("{}_{}", name, size));
    }
}

}

PackCatalogue::PackCatalogue(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        throw FormatError("The pack catalogue is not XML");
    }
    for (const pugi::xml_node& pack : document.document_element().children("pack")) {
        Entry entry;
        for (const pugi::xml_node& child : pack.children()) {
            const std::string_view tag = child.name();
            if (tag == "font") {
                appendFaces(entry.faces, child);
            } else if (tag != "atlas" && !entry.unknownElement) {
                entry.unknownElement = tag;
            }
        }
        // Runs after all children were read, so an atlas may stand before its fonts. Each id gets
        // a copy of the entry, and a repeated id replaces the earlier one.
        for (const pugi::xml_node& atlas : pack.children("atlas")) {
            for (const std::string& id : split(atlas.attribute("name").value(), ",")) {
                _entries[std::string(trimmed(id))] = entry;
            }
        }
    }
}

std::vector<std::string> PackCatalogue::fontKeys(const std::string& packId) const {
    // Throws for an unknown id, so ask contains() first.
    const Entry& entry = _entries.at(packId);
    if (entry.unknownElement) {
        throw Error("atlas tag:" + *entry.unknownElement + " not recognised");
    }
    std::vector<std::string> keys;
    keys.reserve(entry.faces.size());
    for (const std::string& face : entry.faces) {
        keys.push_back(fmt::format("{}_{}", packId, face));
    }
    return keys;
}

bool isEmbeddedAtlas(std::string_view packId) {
    return std::ranges::find(EMBEDDED_ATLASES, packId) != EMBEDDED_ATLASES.end();
}

}
