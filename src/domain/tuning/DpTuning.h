#pragma once

#include "domain/tuning/Tuning.h"

namespace quarrow::inline domain {

/// Factors on the damage of a mistake, on the health that a grid's pick-ups (doobers) give back, and on their number.
struct DpTuningModifier {
    double trapValue = 1;
    double dooberValue = 1;
    double dooberDensity = 1;
};

/// Base factors, eased for young accounts and now and then made harder by chance.
class DpTuning : public Tuning {
public:
    enum AccuracyClass {
        VERY_INACCURATE = 3,
        INACCURATE,
        MEDIUM_LOW,
        MEDIUM_HIGH,
        ACCURATE,
        VERY_ACCURATE,
        ULTRA_ACCURATE,
        BEYOND_ACCURATE
    };

    static constexpr DpTuningModifier HELP_YOUNG_INACCURATE_PAYER{0.8333333333333334, 1.6666666666666667, 1.25};
    static constexpr DpTuningModifier HELP_YOUNG_INACCURATE{0.6666666666666667, 2, 1.4999999999999998};
    static constexpr DpTuningModifier HELP_YOUNG_MEDIUM{0.8333333333333334, 1.6666666666666667, 1.25};
    static constexpr DpTuningModifier HELP_NO_HELP{};

    DpTuning(double trapValue, double dooberValue, double dooberDensity, double hardProba)
        : _base{trapValue, dooberValue, dooberDensity}, _hardProba(hardProba) {}

    /// Takes one random draw.
    void init(const TuningInputs& inputs) override;

    [[nodiscard]] virtual double trapValue() const;
    [[nodiscard]] virtual double dooberValue() const;
    [[nodiscard]] virtual double dooberDensity() const;
    [[nodiscard]] double hardProba() const { return _hardProba; }
    [[nodiscard]] bool hard() const { return _hard; }
    void setHard(bool hard) { _hard = hard; }

private:
    DpTuningModifier _base;
    DpTuningModifier _help = HELP_NO_HELP;
    double _hardProba;
    bool _hard = false;
};

/// The tuning of map steps: harsher with skill, in the legendary quest, and along the season and the map.
class AffineDpTuning : public DpTuning {
public:
    using DpTuning::DpTuning;

    void init(const TuningInputs& inputs) override;
    [[nodiscard]] double trapValue() const override;
    [[nodiscard]] double dooberValue() const override;
    [[nodiscard]] double dooberDensity() const override;

protected:
    /// Whether all the steps of a main-quest season's first map are tuned alike.
    [[nodiscard]] virtual bool flattensFirstMap() const { return true; }
};

/// The tuning of bonus pages, which on top of that rises and falls back every three pages.
class BonusCyclicAffineDpTuning : public AffineDpTuning {
public:
    using AffineDpTuning::AffineDpTuning;

    [[nodiscard]] double trapValue() const override;
    [[nodiscard]] double dooberValue() const override;
    [[nodiscard]] double dooberDensity() const override;

private:
    [[nodiscard]] bool flattensFirstMap() const override { return false; }
};

}
