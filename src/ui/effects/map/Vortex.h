#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/timeline/Brightness.h"

namespace quarrow::inline ui {

class Swirl;

/// The swirl beneath the current pin of the map. It spins whenever it is displayed.
class Vortex final : public Sprite {
public:
    /// A pressed vortex is larger and twice as fast.
    void setTouched(bool touched);

    double brightness() const { return _brightness.value(); }
    void setBrightness(double value) { _brightness.apply(*this, value); }

    /// These grow and shrink it, and then call onComplete.
    void opening();
    void closure();
    /// Forgets its tweens and its callback, and goes back to rest.
    void flush();

    Callback<> onComplete;

private:
    void construct() override;
    void step();
    void pulse();
    void scaleTo(double scale, double delay);

    Ref<Swirl> _up;
    Ref<Swirl> _down;
    double _speed = 1;
    std::int64_t _lastStepMs = 0;
    Brightness _brightness;
};

}
