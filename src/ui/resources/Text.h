#pragma once

#include "platform/text/BitmapText.h"

namespace quarrow::inline ui {

struct TextOptions {
    TextAlign hAlign = TextAlign::Center;
    platform::VerticalAlign vAlign = platform::VerticalAlign::Center;
    Rgb color = 0xFFFFFF;
    /// The font's native size when not set.
    std::optional<double> fontSize{};
    /// The text shrinks to fit the rect's height as given, whatever the font; a "tms_" text is otherwise laid out in a
    /// box at least one line high, so that it does not shrink below the size of a line.
    bool fitHeight = false;
};

/// Makes the bitmap-font texts of the GPU scene, each placed at its rectangle and shrunk until it fits. The result is a
/// BitmapText, or an empty sprite and a warning when no current pack has the font.
///
///     addChild(Text::autoSizeCreate("bdcs_wk", 16, {0, 40, 120, 24}, _("Play"), {.hAlign = Text::LEFT}));
namespace Text {

inline constexpr platform::VerticalAlign TOP = platform::VerticalAlign::Top;
inline constexpr platform::VerticalAlign BOTTOM = platform::VerticalAlign::Bottom;
inline constexpr TextAlign LEFT = TextAlign::Left;
inline constexpr TextAlign CENTER = TextAlign::Center;
inline constexpr TextAlign RIGHT = TextAlign::Right;

/// `font` is a face, such as "bdcs_wk_20".
Ref<Sprite> create(const std::string& font, const Rect& rect, std::string_view txt, const TextOptions& options = {});

/// Takes the smallest face of the font that is at least as large as the size asked for, and scales it down. The faces
/// of the current packs go first, so that a text takes the look that the packs of its screen give the font.
Ref<Sprite> autoSizeCreate(const std::string& baseFont, int requestedSize, const Rect& rect, std::string_view txt,
                           TextOptions options = {});

/// As create, in a box that is at least one line high whatever the font.
Ref<Sprite> createConstrained(const std::string& font, const Rect& rect, std::string_view txt,
                              const TextOptions& options = {}, double alpha = 1);

}

}
