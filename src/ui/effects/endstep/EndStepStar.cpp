/*
 * Assembles a star animation from keyed layers: a flare, four sprays of particles and the star
 * itself. construct() wraps each image or spray in a TimelineLayer that carries its keys, while
 * play() only sets a timer, after which the timeline starts. The star's last key is fully opaque
 * at its normal size.
 */
#include "ui/effects/endstep/EndStepStar.h"

#include "lumo/time/OneShotTimer.h"
#include "platform/core/Numbers.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/endstep/Sprays.h"
#include "ui/effects/timeline/TimelineLayer.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 47;

// Frame, x, y, scale in percent, degrees, alpha, brightness.
constexpr DisplayState FLARE[]{
    {14, -3, -11, 26, 0, 0}, {14, -3, -11, 26, 0, 1}, {30, 1, -9, 48, 0, 1}, {43, 1, -9, 48, 0, 0}};
// Two keys on the same frame make a layer appear at once: on frame 16 alpha goes from 0 to 1 with
// nothing in between. The later keys spread the dots and fade them out.
constexpr DisplayState DOTS[]{{16, -81, -85, 102, 0, 0},
                              {16, -81, -85, 102, 0, 1},
                              {24, -130, -130, 162, 0, 1},
                              {31, -161, -163, 207, 0, 1},
                              {40, -171, -169, 217, 0, 0}};
constexpr DisplayState TURNED_DOTS[]{{19, 46, -83, 87, 75, 0}, {19, 46, -83, 87, 75, 1}, {43, 81, -130, 134, 75, 0}};
constexpr DisplayState GLINTS[]{
    {19, -75, -39, 68, 0, 0}, {19, -75, -39, 68, 0, 1}, {39, -100, -53, 93, 0, 1}, {45, -107, -58, 100, 0, 0}};
constexpr DisplayState TURNED_GLINTS[]{
    {19, -18, -82, 64, 63, 0}, {19, -18, -82, 64, 63, 1}, {36, -21, -94, 74, 63, 1}, {46, -23, -103, 83, 63, 0}};
// The star shrinks from 238 to 100 percent by frame 13, fully bright at frame 8, then bobs 8 up
// and 7 down before it rests at frame 19.
constexpr DisplayState STAR[]{{0, 0, 0, 100, 0, 0},  {0, 0, 0, 238, 0, 0},   {8, 0, 0, 163, 0, 1, 1},
                              {13, 0, 0, 100, 0, 1}, {15, 0, -8, 100, 0, 1}, {17, 0, 7, 100, 0, 1},
                              {19, 0, 0, 100, 0, 1}};

struct SprayLayer {
    Spray spray;
    std::span<const DisplayState> keys;
};

constexpr SprayLayer SPRAYS[]{{Spray::SmallDots, DOTS},
                              {Spray::SmallDots, TURNED_DOTS},
                              {Spray::Highlights, GLINTS},
                              {Spray::Highlights, TURNED_GLINTS}};

}

EndStepStar::EndStepStar(double delay) : TimelineSprite(FRAMES, {.autorun = false, .once = true}), _delay(delay) {}

void EndStepStar::construct() {
    TimelineSprite::construct();
    addChild(make<TimelineLayer>(FLARE))->addChild(FxParts::centeredImage("flare_body"));
    const auto textures = SprayTextures::fromPacks();
    for (const auto& [spray, keys] : SPRAYS) {
        const auto layer = addChild(make<TimelineLayer>(keys));
        addSpray(*layer, spray, textures);
        // The size comes from the particles, so this has to follow addSpray().
        layer->setPivot(-layer->width() / 2, -layer->height() / 2);
    }
    addChild(make<TimelineLayer>(STAR))->addChild(FxParts::centeredImage("icon_end_stars_full"));
}

void EndStepStar::play() {
    // A delay of 0.3 gives 300 ms.
    OneShotTimer::after(toUint32(_delay * 1000), {this, &EndStepStar::launchAnim});
}

void EndStepStar::launchAnim() {
    // Names the base class, since a plain play() would reach the override above and set another
    // timer.
    TimelineSprite::play();
}

}
