#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

namespace quarrow::inline features {

/// Ends its step on its own when the grid's health rises, and marks the health pick-up lesson as done.
class HealthChangedCondition : public TutorialCondition {
public:
    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override { return false; }

private:
    void onDps(int change);

    bool _listening = false;
};

}
