#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Damage.h"

#include <deque>
#include <vector>

namespace quarrow::inline platform {

/// What the window system tells of the window when a frame is to be shown.
struct WindowState {
    /// The size of its buffers, in pixels.
    Size size;
    /// Whether it shows parts of its back buffer without a swap, which leaves that buffer as it is.
    bool canShowParts = false;
    /// How many swaps ago the back buffer was drawn, 1 for the frame shown last; 0 when it is not known.
    int backBufferAge = 0;
};

/// How to bring the window up to date with the frame: copy these parts of the frame to the back buffer, then show
/// them without a swap, or swap.
struct ShowPlan {
    enum class Way { Parts, Swap };

    Way way = Way::Swap;
    std::vector<PixelRect> parts;
    /// Of a swap, what changed since the frame shown before, for a window system that takes it.
    std::vector<PixelRect> changed;

    bool operator==(const ShowPlan&) const = default;
};

/// Keeps count of what each of the window's buffers lacks of the frame, and chooses how to show it.
///
/// A buffer that is shown in parts takes every change in turn, and the buffers behind it then lack all that went to
/// it since they were last swapped. Rather than keep that apart, showing parts forgets what went before, so that a
/// later swap to an older buffer copies the frame whole; a swap to the buffer shown last brings only what it lacks.
///
/// Where the window shows parts, a frame may be drawn straight into its back buffer, which then holds every frame
/// whole and is shown in parts until the next swap; after that swap it holds nothing known.
class WindowBuffers {
public:
    /// A frame drawn: what changed in it since the frame before, or the whole of it when it does not follow that one.
    void drawn(const PixelRect& frame, const Damage& changed, bool follows);

    /// Whether the next frame, of the same size as the one before, may be drawn straight into the back buffer, to be
    /// shown in parts from there.
    bool mayDrawInPlace(const WindowState& window) const;
    /// Before a frame is drawn in the back buffer: what the buffer lacks of the frame shown last, to be copied to it
    /// first, all of it unless it has held every frame since the last swap. From then on it holds the frame.
    std::vector<PixelRect> lackedInPlace();

    /// The way to show the frame now.
    ShowPlan plan(const WindowState& window);
    /// After parts were refused, as by a window that no longer has the frame's size: the swap to show in their place.
    ShowPlan refused(const WindowState& window);
    /// After the plan was carried out.
    void shown(const ShowPlan& plan);

private:
    ShowPlan choose(const WindowState& window) const;
    /// Whether the window has had the frame's size long enough that its buffers have that size too.
    bool isSettled(const WindowState& window, int showsAtThisSize) const;

    PixelRect _frame;
    /// What the buffer to be shown next lacks of the frame: whatever changed since it was last shown, or all of it.
    Damage _unshown{PixelRect{}};
    /// What changed in each of the last frames swapped to the window, the latest first.
    std::deque<Damage> _swapped;
    /// The window's size when it was last shown, and how many times in a row before it was shown at that size.
    Size _shownSize;
    int _showsAtThisSize = 0;
    /// Whether the back buffer holds the whole of the frame shown last.
    bool _holdsFrame = false;
};

}
