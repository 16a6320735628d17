#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quarrow::inline platform {

enum class TextAlign { Left, Center, Right };

/// A partial description of how outline text looks: applying it changes only the fields that are set.
struct TextFormat {
    /// A registered family or alias. Any other name gives the default face.
    std::optional<std::string> font{};
    std::optional<double> size{};
    std::optional<std::uint32_t> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<TextAlign> align{};
    /// Extra space between lines.
    std::optional<double> leading{};
    std::optional<double> letterSpacing{};

    /// What a new text field starts with; every field is set.
    static TextFormat standard();

    /// This format with the fields that `changes` sets replaced.
    TextFormat with(const TextFormat& changes) const;
    /// The fields on which both formats agree.
    TextFormat sharedWith(const TextFormat& other) const;

    bool operator==(const TextFormat&) const = default;
};

/// How a run of text is drawn: a format with every field given, the standard value where the format leaves one unset.
struct FullTextFormat {
    explicit FullTextFormat(const TextFormat& format);

    std::string font;
    double size = 0;
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    double letterSpacing = 0;
};

/// Formats by the lower-case name of the markup tag that they style, such as "body".
using StyleSheet = std::map<std::string, TextFormat, std::less<>>;

}
