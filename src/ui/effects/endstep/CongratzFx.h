#pragma once

#include "ui/effects/endstep/FlareBurst.h"

namespace quarrow::inline ui {

/// The burst behind the congratulations: 97 frames by the clock, from play() on.
class CongratzFx final : public FlareBurst {
public:
    explicit CongratzFx(Rgb color = 0xFFFFFF);

private:
    void construct() override;

    Rgb _color;
};

}
