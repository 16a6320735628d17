#pragma once

#include <functional>
#include <string>
#include <string_view>

/// How popups prepare their texts.
namespace quarrow::inline ui::PopupText {

/// Characters to a line of a description: where the narrow wrap starts, and the usual ceiling.
inline constexpr int C_TF_W_MIN = 13;
inline constexpr int C_TF_W_MAX = 44;
/// The narrow and the wide text width, in pixels. A wide line holds one character less than the ceiling.
inline constexpr double TF_W_MIN = 332;
inline constexpr double TF_W_MAX = 592;

/// An ellipsis stays, and so does a dot on its own.
std::string withoutFinalDot(std::string_view text);
/// Cuts off a final dot and three characters.
std::string withoutExtension(std::string_view path);

/// Breaks the text anew, so that no line but a single word measures more than the width.
std::string wrapByPixels(std::string_view text, double width, const std::function<double(std::string_view)>& measure);

struct CharacterWrap {
    /// In pixels. With 0 the text keeps its own line breaks.
    double referenceWidth = 0;
    /// Without a reference width: start from short lines instead of long ones.
    bool narrowest = false;
    int ceiling = C_TF_W_MAX;
};

/// Breaks the text by counting characters, into about three lines where the ceiling allows. A text shorter than two
/// lines is left whole.
std::string wrapByCharacters(std::string_view text, const CharacterWrap& wrap);

}
