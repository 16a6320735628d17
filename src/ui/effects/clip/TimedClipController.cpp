/*
 * Plays a section of a clip against a stopwatch rather than relying on the clip's own pace. The
 * starting calls switch on a per-frame watch and go through jump(), which clamps the frame,
 * restarts the clock and moves the clip. Watched frames then either jump to catch up or go
 * straight to checkEnd(), which runs the frame callbacks that are due and loops or ends the
 * section. Ending calls the section's callback first and stop() second.
 */
#include "ui/effects/clip/TimedClipController.h"

#include "lumo/time/OneShotTimer.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

/// The most frames by which the playhead may be off before it is moved.
constexpr int TOLERATED_DRIFT = 3;

}

// Any callback or listener may dispose of the controller, so `_clip` is tested again after each.

TimedClipController::TimedClipController(const Ref<Clip>& clip, const Ref<TimedClipParams>& defaultParams)
    : _clip(clip) {
    setParams(defaultParams ? defaultParams : make<TimedClipParams>());
    // Without a clip setParams() returns early and leaves `_params` null, so `_clip` has to be
    // tested first.
    if (_clip && _params->endSectionCallback) {
        _clip->setVisible(false);
    }
}

void TimedClipController::play() {
    if (!_clip || _delayedStart) {
        return;
    }
    // The wait is recorded on the params, so playing the same section again starts at once. A
    // delay of 0.5 becomes a timer of 500 ms.
    if (const std::optional<double>& delay = _params->startDelay; delay && !_params->consumedDelay) {
        _delayedStart = OneShotTimer::after(toUint32(*delay * 1000), {this, &TimedClipController::playAfterDelay});
        return;
    }
    // One frame back, so callbacks of the frame before are run too: from frame 10 the cursor
    // starts at 9.
    _cursor = _clip->currentFrame() - 1;
    beginPlaying();
    if (_clip) {
        jump(_clip->currentFrame(), Jump::Restart);
    }
}

void TimedClipController::playAfterDelay() {
    _params->consumedDelay = true;
    _delayedStart.reset();
    play();
}

void TimedClipController::beginPlaying() {
    if (!std::exchange(_playing, true)) {
        _clip->setVisible(true);
        watchFrames();
        dispatch(EVENT_PLAY);
    }
}

void TimedClipController::stop() {
    if (!_clip) {
        return;
    }
    _clip->stop();
    if (std::exchange(_playing, false)) {
        _chrono.pause();
        unwatchFrames();
        dispatch(EVENT_STOP);
    }
}

void TimedClipController::gotoAndPlay(int frame) {
    if (_clip) {
        beginPlaying();
        _cursor = frame - 1;
        jump(frame, Jump::Restart);
    }
}

void TimedClipController::gotoAndStop(int frame) {
    stop();
    _cursor = frame - 1;
    jump(frame, Jump::Stop);
}

void TimedClipController::setParams(const Ref<TimedClipParams>& params, bool andStop, bool andPlay) {
    if (andStop) {
        stop();
    }
    if (!_clip) {
        return;
    }
    // Has to precede the move below, since `startFrame` may still be UNRESOLVED, which is -1.
    params->resolve(*_clip);
    _params = params;
    _clip->gotoAndStop(params->startFrame);
    if (_playing) {
        // Subscribes afresh, because the retain option depends on the new section's `repeat`.
        watchFrames();
    }
    if (andPlay) {
        play();
    }
}

/// The clip keeps the controller alive, unless the two would then hold each other for ever.
void TimedClipController::watchFrames() {
    unwatchFrames();
    _clip->on(DisplayEvent::ENTER_FRAME, this, &TimedClipController::onFrame, {.retain = !_params->repeat});
}

void TimedClipController::unwatchFrames() {
    _clip->off(DisplayEvent::ENTER_FRAME, this, &TimedClipController::onFrame);
}

void TimedClipController::onFrame() {
    if (!_playing) {
        return;
    }
    // Started on frame 10, the offset is 9, so after 500 ms frame 9 + 30 = 39 is due. A clip on
    // frame 36 is left alone, one on 35 is moved. The jump keeps the clock running, so the lost
    // frames are skipped, not played late.
    const int dueFrame = _frameOffset + static_cast<int>(_chrono.time() * FPS / 1000);
    if (std::abs(_clip->currentFrame() - dueFrame) > TOLERATED_DRIFT) {
        jump(dueFrame, Jump::CatchUp);
    } else {
        checkEnd(_clip->currentFrame(), _params->repeat);
    }
}

void TimedClipController::jump(int frame, Jump kind) {
    if (!_clip) {
        return;
    }
    frame = std::min(std::max(frame, _params->startFrame), _params->endFrame);
    if (kind == Jump::Restart) {
        _frameOffset = frame - 1;
        _chrono.reset();
        _chrono.start();
    }
    if (kind == Jump::Stop || frame == _params->endFrame) {
        _clip->gotoAndStop(frame);
    } else {
        _clip->gotoAndPlay(frame);
    }
    checkEnd(frame, kind != Jump::Stop);
}

void TimedClipController::checkEnd(int frame, bool mayRepeat) {
    runDueCallbacks(frame);
    if (!_clip || frame < _params->endFrame) {
        return;
    }
    if (!mayRepeat) {
        endSection();
        _cursor = 0;
        return;
    }
    _cursor = 0;
    // A section of a single frame must not loop: its start is its end, and the jump would come
    // back here without end.
    if (_params->repeat && _params->startFrame != _params->endFrame) {
        jump(_params->startFrame, Jump::Restart);
    } else {
        endSection();
    }
}

void TimedClipController::endSection() {
    // The callback may dispose of the controller, which must not call it a second time.
    const bool nested = std::exchange(_ending, true);
    // `_playing` is still true during the callback, so a dispose() from inside comes back here,
    // where `nested` holds off a second call.
    if (!nested) {
        _params->endSectionCallback(Ref<Clip>(_clip));
    }
    _ending = nested;
    stop();
}

void TimedClipController::runDueCallbacks(int frame) {
    while (!_callbacks.empty() && _cursor <= frame) {
        // The cursor moves on before the callbacks run, so a jump made by one of them does not
        // repeat this frame. The list is copied because a callback may register, unregister or
        // dispose.
        if (const auto due = _callbacks.find(_cursor++); due != _callbacks.end()) {
            for (const Callback<>& callback : std::vector(due->second)) {
                callback();
            }
        }
    }
}

void TimedClipController::registerCallbackAtFrame(int frame, const Callback<>& callback) {
    if (!callback) {
        Log::debug("TimedClipController::registerCallbackAtFrame(): Attempted to register a null callback!");
    } else if (_clip) {
        _callbacks[frame].push_back(callback);
    }
}

void TimedClipController::unregisterCallbackAtFrame(int frame, const Callback<>& callback) {
    if (const auto entry = _callbacks.find(frame); entry != _callbacks.end()) {
        std::vector<Callback<>>& callbacks = entry->second;
        if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) {
            callbacks.erase(found);
        }
    }
}

void TimedClipController::dispose(bool andApplyClosure) {
    if (_playing && andApplyClosure) {
        endSection();
    }
    stop();
    if (_playing) {
        // A listener has begun another section.
        _playing = false;
        unwatchFrames();
        _clip->stop();
    }
    // stop() leaves a waiting start in place, so it is dropped here, before the clip goes.
    disposeAndReset(_delayedStart);
    _callbacks.clear();
    _params.reset();
    _clip.reset();
    EventDispatcher::dispose();
}

}
