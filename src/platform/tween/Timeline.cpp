/*
 * Places child animations on a common time axis and renders them from one playhead. The inserting
 * methods all end in insert(), which sorts the child by its beginning and wakes the timeline
 * through extend(). renderRun() then turns the timeline's time into each child's own time.
 * Callbacks may change the timeline while it renders, which the revision counter reveals.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/AnimationClock.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace quarrow::inline platform {

Timeline::Timeline() : Animation(AnimationClock::classic()) {}

double Timeline::duration() const {
    double end = _reserved;
    for (const Ref<Animation>& child : _children) {
        // A child that starts at 1 with delay 0.5, total length 2 and time scale 2 ends at 2.5.
        end = std::max(end, child->_start + child->_delay + child->totalDuration() / child->_timeScale);
    }
    return end;
}

Timeline& Timeline::append(const Ref<Animation>& animation, double gap) {
    return insert(duration() + gap, animation);
}

Timeline& Timeline::appendTogether(const std::vector<Ref<Animation>>& animations, double gap) {
    // Taken once, since each insertion can move the end.
    const double time = duration() + gap;
    for (const Ref<Animation>& animation : animations) {
        insert(time, animation);
    }
    return *this;
}

Timeline& Timeline::insert(double time, const Ref<Animation>& animation) {
    if (animation->_parent) {
        throw std::logic_error("An animation can be part of one timeline only");
    }
    animation->pause();
    animation->_parent = this;
    // A negative gap cannot make a child begin before 0: with a delay of 0.25, the earliest start
    // is -0.25.
    animation->_start = std::max(time, -animation->_delay);
    animation->setRunning(_running);

    const auto beginning = [](const Ref<Animation>& child) { return child->_start + child->_delay; };
    // EPSILON puts the newcomer behind children that begin at the same time despite rounding, so
    // equals keep the order of insertion.
    _children.insert(std::ranges::upper_bound(_children, beginning(animation) + EPSILON, {}, beginning), animation);
    extend();
    return *this;
}

Timeline& Timeline::wait(double seconds) {
    // The length is absolute: waiting 0.5 after an end at 1.2 reserves 1.7, where the next
    // append() starts.
    _reserved = duration() + seconds;
    extend();
    return *this;
}

Timeline& Timeline::callAt(double time, const Callback<>& callback) {
    const auto call = make<Tween>(*_clock, nullptr);
    call->onComplete(callback);
    return insert(time, call);
}

Timeline& Timeline::label(std::string name) {
    _labels.emplace_back(std::move(name), duration());
    return *this;
}

double Timeline::timeOf(std::string_view label) const {
    for (const auto& [name, time] : _labels) {
        if (name == label) {
            return time;
        }
    }
    throw std::out_of_range("The timeline has no label " + std::string(label));
}

void Timeline::playFrom(std::string_view label) {
    seek(timeOf(label));
    play();
}

void Timeline::clear() {
    for (const Ref<Animation>& child : std::exchange(_children, {})) {
        child->kill();
        child->setRunning(false);
        child->_parent.reset();
    }
    _labels.clear();
    _reserved = _run = _waited = 0;
    _position = _runTime = BEFORE_START;
    _extended = _reversed = _killed = false;
    // Makes a renderRun() that is under way stop instead of going on with the dropped children.
    ++_revision;
    updateSchedule();
}

void Timeline::dispose() {
    clear();
    Animation::dispose();
}

void Timeline::extend() {
    _extended = _position >= 0;
    updateSchedule();
}

void Timeline::renderRun(double time, Pass pass) {
    // Going backwards, the earliest tween of a property has to have the last word.
    auto children = _children;
    if (time < std::exchange(_runTime, time)) {
        std::ranges::reverse(children);
    }
    // A jump stops just short of what begins at its destination, so that playing on starts it with its callbacks.
    const double reach = pass == Pass::Jump && time < duration() ? EPSILON : -EPSILON;
    const unsigned revisionAtStart = revision();
    for (const Ref<Animation>& child : children) {
        const double elapsed = time - child->_start - child->_delay;
        child->render(time < 0 || elapsed < reach ? BEFORE_START : std::max(elapsed, 0.0) * child->_timeScale, pass);
        // A callback has moved or changed the timeline, so `time` no longer holds for the
        // remaining children.
        if (revision() != revisionAtStart) {
            return;
        }
    }
}

void Timeline::forEach(const std::function<void(Animation&)>& visit) {
    visit(*this);
    // This walks the live list, so a visitor must not add or remove children.
    for (const Ref<Animation>& child : _children) {
        child->forEach(visit);
    }
}

}
