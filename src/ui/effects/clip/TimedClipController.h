#pragma once

#include "lumo/time/Chrono.h"
#include "ui/effects/clip/TimedClipParams.h"

namespace quarrow::inline ui {

/// Plays a section of a clip by the clock: a playhead that has fallen behind jumps ahead. While it plays a section that
/// ends, it needs no owner; a repeating one has to be held. Without a clip, or once disposed, it does nothing.
class TimedClipController : public EventDispatcher {
public:
    static constexpr EventType<> EVENT_PLAY{"event_play"};
    static constexpr EventType<> EVENT_STOP{"event_stop"};
    static constexpr int FPS = 60;

    /// By default the whole clip, once. A section with an end callback hides the clip until it plays.
    explicit TimedClipController(const Ref<Clip>& clip, const Ref<TimedClipParams>& defaultParams = nullptr);

    Ref<Clip> mc() const { return _clip; }
    bool isPlaying() const { return _playing; }

    /// From where the clip stands, after the section's delay.
    void play();
    /// A start that is waiting for its delay still comes.
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    void setParams(const Ref<TimedClipParams>& params, bool andStop = false, bool andPlay = false);
    void setParamsAndStop(const Ref<TimedClipParams>& params) { setParams(params, true); }
    void setParamsAndPlay(const Ref<TimedClipParams>& params) { setParams(params, false, true); }

    void registerCallbackAtFrame(int frame, const Callback<>& callback);
    /// Removes the frame's first callback of that owner and method.
    void unregisterCallbackAtFrame(int frame, const Callback<>& callback);

    /// A section that is playing gets its end callback, unless `andApplyClosure` is false.
    void dispose(bool andApplyClosure);
    void dispose() override { dispose(true); }

private:
    enum class Jump { Stop, CatchUp, Restart };

    void playAfterDelay();
    void beginPlaying();
    void watchFrames();
    void unwatchFrames();
    void onFrame();
    void jump(int frame, Jump kind);
    void checkEnd(int frame, bool mayRepeat);
    void endSection();
    void runDueCallbacks(int frame);

    Ref<Clip> _clip;
    Ref<TimedClipParams> _params;
    Ref<OneShotTimer> _delayedStart;
    bool _playing = false;
    bool _ending = false;
    Chrono _chrono;
    /// The frames that lay before the playhead when the stopwatch was last reset.
    int _frameOffset = 0;
    std::map<int, std::vector<Callback<>>> _callbacks;
    /// The next frame whose callbacks are due.
    int _cursor = 0;
};

}
