/*
 * Builds a burst whose flare and wheel follow the same course, and keeps them moving after the
 * last frame until the overflow limit, when it finishes and calls back.
 */
#include "ui/effects/endstep/EndStepTreasureFx.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/endstep/Flare.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

// Must lie past the end of the flares: with 97 frames they go at 161 (161 / 97 = 1.66, above
// 1.65).
constexpr int LAST_OVERFLOW_FRAME = 163;
constexpr Rgb FLARE_COLOR = 0xFFFBBB;
constexpr FlareCourse FLARE{.grownAt = 0.15, .growth = {5.4, 6.2}, .fadesFrom = 1.15, .fadeRate = 2, .goneAfter = 1.65};

}

EndStepTreasureFx::EndStepTreasureFx(const Callback<>& callback)
    : FlareBurst(LONG_FRAMES, LONG_OPTIONS), _callback(callback) {}

void EndStepTreasureFx::construct() {
    FlareBurst::construct();
    addFlare(FxParts::texture("flare_body"), FLARE_COLOR, FLARE);
    addParticles(SprayTextures::fromPacks(), LONG_TIMING);
    const auto wheel = make<Flare>(FxParts::texture("ray_grid"), 0xFFFFFF, FLARE);
    wheel->centerPivot();
    addWheel(wheel);
}

double EndStepTreasureFx::flareRatio() const {
    // `overflow` is -1 until the last frame, so the current frame counts until then.
    return double(std::max(_currentFrame, overflow)) / totalFrames;
}

/// The count goes on, so that every step from here on is a final one.
void EndStepTreasureFx::onFinalFrame() {
    // Set before the items turn, because the flares read it through flareRatio().
    overflow = _frameProcessor.currentFrame;
    turnItems();
    if (overflow >= LAST_OVERFLOW_FRAME) {
        FlareBurst::onFinalFrame();
        _callback.consume();
    }
}

}
