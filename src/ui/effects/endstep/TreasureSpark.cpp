/*
 * Shows four glints one after another, each a highlight image in a layer with its own keys, which
 * the timeline plays once when told to.
 */
#include "ui/effects/endstep/TreasureSpark.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/timeline/TimelineLayer.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 159;

// Frame, x, y, scale in percent, degrees, alpha.
constexpr DisplayState GLINTS[][4]{
    {{0, -70, -56, 34, 0, 0}, {9, -84, -71, 60, 0, 1}, {34, -107, -95, 100, 0, 1}, {42, -74, -60, 42, 0, 0}},
    {{23, 234, 187, 36, 0, 0}, {33, 220, 173, 60, 0, 1}, {58, 198, 150, 100, 0, 1}, {67, 239, 192, 27, 0, 0}},
    {{47, -22, 152, 31, 0, 0}, {55, -36, 137, 56, 0, 1}, {73, -36, 137, 56, 0, 1}, {83, -20, 154, 27, 0, 0}},
    {{61, 259, -5, 27, 0, 0}, {72, 243, -21, 56, 0, 1}, {72, 243, -21, 56, 0, 1}, {102, 258, -6, 29, 0, 0}},
};

}

TreasureSpark::TreasureSpark() : TimelineSprite(FRAMES, {.autorun = false, .once = true, .sync = true}) {}

void TreasureSpark::construct() {
    TimelineSprite::construct();
    for (const auto& keys : GLINTS) {
        addChild(make<TimelineLayer>(keys))->addChild(FxParts::image("highlight"));
    }
}

}
