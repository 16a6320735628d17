#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

namespace quarrow::inline platform {
class Timer;
}

namespace quarrow::inline features {

/// Ends its step on its own after a wait of at least 250 ms. It is complete from the start, so an engine update during
/// the wait ends the step sooner.
class TimeCondition : public TutorialCondition {
public:
    static constexpr double SHORTEST_WAIT_MS = 250;

    explicit TimeCondition(unsigned waitMs) : _waitMs(waitMs) {}

    void start(TutorialController& engine) override;
    void dispose() override;

private:
    unsigned _waitMs;
    Ref<Timer> _timer;
};

}
