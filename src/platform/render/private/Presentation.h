#pragma once

#include "platform/render/PixelRect.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace quarrow::inline platform {

/// What the window system tells of a window's back buffer, and whether it shows a part of that buffer without a swap,
/// which leaves the buffer as it was. Asked of GLX or EGL, whichever holds the current context, through what their
/// libraries that are already loaded offer; where neither tells, every frame is shown whole by a swap.
class Presentation {
public:
    /// Parts counted from the top of a buffer `height` rows high as the window systems take them: for each, its left,
    /// its bottom counted from the buffer's last row, its width and its height.
    static std::vector<int> bottomUp(std::span<const PixelRect> parts, int height);

    /// Of the context that is current now.
    static Presentation ofCurrentContext();

    /// How many swaps ago the back buffer was drawn, 1 for the frame shown last; 0 when it is not known.
    int backBufferAge() const { return _age ? _age() : 0; }
    /// Whether swapWithDamage works.
    bool swapsWithDamage() const { return _swapWithDamage != nullptr; }
    /// Swaps, telling the window system which parts of a buffer `height` rows high changed since the frame before.
    void swapWithDamage(std::span<const PixelRect> changed, int height) const;
    bool canShowParts() const { return _showPart != nullptr; }
    /// Shows these parts of a frame that fills the back buffer, unless the window no longer has the frame's size (it
    /// has just been resized, and its buffer may be of either size), and then shows nothing and says so.
    bool showParts(std::span<const PixelRect> parts, int width, int height) const;

private:
    std::function<int()> _age;
    /// The window's size, as the window system has it now.
    std::function<std::pair<int, int>()> _size;
    /// `part` counts its rows from the top of the buffer, `height` rows high.
    std::function<void(const PixelRect&, int height)> _showPart;
    /// Each rectangle as its left, its bottom counted from the buffer's last row, its width and its height.
    std::function<void(std::vector<int> rectangles)> _swapWithDamage;
};

}
