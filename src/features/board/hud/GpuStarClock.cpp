/*
 * Shows a star as a full one with an empty one laid over it through a mask. setProgress() moves
 * the mask, and paintContent() decides whether the overlay shows at all. exhaust() takes the mask
 * away and hands the overlay to stepLoss(), which runs on each GPU frame until the loss has
 * played.
 */
#include "features/board/hud/GpuStarClock.h"

#include "features/board/hud/ClockMask.h"

#include "lumo/loader/Classes.h"
#include "platform/display/DisplayEvent.h"
#include "platform/library/Clip.h"
#include "ui/effects/FxParts.h"

#include <algorithm>
#include <utility>

namespace quarrow::inline features {

namespace {

// The frames of the loss.
constexpr int SWELL_START = 8;
constexpr int SHAKE_END = 12;
constexpr int SWELL_END = 20;
constexpr int HALO_START = 30;
constexpr int LOSS_FRAMES = 52;

/// The three looks share a page of the library, so that the stars are drawn together.
Ref<Clip> imageOf(const std::string& symbol) {
    return Classes::getClip("grid.ui." + symbol);
}

}

void GpuStarClock::construct() {
    Sprite::construct();
    addChild(imageOf("EmptyStar"));
    _box = addChild(imageOf("StarFull"))->bounds();
    _maskedContent = addChild(make<Sprite>());
    _maskedContent->addChild(imageOf("EmptyStar"));
    _lost = _maskedContent->addChild(imageOf("StarLost"));
    _lost->setAlpha(0);
    _halo = FxParts::centeredImage("starHalo");
    _halo->setPosition(_box.center());

    _clock = make<ClockMask>();
    _maskedContent->setMask(_clock);
    setProgress(1);
}

void GpuStarClock::paintContent(const Painter& painter) {
    // A filter, such as the flash of a freeze, shows the star whole.
    _maskedContent->setVisible(filters().empty() && (_exhausted || _draining));
    Sprite::paintContent(painter);
}

void GpuStarClock::setProgress(double ratio) {
    _draining = ratio < 1;
    _clock->setProgress(ratio);
}

void GpuStarClock::exhaust() {
    // A second call does nothing, so the loss plays once. isLost() is true from here on, before
    // its first frame.
    if (!std::exchange(_exhausted, true)) {
        _maskedContent->setMask(nullptr);
        on(DisplayEvent::GPU_FRAME, this, &GpuStarClock::stepLoss);
    }
}

void GpuStarClock::stepLoss() {
    const int frame = _frame++;
    // Frame 20 gives 1 + 12 / 15 = 1.8, frame 21 the peak of 1.9, and from frame 30 on the scale
    // rests at 1.
    const double swell = frame <= SWELL_END ? 1 + (frame - SWELL_START) / 15.0 : 1.8 - (frame - 22) / 10.0;
    const double scale = std::max(1.0, swell);
    // Half of the growth goes to the left, which keeps the middle in place: a width of 40 at scale
    // 1.8 shifts by 16.
    const double shift = _box.width * (scale - 1) / 2;
    const double shake = frame <= SHAKE_END && frame / 2 % 2 == 0 ? -1.3 : 0;
    _maskedContent->setScale(scale);
    _maskedContent->setPosition(_box.x - shift, _box.y - shift + shake);
    _lost->setAlpha((frame - SWELL_START) / 12.0);
    if (frame == HALO_START) {
        addChildAt(_halo, 0);
    }
    if (frame >= HALO_START) {
        _halo->setScale((frame - 12) / 40.0);
        _halo->setAlpha(1 - (frame - 40) / 12.0);
    }
    // _frame is already one ahead here, so frame 51 is the last.
    if (_frame == LOSS_FRAMES) {
        off(DisplayEvent::GPU_FRAME, this);
    }
}

}
