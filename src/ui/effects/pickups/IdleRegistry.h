#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline platform {
class Animation;
class Timer;
}

namespace quarrow::inline ui {

class IdleHint;

/// Draws the eye to things on the board after a pause in play: a ray passes over cells (IBoardCell), and anything else
/// shakes. Only the phone layout switches it on. It keeps no item alive.
class IdleRegistry final : public Object {
public:
    /// The milliseconds before the first hints, and between two rounds.
    static constexpr int DELAY = 6000;
    static constexpr int INTERVAL = 2500;

    /// A shake goes `ratio` of the item's width each way, and sits out `skipCount` turns between two.
    void registerItem(const Ref<DisplayObject>& payload, double ratio = 0.02, int skipCount = 0);
    void unregister(const Ref<DisplayObject>& payload);
    /// The timeline pauses and resumes with the registry.
    void observe(const Ref<Animation>& timeline);

    void setActive(bool active);
    /// In the phone layout, begins the wait again and registers the cell unless it is a trap.
    void onDigg(const Ref<DisplayObject>& cell);
    /// One round of hints.
    void run();

    int num() const { return static_cast<int>(_hints.size()); }
    /// How many of the items shake.
    int ndoober() const;

    void dispose() override;

private:
    void arm(int ms);

    std::vector<Ref<IdleHint>> _hints;
    std::vector<Weak<Animation>> _observed;
    Ref<Timer> _timer;
};

}
