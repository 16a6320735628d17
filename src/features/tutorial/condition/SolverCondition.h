#pragma once

#include "features/tutorial/condition/GpuDisplayCondition.h"

namespace quarrow::inline features {

/// The whole grid: shown, or, when clickable, open to play until the grid ends.
class SolverCondition : public GpuDisplayCondition {
public:
    explicit SolverCondition(bool clickable = false);

    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override { return !_options.clickable; }
    bool allows(Point /*cell*/) const override { return _options.clickable; }

private:
    bool _listening = false;
};

}
