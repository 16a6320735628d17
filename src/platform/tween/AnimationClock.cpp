/*
 * Drives animations and Animatable objects, either from the frame loop or from an owner that calls
 * advanceTime(). Animations enter _entries through schedule() and objects through add(), and a
 * step works through a copy of that list in order. _paused holds weak references to animations
 * halted half-way, so that tweensOf() still finds them; killing, completing and checking for
 * tweens all build on that search.
 */
#include "platform/tween/AnimationClock.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/GpuStage.h"
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

struct MainClock {
    MainClock() {
        // The stage is asked at each frame, so time that passes while it is stopped is dropped and
        // not caught up later.
        const auto advance = [this](double seconds) {
            if (GpuStage::instance().isRunning()) {
                clock->advanceTime(seconds);
            }
        };
        MainLoop::instance().frame.connect({clock, advance}, FramePriority::ANIMATION_CLOCK);
    }

    Ref<AnimationClock> clock = make<AnimationClock>();
};

struct ClassicClock {
    ClassicClock() {
        MainLoop::instance().frame.connect({clock, &AnimationClock::advanceTime}, FramePriority::CLASSIC_TWEENS);
    }

    Ref<AnimationClock> clock = make<AnimationClock>(AnimationClock::Conflicts::Overwrite);
};

}

AnimationClock& AnimationClock::main() {
    return *Runtime::get<MainClock>().clock;
}

AnimationClock& AnimationClock::classic() {
    return *Runtime::get<ClassicClock>().clock;
}

Ref<Tween> AnimationClock::delayedCall(double seconds, const Callback<>& callback) {
    // With no target and no duration, the delay is the whole wait. While the call is scheduled,
    // the Ref in its clock entry keeps it alive, so the caller may drop the result.
    auto call = make<Tween>(*this, nullptr);
    call->setDelay(seconds);
    call->onComplete(callback);
    return call;
}

void AnimationClock::add(const Ref<Animatable>& object) {
    if (object && !disposed() && !contains(object)) {
        _entries.push_back({.animation = {}, .object = object});
    }
}

void AnimationClock::remove(const Weak<Animatable>& object) {
    // Animation entries have an empty object, so without the first test an empty argument would
    // match them and throw them out.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.object && entry.object == object; });
}

bool AnimationClock::contains(const Weak<Animatable>& object) const {
    return object && std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.object == object; });
}

std::vector<Ref<Tween>> AnimationClock::tweensOf(const Weak<const Object>& target) const {
    std::vector<Ref<Tween>> found;
    // Delayed calls have a null target too, so an empty one would match them.
    if (!target) {
        return found;
    }
    const std::function<void(Animation&)> collect = [&](Animation& part) {
        if (part.target() == target.object() && !part._killed && !part.spent()) {
            // A tween that its timeline has passed still counts when the timeline is going to repeat it.
            if (part._parent ? !part.finished() || part._parent->_repeat != 0 : !part.finished()) {
                found.emplace_back(part.asTween());
            }
        }
    };
    for (const Entry& entry : _entries) {
        if (entry.animation) {
            entry.animation->forEach(collect);
        }
    }
    for (const Weak<Animation>& animation : _paused) {
        // A child is looked for through its timeline; taking it here as well could list it twice.
        if (animation && !animation->_parent) {
            animation->forEach(collect);
        }
    }
    return found;
}

void AnimationClock::killTweensOf(const Weak<const Object>& target) {
    for (const Ref<Tween>& tween : tweensOf(target)) {
        tween->kill();
    }
}

void AnimationClock::completeTweensOf(const Weak<const Object>& target) {
    for (const Ref<Tween>& tween : tweensOf(target)) {
        tween->complete();
    }
}

void AnimationClock::pauseAll() {
    setSuspended(true);
}

void AnimationClock::resumeAll() {
    setSuspended(false);
}

void AnimationClock::setSuspended(bool suspended) {
    for (const Entry& entry : _entries) {
        if (entry.animation) {
            entry.animation->_suspended = suspended;
        }
    }
}

void AnimationClock::advanceTime(double seconds) {
    // Callbacks may add or remove entries, which would invalidate iterators into _entries. The
    // copy also holds Refs, so nothing in it is destroyed in the middle of the step.
    for (const Entry& entry : std::vector(_entries)) {
        // One animation that keeps failing must not stop all those after it.
        MainLoop::instance().guard([&] { advance(entry, seconds); });
    }
}

void AnimationClock::advance(const Entry& entry, double seconds) {
    if (const Ref<Animation>& animation = entry.animation) {
        // The copy may be out of date: an earlier entry can have stopped this animation or put it
        // into a timeline, which then moves it instead.
        if (animation->_running && !animation->_suspended && !animation->_parent) {
            animation->advance(seconds);
        }
    } else if (entry.object.object()->disposed()) {
        remove(entry.object);
    } else if (contains(entry.object)) {
        entry.object->advanceTime(seconds);
    }
}

void AnimationClock::purge() {
    // The list is emptied first, so that changes to _entries during kill() cannot disturb the
    // loop.
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (entry.animation) {
            entry.animation->kill();
        }
    }
    _paused.clear();
}

void AnimationClock::dispose() {
    purge();
    Object::dispose();
}

void AnimationClock::schedule(Animation& animation, bool running, bool pausedHalfWay) {
    std::erase_if(_paused, [&](const Weak<Animation>& other) { return !other || other == &animation; });
    if (pausedHalfWay) {
        _paused.emplace_back(&animation);
    }
    running = running && !disposed();
    // Leaving here keeps an animation to one entry and lets it hold its place in the order.
    if (running == animation._running) {
        return;
    }
    if (running) {
        _entries.push_back({.animation = &animation, .object = {}});
    } else {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.animation == &animation; });
    }
    animation.setRunning(running);
}

}
