/*
 * Shows one slice of a wide background texture, scaled to cover the stage. construct() loads the
 * full texture, then setMode() settles the slice and refresh() cuts it out; the first cut also
 * creates the image and fits it. Later cuts swap the texture on that same image.
 */
#include "features/phone/SmartBgProvider.h"
#include "features/phone/Discard.h"

#include "lumo/context/SettingsContext.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "ui/resources/ResX.h"

#include <algorithm>
#include <array>

namespace quarrow::inline features {
namespace {

constexpr std::array SLICE_X{0.0, 255.0, 513.0};
constexpr Size SLICE{510, 767};
constexpr double STAGE_WIDTH = 640;

}

void SmartBgProvider::construct() {
    Object::construct();
    _full = ResX::instance().getTexture("background_grid_light");
    setMode(_requested);
}

Rect SmartBgProvider::rectangle() const {
    // The slices overlap: mode 0 spans x 0 to 510, mode 1 spans 255 to 765 and mode 2 spans 513 to
    // 1023.
    return {SLICE_X.at(std::size_t(_mode)), 0, SLICE.width, SLICE.height};
}

void SmartBgProvider::setMode(int mode) {
    if (mode == _mode && _bg) {
        return;
    }
    // A random unit of 0.7 gives int(2.1) = 2; std::min keeps a unit of exactly 1 from giving 3.
    // _mode never holds RANDOM, so asking for RANDOM draws again each time.
    _mode = mode == RANDOM ? std::min(2, int(randomUnit() * 3)) : std::clamp(mode, MODE_1, MODE_3);
    refresh();
}

void SmartBgProvider::refresh() {
    if (!_full) {
        return;
    }
    const Ref<Texture> slice = _full->region(rectangle());
    if (_bg) {
        // The image keeps its scale and place, which still fit because the slices are equal in
        // size.
        _bg->setTexture(slice);
        return;
    }
    _bg = make<Image>(slice);
    fitStage();
}

void SmartBgProvider::fitStage() {
    if (!_bg) {
        return;
    }
    const double height = settingsContext().VARIABLE_SMART_HEIGHT;
    const Size slice = _bg->texture() ? Size{_bg->texture()->width(), _bg->texture()->height()} : Size{};
    if (slice.width <= 0 || slice.height <= 0) {
        return;
    }
    // The larger ratio wins, so neither side leaves a gap: at height 960, 640 / 510 = 1.255 beats
    // 960 / 767 = 1.252.
    _bg->setScale(std::max((STAGE_WIDTH + 2 * MARGIN) / slice.width, (height + 2 * MARGIN) / slice.height));
    _centred = {double(toInt32((STAGE_WIDTH - _bg->width()) / 2)), double(toInt32((height - _bg->height()) / 2))};
    _bg->setPosition(_centred);
}

void SmartBgProvider::tilt(double offsetX, double offsetY) {
    if (_bg) {
        // Offsets count from the centred place, so repeated calls do not add up.
        _bg->setPosition(_centred + Point{std::clamp(offsetX, -MARGIN, MARGIN), std::clamp(offsetY, -MARGIN, MARGIN)});
    }
}

void SmartBgProvider::dispose() {
    discard(_bg);
    // Without the full texture, a later setMode() changes the mode but builds no image.
    _full.reset();
    Object::dispose();
}

}
