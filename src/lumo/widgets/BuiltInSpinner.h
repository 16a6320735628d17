#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class TextField;
}

namespace quarrow::inline lumo {

struct SpinnerRange {
    double minValue = 0;
    double maxValue = 100;
    double step = 1;
    /// Steps a second while a button is held.
    double autoRepeatRate = 10;
};

/// A number with "+" and "-" buttons. Sends CommonEvent::CHANGE at every step, also one that a bound has stopped.
class BuiltInSpinner : public Sprite {
public:
    explicit BuiltInSpinner(double initialValue = 0, const SpinnerRange& range = {})
        : _value(initialValue), _range(range) {}

    double value() const { return _value; }

    void dispose() override;

private:
    void construct() override;
    void addButton(std::string_view sign, double y, int direction);
    void step(int direction, double beatsUntilRepeat);

    double _value;
    SpinnerRange _range;
    Ref<TextField> _label;
    Ref<Timer> _repeat;
};

}
