#pragma once

#include "domain/tuning/DpTuning.h"

#include <memory>

namespace quarrow::inline features {

/// The phone's damage tuning of bonus grids: the map tuning, with its skill factor once more and a cycle over every
/// three pages that eases the traps and gives more health back at its start.
class SmartCyclicAffineDpTuning final : public AffineDpTuning {
public:
    static constexpr double HARD_PROBA = 0.15;

    using AffineDpTuning::AffineDpTuning;

    /// Built from the A/B test's pocket factors, as the phone's start-up installs it.
    static std::shared_ptr<SmartCyclicAffineDpTuning> fromPocketTuning(double trap, double value, double density);

    [[nodiscard]] double trapValue() const override;
    [[nodiscard]] double dooberValue() const override;
    [[nodiscard]] double dooberDensity() const override;
};

}
