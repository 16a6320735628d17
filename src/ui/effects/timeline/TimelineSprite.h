#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/timeline/Brightness.h"
#include "ui/effects/timeline/FrameProcessor.h"

#include <map>

namespace quarrow::inline ui {

struct TimelineOptions {
    bool autorun = true;
    /// Stops on the last frame instead of looping.
    bool once = false;
    /// Follows the process clock, skipping frames where it must.
    bool sync = false;
};

/// A sprite of the GPU scene that counts frames while it is displayed. Each step turns its children, which are
/// ITimelineSpriteItems; the last frame resets them.
///
///     _gain = addChild(make<TimelineSprite>(53, TimelineOptions{.autorun = false, .once = true, .sync = true}));
class TimelineSprite : public Sprite {
public:
    explicit TimelineSprite(int duration, TimelineOptions options = {});

    /// The timeline that holds the item. Throws when there is none.
    static TimelineSprite& of(const DisplayObject& item);

    int currentFrame() const { return _currentFrame; }
    /// 0 makes the next step start afresh.
    void setCurrentFrame(int frame);
    /// The current frame as a share of the last.
    double ratio() const { return double(_currentFrame) / totalFrames; }

    virtual void play();
    /// Does not rewind. Also called when a once-only timeline ends, and when no child is left.
    virtual void stop();
    bool isPlaying() const { return _playing; }

    /// Runs when the timeline passes the frame, in place of that frame's earlier script. The script's owner is not kept
    /// alive.
    void addFrameScript(int frame, const Callback<>& script) { _scripts[frame] = script; }

    /// One step.
    virtual void turn();

    double brightness() const { return _brightness.value(); }
    void setBrightness(double value) { _brightness.apply(*this, value); }

    void dispose() override;

    int totalFrames;

protected:
    void construct() override;
    virtual void onFinalFrame();

    void turnItems();
    void resetItems();

    FrameProcessor _frameProcessor;
    int _currentFrame = 0;
    bool _once;

private:
    void runScripts(int previousFrame);

    bool _autorun;
    bool _playing = false;
    std::map<int, Callback<>> _scripts;
    Brightness _brightness;
};

}
