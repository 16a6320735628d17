#pragma once

#include "platform/text/TextFormat.h"

#include <string_view>
#include <vector>

namespace quarrow::inline platform {

/// A stretch of text in one format, all of whose fields are set.
struct TextRun {
    std::string text;
    TextFormat format;

    bool operator==(const TextRun&) const = default;
};

/// Reads the HTML subset of text fields: p, br, font, textformat, b, i, u and entities, in either case. It never fails:
/// other tags only take their style from the sheet, and what is neither a tag nor an entity is text.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base, const StyleSheet& styles = {});

/// Markup that reads back as exactly these runs, whatever the base format.
std::string toMarkup(const std::vector<TextRun>& runs);

}
