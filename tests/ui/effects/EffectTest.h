#pragma once

#include "platform/display/Quad.h"
#include "support/ScreenTest.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline tests {

/// A scene with the packs of every effect, and a screen to play them on.
class EffectTest : public ScreenTest {
protected:
    EffectTest() {
        usePacks({ResX::PACK_GRID_COMMONS(), ResX::PACK_FONT_COMMONS(), ResX::PACK_MAP_COMMONS(), ResX::PACK_GRID_FX(),
                  ResX::PACK_SPARKLE_FX()});
        screen = root().addChild(make<Sprite>());
    }

    /// Counts its calls in `calls`.
    Callback<> counter() {
        return {owner(), [this] { ++calls; }};
    }

    Ref<Quad> square(Point position, double side = 60) { return place<Quad>(*screen, position, side, side, 0xC8842E); }

    Ref<Sprite> screen;
    int calls = 0;
};

}
