#pragma once

#include "domain/tuning/Tuning.h"

namespace quarrow::inline domain {

/// The worth and the number of a grid's time pick-ups (doobers).
class TimeTuning : public Tuning {
public:
    enum VelocityClass { VERY_SLOW = 1, SLOW, AVERAGE_SLOW, AVERAGE_FAST, FAST, VERY_FAST };

    explicit TimeTuning(double dooberValue) : _dooberValue(dooberValue) {}

    void init(const TuningInputs& inputs) override;
    [[nodiscard]] virtual double dooberValue() const { return _dooberValue; }
    [[nodiscard]] double dooberDensity() const { return _dooberDensity; }

private:
    double _dooberValue;
    double _dooberDensity = 0;
};

/// Gives slower players more time, and everyone less as a season goes on.
class AffineTimeTuning : public TimeTuning {
public:
    using TimeTuning::TimeTuning;

    void init(const TuningInputs& inputs) override;
    /// 0 when the grid's time pick-ups are not tuned.
    [[nodiscard]] double dooberValue() const override;
    /// The time that this player needs, and that an average one needs, relative to the fastest. On a grid that is not
    /// tuned the first is 0, and the second 1 or not a number.
    [[nodiscard]] double tuningRatio() const { return _tuningRatio; }
    [[nodiscard]] double medianRatio() const { return _medianRatio; }

private:
    double _tuningRatio = 0;
    double _medianRatio = 1;
};

}
