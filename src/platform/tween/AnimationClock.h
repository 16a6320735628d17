#pragma once

#include "platform/tween/Animatable.h"
#include "platform/tween/TweenBuilder.h"

namespace quarrow::inline platform {

/// Moves tweens, delayed calls and Animatable objects on, in the order in which they came; what is added during a step
/// starts with the next. Two clocks run with the frames. A screen makes its own and advances it, so that its
/// animations stop with it.
class AnimationClock final : public Object, public Animatable {
public:
    /// What happens when a tween starts while others are moving the same property of its target.
    enum class Conflicts {
        /// All of them go on, and the later one has the last word.
        Ignore,
        /// It takes the property from them; one that is left with none dies without completing.
        Overwrite
    };

    /// The clock of the GPU scene, which stands still while that is stopped.
    static AnimationClock& main();
    /// The clock of tween(), delayedCall() and timelines: the only one that overwrites.
    static AnimationClock& classic();

    explicit AnimationClock(Conflicts conflicts = Conflicts::Ignore) : _conflicts(conflicts) {}

    /// The target is `this`, a Ref or a Weak.
    template <class Pointer>
    auto tween(const Pointer& target) {
        return TweenBuilder(*this, Owner(target).pointer);
    }

    Ref<Tween> delayedCall(double seconds, const Callback<>& callback);

    /// Keeps the object alive and advances it until it is removed or disposed. Adding it twice does nothing.
    void add(const Ref<Animatable>& object);
    void remove(const Weak<Animatable>& object);
    bool contains(const Weak<Animatable>& object) const;

    /// The target's tweens that wait, run or are paused half-way, alone or in a timeline that does.
    std::vector<Ref<Tween>> tweensOf(const Weak<const Object>& target) const;
    bool isTweening(const Weak<const Object>& target) const { return !tweensOf(target).empty(); }
    /// Stops them where they are, without callbacks. A timeline goes on without them until it is rewound.
    void killTweensOf(const Weak<const Object>& target);
    /// Ends them at their final values, with their callbacks.
    void completeTweensOf(const Weak<const Object>& target);

    /// Gathers all that is running and holds it still until resumeAll(). Animations started meanwhile run.
    void pauseAll();
    void resumeAll();

    void advanceTime(double seconds) override;

    /// Drops everything, without callbacks.
    void purge();
    void dispose() override;

    bool overwrites() const { return _conflicts == Conflicts::Overwrite; }
    /// The animations and objects that it is advancing.
    std::size_t size() const { return _entries.size(); }

private:
    friend class Animation;

    /// One of the two is set.
    struct Entry {
        Ref<Animation> animation;
        Ref<Animatable> object;
    };

    void schedule(Animation& animation, bool running, bool pausedHalfWay);
    void advance(const Entry& entry, double seconds);
    void setSuspended(bool suspended);

    Conflicts _conflicts;
    std::vector<Entry> _entries;
    std::vector<Weak<Animation>> _paused;
};

}
