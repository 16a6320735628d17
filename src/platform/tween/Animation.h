#pragma once

#include "platform/core/Callback.h"

#include <array>
#include <vector>

namespace quarrow::inline platform {

class AnimationClock;
class Timeline;
class Tween;

/// A playhead over some seconds: what tweens and timelines have in common. It is moved by a clock, or by the timeline
/// that it is part of.
///
/// While it runs it keeps itself, its targets and the owners of its callbacks alive. While it is paused or finished it
/// keeps nothing alive, so that an object can own a timeline that animates that very object.
class Animation : public Object {
public:
    static constexpr int FOREVER = -1;

    /// The seconds of one run, without delay and repeats.
    virtual double duration() const = 0;
    /// With the repeats; infinite for an endless animation.
    double totalDuration() const;
    /// Where the playhead stands, from 0 to totalDuration().
    double time() const { return _position < 0 ? 0 : _position; }
    /// time() as a fraction.
    double progress() const;

    bool playing() const { return _running && !finished(); }
    bool paused() const { return _paused; }
    bool reversed() const { return _reversed; }

    /// Goes on forwards, backwards, or in the direction it had, from where it stands.
    void play();
    void reverse();
    void resume();
    void pause();
    /// Plays from the start, without waiting for the delay again.
    void restart();
    /// Goes back to the start, which restores the targets, and pauses there.
    void rewind();
    /// Moves the playhead without calling back; whether it plays does not change.
    void seek(double seconds);
    void setProgress(double fraction) { seek(fraction * totalDuration()); }
    /// Jumps to the end, with the callbacks on the way. An endless animation takes the end values of one run and stops.
    void complete();
    /// Stops where it stands; no further callback runs, even from inside one.
    void kill();

    void setDelay(double seconds) { _delay = seconds; }
    /// How many more times it runs after the first, or FOREVER.
    void setRepeat(int count) { _repeat = count; }
    /// Makes every second run go backwards.
    void setYoyo(bool yoyo) { _yoyo = yoyo; }
    /// Above 0; at 3 it takes a third of the time.
    void setTimeScale(double scale);
    double timeScale() const { return _timeScale; }

    void onStart(const Callback<>& callback) { setHook(Hook::Start, callback); }
    /// After the values of each step have been set, the last included.
    void onUpdate(const Callback<>& callback) { setHook(Hook::Update, callback); }
    void onComplete(const Callback<>& callback) { setHook(Hook::Complete, callback); }
    /// When it has played backwards to its start.
    void onReverseComplete(const Callback<>& callback) { setHook(Hook::ReverseComplete, callback); }

    void dispose() override;

protected:
    /// Whether the playhead gets there by playing, with callbacks, or by a silent jump.
    enum class Pass { Play, Jump };

    /// The playhead's place before its first step. At 0, things that take no time have already happened.
    static constexpr double BEFORE_START = -1;
    /// Sums of frame times miss round numbers by a hair.
    static constexpr double EPSILON = 1e-9;

    explicit Animation(AnimationClock& clock);

    /// Called as the playhead leaves BEFORE_START.
    virtual void begin(Pass) {}
    /// Shows the state at a time within one run, or BEFORE_START.
    virtual void renderRun(double time, Pass pass) = 0;
    /// True when there is nothing left to do or to call back about.
    virtual bool spent() const { return false; }
    /// Calls the visitor on this animation and on all that is nested in it.
    virtual void forEach(const std::function<void(Animation&)>& visit) { visit(*this); }
    virtual Tween* asTween() { return nullptr; }
    virtual Object* target() const { return nullptr; }

    /// Changes whenever the playhead is moved or stopped: how a step notices that a callback has interfered.
    unsigned revision() const { return _revision; }

private:
    friend class AnimationClock;
    friend class Timeline;
    friend class Tween;

    enum class Hook { Start, Update, Complete, ReverseComplete };

    void setHook(Hook hook, const Callback<>& callback);
    bool fire(Hook hook, Pass pass);
    bool finished() const;
    bool underWay() const;
    bool servesDisposedObject();

    void advance(double seconds);
    void render(double time, Pass pass);
    void renderPosition(bool forwards, Pass pass);
    void leaveRun(bool forwards, Pass pass);
    bool runsBackwards(double run) const;

    void updateSchedule();
    void setRunning(bool running);
    void holdDependencies();

    Weak<AnimationClock> _clock;
    Weak<Timeline> _parent;
    std::array<Callback<>, 4> _hooks;
    std::vector<Ref<Object>> _held;
    /// Its place in the parent, to which the delay is added.
    double _start = 0;
    double _delay = 0;
    double _waited = 0;
    double _timeScale = 1;
    double _position = BEFORE_START;
    /// Which repetition the playhead is in, from 0.
    double _run = 0;
    int _repeat = 0;
    unsigned _revision = 0;
    bool _yoyo = false;
    bool _paused = false;
    bool _reversed = false;
    bool _killed = false;
    bool _running = false;
    bool _suspended = false;
    /// Set when a timeline has been given more to play, even if that takes no time.
    bool _extended = false;
};

}
