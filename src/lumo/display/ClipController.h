#pragma once

#include "platform/library/Clip.h"

#include <variant>

namespace quarrow::inline lumo {

class OneShotTimer;

/// A frame's number or its label.
using FrameMark = std::variant<int, std::string>;

struct ClipControllerParams {
    FrameMark startFrame = 0;
    /// 0 lets the section run to the clip's last frame.
    FrameMark endFrame = 0;
    bool repeat = false;
    bool invisibleOnStop = false;
    /// Seconds before the next play really starts. Used once.
    std::optional<double> oneTimePlayDelay = std::nullopt;
};

/// Plays a section of a clip, once or over and over. Without a clip it does nothing.
class ClipController : public EventDispatcher {
public:
    /// Also at each repeat.
    static constexpr EventType<> MC_STARTED{"mcStarted"};
    static constexpr EventType<> MC_STOPED{"mcStoped"};

    explicit ClipController(const Ref<Clip>& clip, ClipControllerParams params = {}, const Callback<>& onFrame = {});

    Ref<Clip> mc() const { return _clip; }

    void setParams(ClipControllerParams params, bool andStop = false, bool andPlay = false);
    void setParamsAndPlay(ClipControllerParams params) { setParams(std::move(params), true, true); }
    void setParamsAndStop(ClipControllerParams params) { setParams(std::move(params), true); }

    void play(bool fromStartFrame = true);
    void stop();
    /// Unlike play(), this does not begin to watch for the section's end.
    void gotoAndPlay(const FrameMark& frame);
    void gotoAndStop(const FrameMark& frame);

    void dispose() override;

private:
    void watchFrame();
    bool isAtEndOfSection() const;
    bool hasSectionEnded(const FrameMark& start) const;
    void jump(const FrameMark& frame, bool andPlay);
    void showIfAsked(bool shown);

    Ref<Clip> _clip;
    ClipControllerParams _params;
    Callback<> _onFrame;
    Ref<OneShotTimer> _startTimer;
    bool _playing = false;
};

}
