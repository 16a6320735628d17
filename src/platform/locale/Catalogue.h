#pragma once

#include "platform/files/Bytes.h"

#include <map>
#include <string>

namespace quarrow::inline platform {

/// The translations of one language, by source text.
class Catalogue {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    Catalogue() = default;
    explicit Catalogue(Entries entries) : _entries(std::move(entries)) {}

    /// Reads a compiled gettext catalogue in UTF-8, or throws FormatError.
    static Catalogue parse(ByteView file);

    /// The translation, or the text itself when there is none.
    std::string translate(std::string_view text) const;

private:
    Entries _entries;
};

}
