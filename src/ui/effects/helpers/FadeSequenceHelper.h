#pragma once

#include "platform/display/DisplayObject.h"

#include <deque>

namespace quarrow::inline platform {
class AnimationClock;
}

namespace quarrow::inline ui {

/// Fades objects in one after another.
class FadeSequenceHelper final : public EventDispatcher {
public:
    /// Sent one delay after the last fade has begun.
    static constexpr EventType<> COMPLETE{"complete"};

    /// Times are in seconds; the delay between two starts is by default the length of a fade. The objects given here
    /// keep their opacity.
    explicit FadeSequenceHelper(const Ref<AnimationClock>& clock, const std::vector<Ref<DisplayObject>>& objs = {},
                                double alphaTweenDuration = 0.5, std::optional<double> delay = {});

    /// Makes the object transparent until its turn comes.
    void add(const Ref<DisplayObject>& obj);
    void launch();
    bool empty() const { return _objects.empty(); }

    /// A step that is already scheduled still sends COMPLETE.
    void dispose() override;

private:
    Weak<AnimationClock> _clock;
    std::deque<Ref<DisplayObject>> _objects;
    double _fadeSeconds;
    int _delayMs;
};

}
