#pragma once

#include "ui/effects/endstep/FlareBurst.h"

namespace quarrow::inline ui {

/// A short burst that plays at once. Its pictures are built into the program, so it needs no pack.
class AppearFx final : public FlareBurst {
public:
    explicit AppearFx(Rgb color = 0xFFFFFF);

    /// Releases its textures too.
    void dispose() override;

    const Ref<Texture> t_body;
    const Ref<Texture> shine;
    const Ref<Texture> t_dot;

private:
    void construct() override;

    Rgb _color;
};

}
