#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarrow::pack {

/// The entries of a gettext catalogue's source, as its translators wrote them.
struct PoFile {
    struct Entry {
        std::string source;
        /// Empty when the text has no translation yet.
        std::string translation;
        /// Where its `msgid` stands.
        int line = 0;
        bool fuzzy = false;
    };

    static PoFile read(const std::filesystem::path& file);
    static PoFile parse(std::string_view text);

    /// Without the header.
    std::vector<Entry> entries;
    /// As the header names it, such as "fr_FR"; empty without one.
    std::string language;
};

}
