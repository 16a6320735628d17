#pragma once

#include <cstdint>

namespace quarrow::inline platform {

/// How a picture is sampled when it is scaled, turned or placed between pixels.
enum class Smoothing : std::uint8_t { None, Bilinear };

/// How an object joins what lies beneath it.
enum class BlendMode : std::uint8_t {
    Normal,
    /// Group opacity: the children are put together first and fade as one, without showing through each other.
    Layer,
    Add,
};

/// Who fills a picture again after the graphics context was lost.
enum class Recovery : std::uint8_t {
    /// The platform, from a copy of the source that it keeps.
    Automatic,
    /// The owner, who uploads it again; the source is released as soon as the picture has been shown.
    ByOwner,
};

}
