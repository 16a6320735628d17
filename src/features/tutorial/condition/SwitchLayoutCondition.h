#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

namespace quarrow::inline features {

/// Switches the overlay's layout when its step starts, and again when it is released.
class SwitchLayoutCondition : public TutorialCondition {
public:
    static constexpr int NO_SWITCH = -2;

    explicit SwitchLayoutCondition(int startLayout = NO_SWITCH, int completionLayout = NO_SWITCH)
        : _startLayout(startLayout), _completionLayout(completionLayout) {}

    void start(TutorialController& engine) override;
    void dispose() override;

private:
    int _startLayout;
    int _completionLayout;
};

}
