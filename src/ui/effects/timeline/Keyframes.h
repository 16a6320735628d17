#pragma once

#include "platform/core/Geometry.h"
#include "ui/effects/timeline/Brightness.h"

#include <span>
#include <vector>

namespace quarrow::inline ui {

/// How an object stands at one frame.
struct DisplayState {
    int frame;
    double x;
    double y;
    double scalePercent;
    double degrees;
    double alpha;
    double brightness = 0;
};

/// Moves an object in straight lines from key to key. Keys come in frame order; two at one frame make a jump.
class Keyframes {
public:
    explicit Keyframes(std::span<const DisplayState> keys);

    void applyFirst(DisplayObject& object) const;
    /// Before the first key nothing changes, and from the last one on that holds.
    void apply(DisplayObject& object, int frame);

private:
    std::vector<DisplayState> _keys;
    /// For each frame before the last key's, the key that opens its segment.
    std::vector<std::size_t> _openers;
    Brightness _brightness;
};

}
