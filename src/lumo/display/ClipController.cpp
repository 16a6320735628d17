/*
 * Drives a clip through a section given by its start and end frames. play() attaches watchFrame()
 * to the clip's ENTER_FRAME, and that method repeats the section, jumps to the end frame or stops.
 * The _playing flag links the two: once it is cleared, the next watched frame detaches the
 * listener.
 */
#include "lumo/display/ClipController.h"

#include "lumo/time/OneShotTimer.h"

#include <algorithm>

namespace quarrow::inline lumo {

ClipController::ClipController(const Ref<Clip>& clip, ClipControllerParams params, const Callback<>& onFrame)
    : _clip(clip), _params(std::move(params)), _onFrame(onFrame) {
    if (_clip) {
        _clip->stop();
        showIfAsked(false);
    }
}

void ClipController::setParams(ClipControllerParams params, bool andStop, bool andPlay) {
    // Stopping comes before the new parameters are stored, so the old invisibleOnStop decides
    // whether the clip is hidden.
    if (andStop) {
        stop();
    }
    _params = std::move(params);
    if (_clip) {
        jump(_params.startFrame, false);
    }
    if (andPlay) {
        play();
    }
}

void ClipController::play(bool fromStartFrame) {
    // While a delayed start is pending, further calls are ignored.
    if (!_clip || _startTimer) {
        return;
    }
    if (_params.oneTimePlayDelay) {
        _startTimer = OneShotTimer::after(*_params.oneTimePlayDelay * 1000, {this, [this] {
                                                                                 // Both resets must precede play(): a delay still set
                                                                                 // would start another timer, and a timer still held
                                                                                 // would make play() return at once. A delay of 1.5
                                                                                 // waits 1500 ms.
                                                                                 _params.oneTimePlayDelay.reset();
                                                                                 _startTimer.reset();
                                                                                 play();
                                                                             }});
        return;
    }

    _clip->on(DisplayEvent::ENTER_FRAME, this, &ClipController::watchFrame);
    if (fromStartFrame) {
        gotoAndPlay(_params.startFrame);
        return;
    }
    showIfAsked(true);
    _clip->play();
    _playing = true;
    dispatch(MC_STARTED);
}

void ClipController::stop() {
    if (!_clip) {
        return;
    }
    _clip->stop();
    showIfAsked(false);
    _clip->off(DisplayEvent::ENTER_FRAME, this);
    // Clears the flag before dispatching, so a second stop() sends no second MC_STOPED.
    if (std::exchange(_playing, false)) {
        dispatch(MC_STOPED);
    }
}

void ClipController::gotoAndPlay(const FrameMark& frame) {
    if (!_clip) {
        return;
    }
    showIfAsked(true);
    _playing = true;
    jump(frame, _params.repeat || !hasSectionEnded(frame));
    dispatch(MC_STARTED);
}

void ClipController::gotoAndStop(const FrameMark& frame) {
    if (!_clip) {
        return;
    }
    _playing = false;
    jump(frame, false);
    showIfAsked(false);
    _onFrame();
    dispatch(MC_STOPED);
}

void ClipController::dispose() {
    // Must come first, while the clip is still held, or the frame listener would not be removed.
    stop();
    _clip.reset();
    _onFrame = {};
    _startTimer.reset();
    EventDispatcher::dispose();
}

void ClipController::watchFrame() {
    // Reached after gotoAndStop(), which leaves the listener attached. stop() removes it without a
    // second MC_STOPED, since the flag is already false.
    if (!_playing) {
        stop();
        return;
    }
    if (isAtEndOfSection()) {
        if (_params.repeat) {
            gotoAndPlay(_params.startFrame);
        } else if (_params.endFrame != FrameMark(0) && _params.endFrame != FrameMark("")) {
            gotoAndStop(_params.endFrame);
        } else {
            stop();
        }
    }
    _onFrame();
}

// A numeric end is met on that very frame, a label only at the close of its labelled section. The
// clip's last frame ends any section.
bool ClipController::isAtEndOfSection() const {
    const FrameMark& end = _params.endFrame;
    return (end == FrameMark(_clip->currentLabel()) && hasSectionEnded(end)) ||
           end == FrameMark(_clip->currentFrame()) || _clip->currentFrame() == _clip->totalFrames();
}

bool ClipController::hasSectionEnded(const FrameMark& start) const {
    const bool onLastFrame = _clip->currentFrame() == _clip->totalFrames();
    const std::string* label = std::get_if<std::string>(&start);
    if (!label || label->empty()) {
        return onLastFrame;
    }
    const auto& labels = _clip->labels();
    const auto found = std::ranges::find(labels, *label, &FrameLabel::name);
    if (found == labels.end()) {
        // An unknown label counts as ended, so a section that does not repeat is shown still.
        return true;
    }
    const auto next = std::next(found);
    // A section ends one frame before the next label: with labels at 10 and 20, the first ends at
    // frame 19. The last label's section runs to the end of the clip.
    return next == labels.end() ? onLastFrame : _clip->currentFrame() + 1 >= next->frame;
}

void ClipController::jump(const FrameMark& frame, bool andPlay) {
    std::visit([&](const auto& mark) { andPlay ? _clip->gotoAndPlay(mark) : _clip->gotoAndStop(mark); }, frame);
}

void ClipController::showIfAsked(bool shown) {
    // A frame script may have disposed of the controller.
    if (_clip && _params.invisibleOnStop) {
        _clip->setVisible(shown);
    }
}

}
