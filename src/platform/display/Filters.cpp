/*
 * Turns filter settings into the effects that the renderer applies, with lengths multiplied by the
 * pixels per unit. The blurring filters reach effectOf through their template, and all three
 * overloads share blurOf for the box sizes and passes. Copying a list needs entries that are not
 * empty.
 */
#include "platform/display/Filters.h"

#include "platform/core/Geometry.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

constexpr double WIDEST_BOX = 512;
constexpr int MOST_PASSES = 4;

template <class Settings>
BlurEffect blurOf(const Settings& settings, double scale) {
    // At scale 2 a blur of 6 becomes 12, and one of 400 stops at 512 instead of 800. Zero,
    // negative and not-a-number blurs give 0.
    const auto box = [&](double blur) { return blur * scale > 0 ? std::min(blur * scale, WIDEST_BOX) : 0; };
    return {box(settings.blurX), box(settings.blurY), std::clamp(settings.quality, 0, MOST_PASSES)};
}

}

std::vector<Ref<Filter>> cloneFilters(const std::vector<Ref<Filter>>& filters) {
    std::vector<Ref<Filter>> copies;
    copies.reserve(filters.size());
    for (const Ref<Filter>& filter : filters) {
        copies.push_back(filter->clone());
    }
    return copies;
}

Ref<Filter> ColorMatrixFilter::clone() const {
    return make<ColorMatrixFilter>(matrix);
}

Effect ColorMatrixFilter::effect(double /*scale*/) const {
    return matrix;
}

Effect effectOf(const Blur& blur, double scale) {
    return blurOf(blur, scale);
}

Effect effectOf(const Glow& glow, double scale) {
    // The two zeros are the offset, which a shadow fills in: a glow stays centred.
    return HaloEffect{blurOf(glow, scale), glow.color, glow.alpha, glow.strength, 0, 0, glow.inner};
}

Effect effectOf(const DropShadow& shadow, double scale) {
    const Point offset = Point::polar(shadow.distance * scale, Angle::fromDegrees(shadow.angleDegrees));
    return HaloEffect{blurOf(shadow, scale), shadow.color, shadow.alpha, shadow.strength, offset.x, offset.y};
}

}
