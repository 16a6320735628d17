#include "platform/render/WindowBuffers.h"

#include <algorithm>
#include <utility>

namespace quarrow::inline platform {
namespace {

/// The oldest back buffer that is brought up to date rather than copied whole.
constexpr std::size_t OLDEST_KEPT = 4;
/// A window that has just taken another size may keep a buffer of its old size until after the next swap, so the
/// first shows at a size are swapped whole.
constexpr int SWAPS_AT_A_NEW_SIZE = 2;

std::vector<PixelRect> partsOf(const Damage& damage) {
    return {damage.rectangles().begin(), damage.rectangles().end()};
}

}

void WindowBuffers::drawn(const PixelRect& frame, const Damage& changed, bool follows) {
    if (!follows || frame != _frame) {
        _frame = frame;
        _unshown = Damage::whole(frame);
        _swapped.clear();
    }
    _unshown.add(changed);
}

bool WindowBuffers::mayDrawInPlace(const WindowState& window) const {
    return window.canShowParts && isSettled(window, window.size == _shownSize ? _showsAtThisSize + 1 : 0);
}

std::vector<PixelRect> WindowBuffers::lackedInPlace() {
    return std::exchange(_holdsFrame, true) ? std::vector<PixelRect>{} : std::vector{_frame};
}

ShowPlan WindowBuffers::plan(const WindowState& window) {
    _showsAtThisSize = window.size == _shownSize ? _showsAtThisSize + 1 : 0;
    _shownSize = window.size;
    return choose(window);
}

ShowPlan WindowBuffers::refused(const WindowState& window) {
    _showsAtThisSize = 0;
    return choose(window);
}

bool WindowBuffers::isSettled(const WindowState& window, int showsAtThisSize) const {
    return showsAtThisSize >= SWAPS_AT_A_NEW_SIZE &&
           window.size == Size{double(_frame.width()), double(_frame.height())};
}

ShowPlan WindowBuffers::choose(const WindowState& window) const {
    const bool settled = isSettled(window, _showsAtThisSize);
    if (window.canShowParts && settled && !_unshown.isWhole()) {
        return {ShowPlan::Way::Parts, partsOf(_unshown)};
    }
    // A back buffer drawn `age` swaps ago also lacks what changed in the frames swapped since. One of a new size may
    // have been made since, whatever its age is said to be.
    const auto age = std::size_t(std::max(0, window.backBufferAge));
    Damage stale = !settled || age == 0 || age > _swapped.size() + 1 ? Damage::whole(_frame) : _unshown;
    for (std::size_t index = 0; index + 1 < age && index < _swapped.size(); ++index) {
        stale.add(_swapped[index]);
    }
    return {ShowPlan::Way::Swap, partsOf(stale), partsOf(settled ? _unshown : Damage::whole(_frame))};
}

void WindowBuffers::shown(const ShowPlan& plan) {
    if (plan.way == ShowPlan::Way::Parts) {
        _swapped.clear();
    } else {
        _holdsFrame = false;
        _swapped.push_front(_unshown);
        if (_swapped.size() > OLDEST_KEPT) {
            _swapped.pop_back();
        }
    }
    _unshown = Damage(_frame);
}

}
