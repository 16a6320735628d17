#pragma once

#include "ui/widgets/counters/BaseMenuCounter.h"

namespace quarrow::inline ui {

/// The lives: their number on a heart, and the wait for the next one in the bar. It starts hidden during the first-use
/// period.
class MenuHpCounter : public BaseMenuCounter {
public:
    /// The more-lives popup lies above this layer, and is plugged in here at start-up.
    struct Refill {
        static Refill& instance();

        Callback<int /*lives*/, int /*maximum*/> show;
    };

    explicit MenuHpCounter(bool useReducedMode = false, bool useCompactMode = false);

protected:
    Ref<SpritePictoButton> barIcon() const override;
    void triggerRefillMb() override { Refill::instance().show(_value, _valueMax); }
    double barTextW() const override { return 60; }
    double barTfOffset() const override { return 10; }
    double valueTfOffset() const override { return -3; }
};

}
