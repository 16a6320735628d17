/*
 * Runs four dust images through their own keyframes on one shared frame count. Whoever passes
 * false for autorun sees the clouds stand at their first keys until run() is called.
 */
#include "ui/effects/traps/DustFx.h"

#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

// Lies past the last key of each cloud, the latest being at 36, so all have faded to alpha 0
// before the removal.
constexpr int LAST_FRAME = 38;

// clang-format off
constexpr DisplayState CLOUDS[][4]{
    {{0, 12.3, 17, 100, 90, 0.21},         {4, 13.3, 16.3, 103, 91.3, 0.52},
     {15, 13.7, 12.4, 111, 95.3, 0.48},    {33, 15.1, 6.8, 124, 101.9, 0}},
    {{0, 44.2, -34.1, 57.6, 110.7, 0.18},  {4, 45.3, -37.4, 59.4, 116.3, 0.52},
     {14, 48.1, -45.3, 64.2, 130.3, 0.5},  {31, 52.6, -59.3, 72.4, 154, 0}},
    {{0, -40.6, 63.8, 57.6, 119, 0.12},    {4, -31.1, 54.3, 59.8, 122.6, 0.52},
     {17, -35.6, 59, 67, 134.6, 0.5},      {36, -42.6, 65.5, 77.8, 152.2, 0}},
    {{0, -38.7, -32.2, 40.4, 24.7, 0.27},  {4, -40.6, -34.1, 43.3, 32.1, 0.5},
     {14, -45.5, -39.5, 50.6, 50.4, 0.5},  {27, -51.2, -45.9, 60.4, 74.2, 0}},
};
// clang-format on

}

void DustFx::construct() {
    Sprite::construct();
    for (const auto& keys : CLOUDS) {
        _clouds.push_back({addChild(FxParts::centeredImage("Dust")), Keyframes(keys)});
        // Gives the sprite its starting extent before the first step; TrapScreenFx measures its
        // width to scale it.
        _clouds.back().keys.applyFirst(*_clouds.back().image);
    }
    if (_autorun) {
        run();
    }
}

void DustFx::run() {
    on(DisplayEvent::GPU_FRAME, this, &DustFx::step);
}

void DustFx::step() {
    for (auto& [image, keys] : _clouds) {
        keys.apply(*image, _frame);
    }
    // Frames 0 to 38 are each applied once, and the step that applies 38 also ends the effect.
    if (_frame < LAST_FRAME) {
        ++_frame;
        return;
    }
    off(DisplayEvent::GPU_FRAME, this);
    removeFromParent();
}

}
