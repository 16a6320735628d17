#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// Two sparkles, one after the other. It starts at once and removes itself.
class HighlightFx final : public Sprite {
public:
    /// `delay` is the turn, in radians, by which the second sparkle lags.
    explicit HighlightFx(double spacing = 1, double delay = 1.8) : _spacing(spacing), _delay(delay) {}

    void start();
    void stop();

private:
    class ShlAnim;

    void construct() override;
    void step();

    double _spacing;
    double _delay;
    Ref<ShlAnim> _up;
    Ref<ShlAnim> _down;
};

}
