/*
 * Renders a line of gradient text with a glow and a drop shadow, flattens it into a bitmap and
 * shows the result as one picture. construct() settles the size first, because the text format and
 * the gradient rectangle both depend on it, and then hands the finished text to setupBigWording().
 * Size, font, rectangle and filters come from virtual methods, so a subclass can replace each on
 * its own.
 */
#include "ui/widgets/BigWording.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double MOBILE_EXTRA_SIZE = 10;
constexpr double SIDE_MARGINS = 100;
constexpr double LINE_FACTOR = 1.26;
constexpr Rgb OUTLINE_COLOR = 0x3C1A1A;
constexpr Glow OUTLINE{.color = OUTLINE_COLOR, .blurX = 4, .blurY = 4, .strength = 10};
constexpr DropShadow SHADOW{.distance = 5, .angleDegrees = 72, .alpha = 0.6, .blurX = 0, .blurY = 0};

}

void BigWording::construct() {
    Sprite::construct();
    const double size = updateSize(_size);
    const TextFormat format{.font = fontName(), .size = size, .color = OUTLINE_COLOR};
    setupBigWording(
        make<GradientText>(getGradientRect(size), _text, format, _topColor, _bottomColor, bigWordingFilters()));
}

Ref<Image> BigWording::centredPictureOf(DisplayObject& words) {
    const Rect area = words.localBounds();
    // Sizes are cut to whole pixels and kept at 1 or more, so that empty words still yield a
    // bitmap with an area.
    const auto bitmap = make<Bitmap>(std::max(1, int(area.width)), std::max(1, int(area.height)));
    // The bounds need not begin at the origin: with area.x = -6 the words are shifted 6 to the
    // right, onto the bitmap's left edge.
    bitmap->draw(words, Matrix::translation(-area.x, -area.y));
    auto picture = make<Image>(bitmap);
    // Centred on a whole pixel, so that the picture is drawn unscaled.
    const int halfWidth = bitmap->width() / 2;
    const int halfHeight = bitmap->height() / 2;
    picture->setPosition(-halfWidth, -halfHeight);
    return picture;
}

Rect BigWording::getGradientRect(double size) const {
    return {0, 0, settingsContext().WIDTH - SIDE_MARGINS, size * LINE_FACTOR};
}

double BigWording::updateSize(double size) const {
    return TamselConfig::instance().isMobile() ? size + MOBILE_EXTRA_SIZE : size;
}

std::string BigWording::fontName() const {
    return TamselConfig::instance().isMobile() ? "Londrina Solid" : "BD Cartoon Shout Mod2c Regular";
}

Filters BigWording::bigWordingFilters() const {
    return {make<GlowFilter>(OUTLINE), make<DropShadowFilter>(SHADOW)};
}

}
