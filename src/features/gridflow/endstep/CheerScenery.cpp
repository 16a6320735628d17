/*
 * Plays the burst and the jumping character either as classic clips or as GPU timelines, behind
 * one interface. The clip version reports the burst's end from the controller's stop event, the
 * GPU version from a script on a fixed frame. In the GPU version the character is a picture whose
 * scale, height and alpha are worked out from the JUMP table at each turn of its timeline.
 */
#include "features/gridflow/endstep/CheerScenery.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/endstep/CongratzFx.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"
#include "ui/resources/ResX.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr Point CHARACTER_CLIP_POSITION{378, 113};
constexpr Point CHARACTER_TIMELINE_POSITION{110, SettingsContext::LAYOUT_EXTRA_HEIGHT + 20};
constexpr double CHARACTER_X = 378;
constexpr Point BURST_OFFSET{-8, 8};
constexpr int BURST_FRAMES = 97;

struct Pose {
    int frame;
    double scaleX;
    double scaleY;
    double y;
    double alpha;
};

// Frames must rise strictly, because show divides by the gap between two neighbours. The last
// frame, 83, is also the length of the character's timeline. Equal poses at 17 and 70 hold the
// figure still between them.
constexpr std::array<Pose, 8> JUMP{{
    {0, 0.52, 0.72, 100, 0},
    {9, 1, 1.2, -80, 1},
    {14, 1, 0.91, 0, 1},
    {17, 1, 1, -25, 1},
    {70, 1, 1, -25, 1},
    {72, 1, 0.91, 0, 1},
    {76, 1, 1.2, -80, 1},
    {83, 1, 0.47, 140, 0},
}};

/// Velanne's picture, which follows JUMP as its timeline runs.
class JumpingCharacter final : public Image, public ITimelineSpriteItem {
public:
    JumpingCharacter() : Image(ResX::instance().getTexture("win_icon")) {}

    void turn() override { show(TimelineSprite::of(*this).currentFrame()); }
    void reset() override { show(0); }

private:
    void construct() override {
        Image::construct();
        // With the pivot in the middle, stretching the width leaves the figure centred on
        // CHARACTER_X.
        setPivotX(width() / 2);
        setX(CHARACTER_X);
        // Pose 0 has alpha 0, so the picture stays unseen until the timeline runs.
        reset();
    }

    void show(int frame) {
        // The search skips the first pose and falls back on the last, so there is a pose on both
        // sides for whatever frame comes in.
        const auto to = std::find_if(JUMP.begin() + 1, JUMP.end() - 1, [&](const Pose& p) { return p.frame >= frame; });
        const Pose& from = *(to - 1);
        // Frame 5 lies between poses 0 and 9, a share of 5/9, which gives y = 100 - 180 * 5/9 = 0
        // and alpha 0.56. Past frame 83 the share stays at 1.
        const double share = std::min(1.0, double(frame - from.frame) / (to->frame - from.frame));
        setScaleX(std::lerp(from.scaleX, to->scaleX, share));
        setScaleY(std::lerp(from.scaleY, to->scaleY, share));
        setY(std::lerp(from.y, to->y, share));
        setAlpha(std::lerp(from.alpha, to->alpha, share));
    }
};

Ref<TimedClipController> addClip(Sprite& parent, std::string_view name, Point position, const ShieldFunction& shield) {
    const auto clip = parent.addChild(GridFlowParts::symbol(name));
    clip->setPosition(position);
    shield(clip);
    return make<TimedClipController>(clip, TimedClipParams::defaultPlayOnce());
}

}

ClipCheerScenery::ClipCheerScenery(Sprite& parent, Point wordCenter, const ShieldFunction& shield)
    : _burst(addClip(parent, "endstep.fx.CongratzFX", wordCenter, shield)),
      _character(addClip(parent, "endstep.fx.CongratzCharacter", CHARACTER_CLIP_POSITION, shield)) {}

void ClipCheerScenery::play(const Callback<>& onBurstEnd) {
    _onBurstEnd = onBurstEnd;
    _character->play();
    _burst->play();
    // Consuming the callback empties it, so it runs once at the most.
    _burst->once(TimedClipController::EVENT_STOP, this, [this] { _onBurstEnd.consume(); });
}

void ClipCheerScenery::fadeOut(double seconds) {
    tween(_character->mc()).to(prop::alpha, 0).over(seconds);
    tween(_burst->mc()).to(prop::alpha, 0).over(seconds);
}

void ClipCheerScenery::dispose() {
    // Cleared first, so that a stop raised by disposing of the burst reports nothing.
    _onBurstEnd = {};
    _burst->dispose();
    _character->dispose();
    CheerScenery::dispose();
}

GpuCheerScenery::GpuCheerScenery(Sprite& layer, Point wordCenter)
    : _burst(layer.addChild(make<CongratzFx>())),
      _character(layer.addChild(
          make<TimelineSprite>(JUMP.back().frame, TimelineOptions{.autorun = false, .once = true, .sync = true}))) {
    _burst->setPosition(wordCenter + BURST_OFFSET);
    _character->setPosition(CHARACTER_TIMELINE_POSITION);
    _character->addChild(make<JumpingCharacter>());
}

void GpuCheerScenery::play(const Callback<>& onBurstEnd) {
    _burst->addFrameScript(BURST_FRAMES, onBurstEnd);
    _character->play();
    _burst->play();
}

void GpuCheerScenery::fadeOut(double seconds) {
    tween(_character).to(prop::alpha, 0).over(seconds);
}

}
