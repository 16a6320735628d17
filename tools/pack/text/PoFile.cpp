/*
 * Reads a gettext source line by line into entries, keeping the fuzzy and untranslated ones along
 * with their line numbers. A `msgid` closes the entry before it and opens the next, and quoted
 * lines after it extend whichever field was begun last. The entry with an empty source is the
 * header, which yields only the language.
 */
#include "pack/text/PoFile.h"

#include "pack/base/Bytes.h"

#include <stdexcept>
#include <utility>

namespace quarrow::pack {
namespace {

constexpr std::string_view LANGUAGE_FIELD = "Language: ";

/// The text between the quotes of a line such as `msgid "Go\n"`.
std::string unquoted(std::string_view line, int number) {
    const std::size_t open = line.find('"'), close = line.rfind('"');
    if (open == std::string_view::npos || close == open) {
        throw std::runtime_error("line " + std::to_string(number) + " of the catalogue is not a quoted text");
    }
    std::string text;
    for (std::size_t i = open + 1; i < close; ++i) {
        // A backslash right before the closing quote has nothing to escape and is kept.
        if (line[i] != '\\' || i + 1 == close) {
            text += line[i];
            continue;
        }
        const char escaped = line[++i];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

}

PoFile PoFile::read(const std::filesystem::path& file) {
    return parse(readFile(file));
}

PoFile PoFile::parse(std::string_view text) {
    PoFile po;
    Entry entry;
    std::string* field = nullptr;
    bool fuzzy = false;
    // The first call finds an empty entry and stores nothing. In a header, "Language: fr_FR\n"
    // gives "fr_FR", cut at the unescaped newline.
    const auto finish = [&] {
        if (!entry.source.empty()) {
            po.entries.push_back(std::move(entry));
        } else if (const std::size_t at = entry.translation.find(LANGUAGE_FIELD); at != std::string::npos) {
            const std::size_t from = at + LANGUAGE_FIELD.size();
            po.language = entry.translation.substr(from, entry.translation.find('\n', from) - from);
        }
        entry = {};
        field = nullptr;
    };
    int number = 0;
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("msgid ")) {
            finish();
            // The flag comes from a `#,` line above the `msgid`; taking it resets it for the next
            // entry.
            entry = {unquoted(line, number + 1), {}, number + 1, std::exchange(fuzzy, false)};
            field = &entry.source;
        } else if (line.starts_with("msgstr ")) {
            entry.translation = unquoted(line, number + 1);
            field = &entry.translation;
        } else if (line.starts_with('"') && field) {
            *field += unquoted(line, number + 1);
        } else if (line.starts_with("#,")) {
            fuzzy = line.find("fuzzy") != std::string_view::npos;
        } else if (line.starts_with("msg")) {
            // Contexts and plurals end up here, as `msgctxt`, `msgid_plural` and `msgstr[0]` match
            // no prefix above.
            throw std::runtime_error("line " + std::to_string(number + 1) + " of the catalogue is not understood");
        }
    }
    // No further `msgid` follows to close the last entry.
    finish();
    return po;
}

}
