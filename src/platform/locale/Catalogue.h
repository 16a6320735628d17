#pragma once

#include "platform/files/Bytes.h"

#include <map>
#include <set>
#include <string>

namespace quarrow::inline platform {

/// The translations of one language, by source text.
class Catalogue {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    Catalogue() = default;
    explicit Catalogue(Entries entries);

    /// Reads a compiled gettext catalogue in UTF-8, or throws FormatError.
    static Catalogue parse(ByteView file);

    /// The translation, or the text itself when there is none.
    std::string translate(std::string_view text) const;
    /// Whether the text is one of the catalogue's sources or one of its translations.
    bool holds(std::string_view text) const;
    /// The source language's catalogue has no entries, since its texts are their own sources.
    bool empty() const { return _entries.empty(); }

private:
    Entries _entries;
    std::set<std::string, std::less<>> _translations;
};

}
