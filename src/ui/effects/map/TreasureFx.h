#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class Texture;
}

namespace quarrow::inline ui {

class AppearFx;

/// The burst on a treasure tile that has been unlocked. It removes itself and calls back.
class TreasureFx final : public Sprite {
public:
    explicit TreasureFx(const Callback<>& callback) : _callback(callback) {}

private:
    void construct() override;
    void step();
    void finish();

    Callback<> _callback;
    int _frame = 0;
    Ref<AppearFx> _burst;
    Ref<Texture> _shineTexture;
    Children _shines;
};

}
