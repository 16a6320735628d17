/*
 * Advances a frame number either by one a call or by the time that has passed since a moving
 * reference.
 */
#include "ui/effects/timeline/FrameProcessor.h"

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline ui {
namespace {

constexpr double FRAME_MS = 16.67;

}

void FrameProcessor::turn() {
    if (!_timeSync) {
        currentFrame = currentFrame == NOT_STARTED ? 1 : currentFrame + 1;
        return;
    }
    const std::int64_t now = Clock::instance().processMs();
    if (currentFrame == NOT_STARTED) {
        _referenceMs = now;
        currentFrame = 0;
    }
    const int frames = roundToInt(static_cast<double>(now - _referenceMs) / FRAME_MS);
    // Moves on by the counted frames, not to now, so the remainder carries over: after 40 ms, 2
    // frames are counted, the reference advances 33 ms and 7 ms stay for the next step.
    _referenceMs += toInt64(FRAME_MS * frames);
    currentFrame += frames;
}

void FrameProcessor::reset() {
    _referenceMs = Clock::instance().processMs();
    currentFrame = NOT_STARTED;
}

}
