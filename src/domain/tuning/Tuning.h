#pragma once

namespace quarrow::inline domain {

/// A grid's place in its step.
enum class TunedGridType : char {
    Preliminary = 'P', ///< Before the last grid.
    Star = 'S',        ///< The last grid of a star step or a bonus spot.
    Treasure = 'T',    ///< The last grid of a treasure step.
};

/// Who is about to play which grid.
struct TuningInputs {
    /// The accuracy class for a damage tuning, the velocity class for a time tuning.
    int skill = 0;
    bool legendary = false;
    int mapIndex = 0;
    int stepIndex = 0;
    bool timed = false;
    TunedGridType gridType = TunedGridType::Preliminary;
    bool payer = false;
    /// In days; -1 when unknown.
    int accountAge = -1;
    bool bonus = false;
};

/// Turns a player's skill and a grid's place in the game into multipliers, which hold until the next `init`.
class Tuning {
public:
    virtual ~Tuning() = default;

    virtual void init(const TuningInputs& inputs) { _inputs = inputs; }

protected:
    [[nodiscard]] const TuningInputs& inputs() const { return _inputs; }

private:
    TuningInputs _inputs;
};

}
