/*
 * Reads a compiled gettext file into a map from source to translation and answers lookups from it.
 * Parsing finds the byte order, reads the count and the positions of two tables, and pairs the
 * rows that have the same index. The constructor also gathers the translations in a set, so that a
 * text already translated is recognised without a search through the map's values.
 */
#include "platform/locale/Catalogue.h"

#include "platform/files/ByteStream.h"

namespace quarrow::inline platform {
namespace {

constexpr std::uint32_t MAGIC = 0x950412DE;
constexpr std::size_t COUNT_POSITION = 8;
constexpr std::size_t TABLE_ROW_SIZE = 8;

ByteReader openInItsByteOrder(ByteView file) {
    // The number matches only when read in the order it was written in, so the match settles the
    // order for the later reads.
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        if (ByteReader reader(file, order); reader.read<std::uint32_t>() == MAGIC) {
            return reader;
        }
    }
    throw FormatError("not a gettext catalogue");
}

/// Plural forms follow the singular after a zero byte; only the singular is wanted.
std::string singularAt(ByteReader& reader, std::size_t table, std::size_t row) {
    // A row is a length and then a position, four bytes each: row 3 of a table at 28 starts at 52.
    reader.seek(table + row * TABLE_ROW_SIZE);
    const auto length = reader.read<std::uint32_t>();
    reader.seek(reader.read<std::uint32_t>());
    const std::string_view forms = asText(reader.readBytes(length));
    return std::string(forms.substr(0, forms.find('\0')));
}

}

Catalogue::Catalogue(Entries entries) : _entries(std::move(entries)) {
    for (const auto& [source, translation] : _entries) {
        _translations.insert(translation);
    }
}

Catalogue Catalogue::parse(ByteView file) {
    ByteReader reader = openInItsByteOrder(file);
    reader.seek(COUNT_POSITION);
    const auto count = reader.read<std::uint32_t>();
    const auto sources = reader.read<std::uint32_t>();
    const auto translations = reader.read<std::uint32_t>();

    Entries entries;
    for (std::size_t row = 0; row < count; ++row) {
        std::string source = singularAt(reader, sources, row);
        // An empty translation is left out, so that a lookup falls back to the source text.
        std::string translation = singularAt(reader, translations, row);
        // The entry of the empty text is the catalogue's header, not a translation.
        if (!source.empty() && !translation.empty()) {
            // If a source occurs twice, the first translation stays.
            entries.emplace(std::move(source), std::move(translation));
        }
    }
    return Catalogue(std::move(entries));
}

std::string Catalogue::translate(std::string_view text) const {
    const auto entry = _entries.find(text);
    return entry == _entries.end() ? std::string(text) : entry->second;
}

bool Catalogue::holds(std::string_view text) const {
    return _entries.contains(text) || _translations.contains(text);
}

}
