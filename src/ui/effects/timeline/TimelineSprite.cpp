/*
 * Drives its children from the display's frame event. Each turn advances the frame processor,
 * turns or resets the children, runs the scripts of the frames passed, and then rewinds or stops
 * at the end. Children therefore see the new frame before its scripts run.
 */
#include "ui/effects/timeline/TimelineSprite.h"

#include <algorithm>

namespace quarrow::inline ui {

TimelineSprite::TimelineSprite(int duration, TimelineOptions options)
    : totalFrames(duration), _frameProcessor(options.sync), _once(options.once), _autorun(options.autorun) {}

void TimelineSprite::construct() {
    Sprite::construct();
    if (_autorun) {
        play();
    }
}

TimelineSprite& TimelineSprite::of(const DisplayObject& item) {
    return *item.parent().as<TimelineSprite>();
}

void TimelineSprite::setCurrentFrame(int frame) {
    _currentFrame = _frameProcessor.currentFrame = frame;
    // After the reset the processor counts as not started, so a synchronised timeline takes a new
    // time reference on its next step.
    if (frame == 0) {
        _frameProcessor.reset();
    }
}

void TimelineSprite::play() {
    if (!disposed()) {
        _playing = true;
        on(DisplayEvent::GPU_FRAME, this, &TimelineSprite::turn);
    }
}

void TimelineSprite::stop() {
    _playing = false;
    off(DisplayEvent::GPU_FRAME, this, &TimelineSprite::turn);
}

void TimelineSprite::turn() {
    _frameProcessor.turn();
    // A synchronised count can jump past the end; the clamp makes sure the last frame is still
    // met.
    const int previousFrame = std::exchange(_currentFrame, std::min(_frameProcessor.currentFrame, totalFrames));
    const bool isFinal = _currentFrame == totalFrames;
    if (isFinal) {
        resetItems();
    } else {
        turnItems();
    }
    runScripts(previousFrame);
    // A script may have disposed of the timeline.
    if (disposed()) {
        return;
    }
    if (isFinal) {
        onFinalFrame();
    }
    // Items may have removed themselves during this step.
    if (numChildren() == 0) {
        stop();
    }
}

void TimelineSprite::turnItems() {
    for (const Ref<DisplayObject>& child : children()) {
        child.as<ITimelineSpriteItem>()->turn();
    }
}

void TimelineSprite::resetItems() {
    for (const Ref<DisplayObject>& child : children()) {
        child.as<ITimelineSpriteItem>()->reset();
    }
}

void TimelineSprite::runScripts(int previousFrame) {
    // Copied because a script may call setCurrentFrame(). A skip from frame 3 to 6 runs the
    // scripts of 4, 5 and 6 in order.
    const int reached = _currentFrame;
    for (int frame = previousFrame + 1; frame <= reached; ++frame) {
        if (const auto script = _scripts.find(frame); script != _scripts.end()) {
            script->second();
        }
    }
}

void TimelineSprite::onFinalFrame() {
    setCurrentFrame(0);
    if (_once) {
        stop();
    }
}

void TimelineSprite::dispose() {
    _scripts.clear();
    stop();
    _playing = false; // A subclass may refuse to stop.
    Sprite::dispose();
}

}
