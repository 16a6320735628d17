/*
 * Turns the gradient letters into a texture, shows that as one centred image, and supplies the
 * text box and the glow. The image is made in setupBigWording(), so it is null before that and
 * after dispose().
 */
#include "features/phone/SmartBigWording.h"

#include "features/board/effects/GpuGridShine.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/Filters.h"

namespace quarrow::inline features {
namespace {

constexpr double BOX_HEIGHT = 100;
constexpr Glow GLOW{.color = 0xF5FEB8, .alpha = 1, .blurX = 15, .blurY = 15, .strength = 3};

}

void SmartBigWording::setupBigWording(const Ref<GradientText>& words) {
    _image = make<Image>(GpuGridShine::draw(*words));
    _image->centerPivot();
}

Rect SmartBigWording::getGradientRect(double /*size*/) const {
    return {0, 0, settingsContext().WIDTH - 2 * HMARGIN, BOX_HEIGHT};
}

Filters SmartBigWording::bigWordingFilters() const {
    return {make<GlowFilter>(GLOW)};
}

void SmartBigWording::dispose() {
    if (_image) {
        // The texture was drawn for this image alone, so it is disposed of here, fetched while the
        // image still holds it.
        if (const Ref<Texture> texture = _image->texture()) {
            texture->dispose();
        }
        // The member is emptied before the image goes, so a second dispose() skips this block.
        std::exchange(_image, nullptr)->removeAndDispose();
    }
    BigWording::dispose();
}

}
