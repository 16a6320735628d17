#pragma once

#include "platform/core/Object.h"
#include "platform/render/Effect.h"

#include <vector>

namespace quarrow::inline platform {

/// Changes the look of a display object as a whole. Its settings are plain fields that may be changed, or tweened, at
/// any time. Lengths are in the units of the object's parent, so a filter grows with the window.
class Filter : public Object {
public:
    /// A filter with the same settings that goes its own way from now on.
    virtual Ref<Filter> clone() const = 0;
    /// What the filter does to a picture that has `scale` pixels to a unit.
    virtual Effect effect(double scale) const = 0;
};

std::vector<Ref<Filter>> cloneFilters(const std::vector<Ref<Filter>>& filters);

class ColorMatrixFilter : public Filter {
public:
    explicit ColorMatrixFilter(const ColorMatrix& initial = {}) : matrix(initial) {}

    void reset() { matrix = {}; }
    /// Each adjustment follows those made before it; see ColorMatrix for the ranges.
    void adjustBrightness(double amount) { matrix = matrix.then(ColorMatrix::brightness(amount)); }
    void adjustContrast(double amount) { matrix = matrix.then(ColorMatrix::contrast(amount)); }
    void adjustSaturation(double amount) { matrix = matrix.then(ColorMatrix::saturation(amount)); }
    void invert() { matrix = matrix.then(ColorMatrix::inversion()); }

    Ref<Filter> clone() const override;
    Effect effect(double scale) const override;

    ColorMatrix matrix;
};

/// A box blur, which spreads a picture by half its size each way, `quality` times over.
struct Blur {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
};

/// A small blur with a great strength is an outline.
struct Glow {
    Rgb color = 0;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
};

struct DropShadow {
    double distance = 4;
    double angleDegrees = 45;
    Rgb color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
};

Effect effectOf(const Blur& blur, double scale);
Effect effectOf(const Glow& glow, double scale);
Effect effectOf(const DropShadow& shadow, double scale);

/// A filter whose fields are those of its settings: `make<GlowFilter>(Glow{.color = 0xFFFFFF, .strength = 10})`.
template <class Settings>
class BlurringFilter : public Filter, public Settings {
public:
    explicit BlurringFilter(const Settings& settings = {}) : Settings(settings) {}

    /// Both directions at once.
    double blur() const { return this->blurX; }
    void setBlur(double blur) { this->blurX = this->blurY = blur; }

    Ref<Filter> clone() const override { return make<BlurringFilter>(static_cast<const Settings&>(*this)); }
    Effect effect(double scale) const override { return effectOf(*this, scale); }
};

using BlurFilter = BlurringFilter<Blur>;
using GlowFilter = BlurringFilter<Glow>;
using DropShadowFilter = BlurringFilter<DropShadow>;

}
