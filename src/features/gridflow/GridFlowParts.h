#pragma once

#include "platform/display/Image.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"

#include <string>

namespace quarrow::inline platform {
class SoundChannel;
}

namespace quarrow::inline features {

/// The small pieces that the popups around a grid have in common.
namespace GridFlowParts {

inline constexpr Rgb WHITE = 0xFFFFFF;
/// The horizontal middle of the reference frame.
inline constexpr double CENTER_X = 512;

/// A symbol of the libraries, stopped on its first frame. Both throw when there is none of that name.
Ref<Clip> symbol(std::string_view name);
Ref<Clip> localizedSymbol(std::string_view name);
/// Shows the text in a field of the clip, shrunk to fit, and gives the field.
Ref<TextField> fillField(const Clip& clip, std::string_view field, std::string_view text);
/// Empty when the sound is not played.
Ref<SoundChannel> playSound(std::string_view assetName);

/// The step's title and subtitle, for the top of the screen.
Ref<Clip> createTopBanner(std::string_view title, std::string_view subtitle);
/// The bar behind that banner, placed for the grid screen. Empty outside the mobile layout.
Ref<Image> createTopBar();
/// The frame of a won treasure, with its name.
Ref<Clip> createTreasureFrame(std::string_view label);
/// Such as "15x10".
std::string gridSizeLabel(int columns, int rows);

/// Asks before a grid is left or started again, with "Ok" and "Cancel".
void confirmQuit(const Callback<>& onConfirmed, const Callback<>& onCancel);
void confirmRetry(const Callback<>& onConfirmed, const Callback<>& onCancel);

}

}
