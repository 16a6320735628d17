#pragma once

#include <cstddef>
#include <cstdint>

namespace quarrow::inline platform {

/// What a frame cost. A frame that looks like the one before costs no draw call.
struct RenderStatistics {
    std::size_t quads = 0;
    int drawCalls = 0;
    /// Filtered, masked or cached subtrees and bitmaps that had to be drawn anew.
    int layersDrawn = 0;
    /// The pixels of those pictures.
    std::int64_t layerPixelsDrawn = 0;
    int uploads = 0;
    /// The separate drawings: each picture drawn into in turn and each copy from one picture to another. A software
    /// renderer carries out each apart, at a cost of its own however few pixels it holds.
    int passes = 0;
    std::int64_t pixelsRedrawn = 0;
};

}
