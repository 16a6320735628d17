#pragma once

#include "platform/render/PixelRect.h"

#include <functional>

namespace quarrow::inline platform {

/// What the window system tells of a window's back buffer, and whether it shows a part of that buffer without a swap,
/// which leaves the buffer as it was. Asked of GLX or EGL, whichever holds the current context, through what their
/// libraries that are already loaded offer; where neither tells, every frame is shown whole by a swap.
class Presentation {
public:
    /// Of the context that is current now.
    static Presentation ofCurrentContext();

    /// How many swaps ago the back buffer was drawn, 1 for the frame shown last; 0 when it is not known.
    int backBufferAge() const { return _age ? _age() : 0; }
    bool showsParts() const { return _showPart != nullptr; }
    /// `part` counts its rows from the top of a back buffer `height` rows high.
    void showPart(const PixelRect& part, int height) const { _showPart(part, height); }

private:
    std::function<int()> _age;
    std::function<void(const PixelRect&, int)> _showPart;
};

}
