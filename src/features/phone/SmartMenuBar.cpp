/*
 * Lays out a picture with a number over it and a framed text that begins to the right of its
 * middle. construct makes the picture or the button, and init adds the frame and measures its
 * place from that icon. After init each setter replaces only its own text. A text set earlier is
 * kept and drawn at the end of init.
 */
#include "features/phone/SmartMenuBar.h"
#include "features/phone/Discard.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/ButtonEvent.h"

namespace quarrow::inline features {
namespace {

constexpr Point ICON_AT{0, 5};
constexpr Point BADGE_AT{55, 55};
constexpr double VALUE_Y = 32;
constexpr std::string_view DISABLED = "_disabled";

}

void SmartMenuBar::construct() {
    Sprite::construct();
    if (_interactive) {
        _icon = make<SpritePictoButton>(_pictureId, _secondaryId, true, BADGE_AT);
    } else {
        _icon = createImage(_pictureId);
    }
}

void SmartMenuBar::init() {
    // The order of adding is the order of drawing: the frame lies under the icon, and the number
    // comes on top.
    _frameMid = addChild(createImage("frame_info_m"));
    _frameRight = addChild(createImage("frame_info_r"));
    addChild(_icon);
    _icon->setPosition(ICON_AT);
    // Set before updateBarText, which does nothing until then.
    _initialised = true;
    updateValueText();
    if (_iconTf) {
        // Laid out before the first change of value, as that change would.
        _iconTf->setY(ICON_AT.y);
    }
    _frameMid->setWidth(frameMidW());
    // With an icon 100 wide at x 0, the middle piece starts at 65 and is 96 wide, so the right
    // piece starts at 161.
    _frameMid->setX(_icon->x() + _icon->width() / 2 + 15);
    _frameRight->setX(_frameMid->x() + _frameMid->width());
    const double y = _icon->y() + _icon->height() - _frameMid->height() - 0.2 * _icon->height() + 7;
    _frameMid->setY(y);
    _frameRight->setY(y);
    updateBarText();
}

void SmartMenuBar::extendHitArea(double width, double height) {
    if (!_interactive || _hitArea) {
        return;
    }
    _hitArea = make<Quad>(width, height, 0);
    _hitArea->setAlpha(0);
    // At the bottom of the children, so the button still gets the touches that fall on it.
    addChildAt(_hitArea, 0);
    _hitArea->on(TouchEvent::TOUCH, this, [this](const TouchData& data) {
        if (data.touchOver(_hitArea, TouchPhase::Ended)) {
            // Sent from the icon, so listeners can't tell it from a tap on the button itself.
            _icon->bubble(ButtonEvent::TRIGGERED);
        }
    });
}

void SmartMenuBar::setInfoText(const std::string& text) {
    _infoStr = text;
    updateBarText();
}

void SmartMenuBar::setValue(int value) {
    _value = value;
    updateValueText();
}

void SmartMenuBar::setActionEnabled(bool enabled) {
    auto* button = dynamic_cast<SpritePictoButton*>(_icon.get());
    if (!button) {
        return;
    }
    std::string id = _secondaryId;
    // Strips the suffix wherever it stands before one is added, so repeated calls don't pile it
    // up: "x_disabled" disabled again stays "x_disabled", and the button is left alone.
    for (std::size_t at = id.find(DISABLED); at != std::string::npos; at = id.find(DISABLED)) {
        id.erase(at, DISABLED.size());
    }
    if (!enabled) {
        id += DISABLED;
    }
    if (id != _secondaryId) {
        _secondaryId = id;
        button->setSecondaryId(id);
    }
}

void SmartMenuBar::updateValueText() {
    discard(_iconTf);
    const std::string text = _value >= 0 ? std::to_string(_value) : "";
    if (text.empty() || !_icon) {
        // An empty sprite takes the number's place, so the lines below need no test for null. A
        // value of 0 is shown as "0"; only negative ones come here.
        _iconTf = addChild(make<Sprite>());
    } else {
        _iconTf = addChild(
            Text::autoSizeCreate("londrina_big_white_31", 31, {0, 0, _icon->width(), _icon->height() / 2}, text));
    }
    _iconTf->setTouchable(false);
    _iconTf->setY(VALUE_Y);
}

void SmartMenuBar::updateBarText() {
    // The frame that gives the text its height and place is made in init.
    if (!_initialised) {
        return;
    }
    discard(_barTf);
    if (_infoStr.empty()) {
        _barTf = addChild(make<Sprite>());
    } else {
        _barTf = addChild(
            Text::autoSizeCreate("tms_normal_black_14", 20, {0, 0, BAR_TEXT_WIDTH, _frameMid->height()}, _infoStr));
    }
    _barTf->setTouchable(false);
    // With an icon 100 wide at x 0 the text starts at 50 + 32 + 10 = 92.
    _barTf->setPosition(toInt32(_icon->x() + _icon->width() / 2 + 32 + BAR_TEXT_OFFSET), toInt32(_frameMid->y() + 4));
}

}
