/*
 * Sets out three small stars, blinks them white and lets the full ones glow, all on one timeline.
 * The base class fixes the times and the spacing, while the subclasses supply the stars and the
 * tweens for white and glow: tints and filters on clips, or properties of BrightImage in the GPU
 * scene. The timeline exists only from trigger() on, and dispose() kills it.
 */
#include "features/gridflow/stars/StarsShine.h"

#include "lumo/context/SettingsContext.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/timeline/Brightness.h"

namespace quarrow::inline features {
namespace {

using GridFlowParts::WHITE;

constexpr double GAP = 50;
// The same as in StarsMoveUp.cpp, so the middle star stands as far above its neighbours as at the
// end of the flight.
constexpr double MIDDLE_RISE = 49;
constexpr double FULL_STAR_SHIFT = -2;
constexpr double BLINK_TIME = 0.3;
constexpr double GLOW_WAIT = 1.2;
constexpr double GLOW_TIME = 0.6;
constexpr GlowLook CLIP_GLOW{.color = WHITE, .alpha = 1, .blur = 22, .strength = 2};
constexpr double GPU_STAR_SCALE = 0.64;
constexpr double GPU_GLOW = 5;
/// A glow of 1 in the GPU scene reaches as far as a box blur of this size.
constexpr double BLUR_PER_GLOW = 4;

/// A picture that can be brightened or made to glow, one at a time.
class BrightImage final : public Image {
public:
    using Image::Image;

    double brightness() const { return _brightness.value(); }
    void setBrightness(double value) { _brightness.apply(*this, value); }
    // The inverse of setGlow(), from which a tween reads its starting value: a glow of 5 is a blur
    // of 20.
    double glow() const { return _glow->blur() / BLUR_PER_GLOW; }
    void setGlow(double value) {
        _glow->setBlur(value * BLUR_PER_GLOW);
        setFilter(value > 0 ? _glow : nullptr);
    }

private:
    Brightness _brightness;
    Ref<GlowFilter> _glow = make<GlowFilter>(Glow{.color = WHITE, .blurX = 0, .blurY = 0});
};

}

void StarsShine::construct() {
    StarsPiece::construct();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const Ref<DisplayObject> star = _stars.emplace_back(addStar(isFull(slot)));
        // For a star 100 wide, a full one in slot 1 lies at origin() + (150 - 2, -49).
        star->setPosition(origin() + Point{(star->width() + GAP) * slot + (isFull(slot) ? FULL_STAR_SHIFT : 0),
                                           slot == 1 ? -MIDDLE_RISE : 0});
    }
}

void StarsShine::trigger() {
    _timeline = make<Timeline>();
    for (const Ref<DisplayObject>& star : _stars) {
        _timeline->insert(0, whiten(star, true, BLINK_TIME)).insert(BLINK_TIME, whiten(star, false, BLINK_TIME));
    }
    if (_starCount > 0) {
        appendGlow();
    }
    _timeline->call({this, &StarsShine::complete});
}

void StarsShine::appendGlow() {
    // The blink ends at 0.6 s and the wait at 1.8 s; the glow rises until 2.4 s and fades until 3
    // s.
    const double start = _timeline->wait(GLOW_WAIT).label("glow").duration();
    // The full stars are the first ones, and the count never exceeds the three in the list.
    for (const Ref<DisplayObject>& star : std::span(_stars).first(std::size_t(_starCount))) {
        _timeline->insert(start, glow(star, true, GLOW_TIME)).insert(start + GLOW_TIME, glow(star, false, GLOW_TIME));
    }
    if (settingsContext().isCanvasLayout()) {
        // The label lies after the wait, so each repeat goes straight from one pulse to the next.
        _timeline->call({this, [this] { _timeline->playFrom("glow"); }});
    }
}

void StarsShine::dispose() {
    if (_timeline) {
        _timeline->kill();
    }
    StarsPiece::dispose();
}

// On the classic layer

Ref<DisplayObject> StarsUpShineContainer::addStar(bool full) {
    return addChild(
        shielded(GridFlowParts::symbol(full ? "endstep.star.StarFullSmall" : "endstep.star.StarEmptySmall")));
}

Point StarsUpShineContainer::origin() const {
    return {305, 124};
}

Ref<Animation> StarsUpShineContainer::whiten(const Ref<DisplayObject>& star, bool on, double seconds) const {
    return tween(star).tint(WHITE, on ? 1 : 0).over(seconds);
}

Ref<Animation> StarsUpShineContainer::glow(const Ref<DisplayObject>& star, bool on, double seconds) const {
    auto change = tween(star).over(seconds);
    return on ? change.glow(CLIP_GLOW) : change.removeGlow();
}

// In the GPU scene

Ref<DisplayObject> GpuStarsShine::addStar(bool full) {
    const auto texture = ResX::instance().getTexture(full ? "icon_end_stars_full" : "icon_end_stars_empty");
    // whiten() and glow() cast the stars to BrightImage, so addGpuStar() will not do here.
    const auto star = gpuContent().addChild(make<BrightImage>(texture));
    star->centerPivot();
    // Scaled here, before construct() reads the width for the spacing.
    star->setScale(GPU_STAR_SCALE);
    return star;
}

Point GpuStarsShine::origin() const {
    return {356, 176};
}

Ref<Animation> GpuStarsShine::whiten(const Ref<DisplayObject>& star, bool on, double seconds) const {
    return tween(star.as<BrightImage>())
        .to(property<&BrightImage::brightness, &BrightImage::setBrightness>, on ? 1 : 0)
        .over(seconds);
}

Ref<Animation> GpuStarsShine::glow(const Ref<DisplayObject>& star, bool on, double seconds) const {
    return tween(star.as<BrightImage>())
        .to(property<&BrightImage::glow, &BrightImage::setGlow>, on ? GPU_GLOW : 0)
        .over(seconds);
}

}
