/*
 * Moves a playhead over the runs of an animation and fires its hooks on the way. Playing, seeking
 * and completing all go through render(), which settles the new position, then lets
 * renderPosition() turn it into a run and a time within that run for the subclass's renderRun().
 * Hooks may move or stop the same animation, so each step compares _revision before and after them
 * and gives up if it has changed. Control methods end in updateSchedule(), which reports to the
 * clock unless a timeline is the parent.
 */
#include "platform/tween/Animation.h"

#include "platform/tween/AnimationClock.h"
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarrow::inline platform {

Animation::Animation(AnimationClock& clock) : _clock(&clock) {}

double Animation::totalDuration() const {
    const double once = duration();
    if (_repeat == FOREVER) {
        // Endless repeats of a run without length count as 0, so such an animation can still
        // finish.
        return once > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    return once * (_repeat + 1);
}

double Animation::progress() const {
    const double total = totalDuration();
    // Without a length there is nothing to divide by: progress is 0 before the start and 1 from
    // then on.
    return total > 0 ? time() / total : _position >= 0;
}

void Animation::play() {
    _reversed = false;
    resume();
}

void Animation::reverse() {
    _reversed = true;
    resume();
}

void Animation::resume() {
    _paused = _killed = false;
    updateSchedule();
}

void Animation::pause() {
    _paused = true;
    updateSchedule();
}

void Animation::restart() {
    seek(0);
    _waited = _delay;
    play();
}

void Animation::rewind() {
    pause();
    seek(0);
}

void Animation::seek(double seconds) {
    // Has to come first, since render() ignores a killed animation.
    forEach([](Animation& part) { part._killed = false; });
    // Ends a step in progress even when render() finds the playhead already there and returns
    // early.
    ++_revision;
    render(seconds > 0 ? seconds : BEFORE_START, Pass::Jump);
    updateSchedule();
}

void Animation::complete() {
    if (std::isinf(totalDuration())) {
        // Takes an animation that has not started out of BEFORE_START, so that begin() has run
        // before the end values are set.
        render(time(), Pass::Jump);
        renderRun(duration(), Pass::Jump);
        kill();
        return;
    }
    _reversed = false;
    render(totalDuration(), Pass::Play);
    // Part of a timeline must not be pulled back to where the timeline stands.
    _killed = _killed || (_parent && finished());
    updateSchedule();
}

void Animation::kill() {
    forEach([](Animation& part) { ++part._revision; });
    // Part of a timeline keeps its place, and comes back to life when the timeline is rewound.
    _killed = true;
    pause();
}

void Animation::dispose() {
    kill();
    _hooks = {};
    Object::dispose();
}

void Animation::setTimeScale(double scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) {
        throw std::invalid_argument("A time scale must be above 0");
    }
    _timeScale = scale;
}

void Animation::setHook(Hook hook, const Callback<>& callback) {
    _hooks.at(static_cast<std::size_t>(hook)) = callback;
    // The new callback's owner must be held at once, because holds are otherwise taken only when
    // running starts.
    if (_running) {
        holdDependencies();
    }
}

/// False when the callback has moved or stopped this animation, which ends the step.
bool Animation::fire(Hook hook, Pass pass) {
    const unsigned revision = _revision;
    if (pass == Pass::Play && !spent()) {
        _hooks.at(static_cast<std::size_t>(hook))();
    }
    return revision == _revision;
}

bool Animation::finished() const {
    if (_reversed) {
        return _position < 0;
    }
    return _position >= totalDuration() && !_extended;
}

bool Animation::underWay() const {
    return !_killed && _position >= 0 && _position < totalDuration();
}

bool Animation::servesDisposedObject() {
    bool found = false;
    forEach([&](Animation& part) {
        found = found || std::ranges::any_of(part._held, [](const Ref<Object>& held) { return held->disposed(); });
    });
    return found;
}

// The delay is counted in unscaled seconds, and what a step overshoots is played: with a delay of
// 1 and 0.9 waited, a step of 0.25 plays 0.15.
void Animation::advance(double seconds) {
    if (std::isinf(totalDuration()) && servesDisposedObject()) {
        kill();
        return;
    }
    if (_position < 0 && _waited < _delay) {
        _waited += seconds;
        if (_waited < _delay - EPSILON) {
            return;
        }
        seconds = std::max(0.0, _waited - _delay);
        _waited = _delay;
    }
    const double next = time() + (_reversed ? -seconds : seconds) * _timeScale;
    // Playing backwards to exactly 0 must count as before the start, or finished() would not yet
    // hold.
    render(_reversed && next <= EPSILON ? BEFORE_START : next, Pass::Play);
    if (finished() || spent()) {
        updateSchedule();
    }
}

void Animation::render(double time, Pass pass) {
    const double total = totalDuration();
    const double previous = _position;
    const double next = time < -EPSILON ? BEFORE_START : time >= total - EPSILON ? total : std::max(time, 0.0);
    if (_killed || (next == previous && !_extended)) {
        return;
    }
    _position = next;
    _extended = false;
    const unsigned revision = ++_revision;

    if (previous < 0 && next >= 0) {
        if (!fire(Hook::Start, pass)) {
            return;
        }
        begin(pass);
    }
    renderPosition(next >= previous, pass);
    if (revision != _revision || !fire(Hook::Update, pass)) {
        return;
    }
    if (next < 0) {
        fire(Hook::ReverseComplete, pass);
    } else if (next >= totalDuration() && !_extended) {
        // The duration is asked for again, since a callback on the way may have changed it.
        fire(Hook::Complete, pass);
    }
}

void Animation::renderPosition(bool forwards, Pass pass) {
    if (_position < 0) {
        _run = 0;
        renderRun(BEFORE_START, pass);
        return;
    }
    const double once = duration();
    const bool atEnd = _position >= totalDuration();
    // With runs of 2 seconds and _repeat 2, position 5 is run 2 at time 1. The end, 6, would give
    // run 3, so it is taken as the end of run 2.
    const double run = once <= 0 ? 0 : atEnd ? _repeat : std::floor(_position / once);
    if (run != _run) {
        const unsigned revision = _revision;
        // A step that passes several runs plays out only the one it leaves.
        leaveRun(forwards, pass);
        if (revision != _revision) {
            return;
        }
        _run = run;
    }
    const double time = atEnd ? once : std::clamp(_position - run * once, 0.0, once);
    renderRun(runsBackwards(run) ? once - time : time, pass);
}

/// Plays what is left of the current run, and goes to where the next one begins.
void Animation::leaveRun(bool forwards, Pass pass) {
    const unsigned revision = _revision;
    const bool towardsEnd = forwards != runsBackwards(_run);
    renderRun(towardsEnd ? duration() : BEFORE_START, pass);
    // With yoyo the next run begins where this one ended, so no jump is needed.
    if (!_yoyo && revision == _revision) {
        renderRun(towardsEnd ? BEFORE_START : duration(), Pass::Jump);
    }
}

bool Animation::runsBackwards(double run) const {
    return _yoyo && std::fmod(run, 2) != 0;
}

void Animation::updateSchedule() {
    if (_parent || !_clock) {
        return;
    }
    const bool unfinished = !_killed && !finished() && !spent();
    // An animation paused before its start gets neither flag.
    _clock->schedule(*this, unfinished && !_paused, unfinished && _paused && _position >= 0);
}

void Animation::setRunning(bool running) {
    forEach([running](Animation& part) {
        part._running = running;
        part._suspended = false;
        part._held.clear();
        if (running) {
            part.holdDependencies();
        }
    });
}

void Animation::holdDependencies() {
    _held.clear();
    const auto hold = [this](Object* object) {
        // Holding itself would be a cycle of references.
        if (object && object != this) {
            _held.emplace_back(object);
        }
    };
    hold(target());
    for (const Callback<>& hook : _hooks) {
        hold(hook.owner());
    }
}

}
