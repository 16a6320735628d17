#pragma once

#include "domain/gamedata/GridPackage.h"
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline ui {

using PackIds = std::vector<std::string>;

/// Says which texture packs there are, and which bitmap fonts lie in each.
class PackCatalogue {
public:
    /// Throws FormatError when the text is not XML.
    explicit PackCatalogue(std::string_view xml);

    bool contains(const std::string& packId) const { return _entries.contains(packId); }

    /// The keys of the pack's fonts in the font library. Throws when its entry holds an unknown element.
    std::vector<std::string> fontKeys(const std::string& packId) const;

private:
    struct Entry {
        /// Font names, each with its size if it has one.
        std::vector<std::string> faces;
        std::optional<std::string> unknownElement;
    };

    std::map<std::string, Entry> _entries;
};

/// Whether the pack is an atlas that is built into the program, and so loads at once.
bool isEmbeddedAtlas(std::string_view packId);

}
