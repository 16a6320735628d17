/*
 * Builds an icon with a number on it and, unless compact, an info bar behind it, from the pieces
 * and measures that subclasses supply through virtual methods. Layout runs once in init, while the
 * two texts are replaced whenever the value or info changes. The plus on the icon also stores
 * whether refilling is enabled, and onIconTriggered reads it to choose between the refill and a
 * refusal sound.
 */
#include "ui/widgets/counters/BaseMenuCounter.h"

#include "lumo/sounds/SoundManager.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

#include <cmath>

namespace quarrow::inline ui {
namespace {

constexpr const char* PLUS = "button_plus";
constexpr const char* DISABLED_PLUS = "button_plus_disabled";

constexpr double REDUCED_SCALE = 0.8;
constexpr double REDUCED_OFFSET_SHARE = 0.1;
constexpr double ICON_Y = 5;

constexpr int NUMBER_SIZE = 20;
constexpr int REDUCED_NUMBER_SIZE = 16;
constexpr double NUMBER_Y = 28;

/// Beyond the icon's right edge.
constexpr double BAR_LENGTH = 46;
constexpr double BAR_RAISE_SHARE = 0.2;
constexpr int BAR_TEXT_SIZE = 14;
constexpr double BAR_TEXT_WIDTH = 80;
constexpr Point BAR_TEXT_INSET{24, 1};

}

BaseMenuCounter::BaseMenuCounter(bool useReducedMode, bool useCompactMode, int valueMax)
    : _useReducedMode(useReducedMode), _useCompactMode(useCompactMode), _valueMax(valueMax) {
    expose("tutoButton", _icon);
    expose("_icon", _icon);
    expose("_frameMid", _frameMid);
    expose("_frameRight", _frameRight);
}

// Building waits until here because init calls barIcon, a pure virtual that the base constructor
// could not reach in a subclass.
void BaseMenuCounter::construct() {
    Sprite::construct();
    init();
}

Ref<SpritePictoButton> BaseMenuCounter::iconWithPlus(std::string id, Point plusPosition) {
    return make<SpritePictoButton>(std::move(id), PLUS, true, plusPosition);
}

void BaseMenuCounter::init() {
    _icon = addChild(barIcon());
    if (_useReducedMode) {
        // Taken from the height before scaling and cut to a whole number: a height of 64 gives 6,
        // so the icon's y becomes 5 + 6 = 11.
        _iconOffset = static_cast<int>(_icon->height() * REDUCED_OFFSET_SHARE);
        _icon->setScale(REDUCED_SCALE);
    }
    _icon->setY(ICON_Y + _iconOffset);
    if (_useCompactMode) {
        _icon->setSecondaryId({});
        _icon->setTouchable(false);
    } else {
        buildBar();
        _icon->on(ButtonEvent::TRIGGERED, this, &BaseMenuCounter::onIconTriggered);
    }
    // The texts come last, as their boxes are computed from the placed icon and frame.
    updateValueText();
    updateBarText();
}

void BaseMenuCounter::buildBar() {
    _frameMid = createImage("frame_info_l");
    _frameRight = createImage("frame_info_r");
    // Indices 0 and 1 put both frame pieces beneath the icon, which is already a child.
    addChildAt(_frameMid, 0);
    addChildAt(_frameRight, 1);
    // The width is set first because the right piece is placed at this one's end. For an icon 60
    // wide at x 0, the middle spans 30 to 106, which is 46 past the icon's edge.
    _frameMid->setWidth(frameMidW());
    _frameMid->setPosition(_icon->x() + _icon->width() / 2, frameMidY());
    _frameRight->setPosition(_frameMid->x() + _frameMid->width(), _frameMid->y());
}

double BaseMenuCounter::frameMidW() const {
    return _icon->width() / 2 + BAR_LENGTH;
}

// Lifts the bar's bottom a fifth of the icon's height above the icon's bottom. With an icon at y 5
// and 60 high, and a frame 20 high, y is 5 + 60 - 20 - 12 = 33.
double BaseMenuCounter::frameMidY() const {
    return _icon->y() + _icon->height() - _frameMid->height() - BAR_RAISE_SHARE * _icon->height();
}

double BaseMenuCounter::barTextW() const {
    return BAR_TEXT_WIDTH;
}

void BaseMenuCounter::setValue(int value) {
    _value = value;
    updateValueText();
}

void BaseMenuCounter::setInfoText(std::string text) {
    _infoStr = std::move(text);
    updateBarText();
}

void BaseMenuCounter::updateValueText(const std::string& text) {
    replaceText(_iconTfSpr, text.empty() ? valueAsText() : text, _useReducedMode ? REDUCED_NUMBER_SIZE : NUMBER_SIZE,
                {valueTfOffset(), NUMBER_Y + _iconOffset / 2.0, _icon->width(), _icon->height() / 2});
}

void BaseMenuCounter::updateBarText(const std::string& text) {
    // A compact counter has no frame, so its info text is stored but not drawn.
    if (_frameMid) {
        replaceText(_barTfSpr, text.empty() ? _infoStr : text, BAR_TEXT_SIZE,
                    {std::trunc(_frameMid->x() + BAR_TEXT_INSET.x + barTfOffset()),
                     std::trunc(_frameMid->y() + BAR_TEXT_INSET.y), barTextW(), _frameMid->height()});
    }
}

// Builds a new text for each change. An empty text leaves the slot null, and the text is
// untouchable so that it does not take taps meant for the icon.
void BaseMenuCounter::replaceText(Ref<Sprite>& slot, const std::string& text, int size, const Rect& box) {
    removeChild(std::exchange(slot, nullptr));
    if (!text.empty()) {
        slot = addChild(Text::autoSizeCreate(FontDefs::BDCS_WK, size, box, text));
        slot->setTouchable(false);
    }
}

bool BaseMenuCounter::refillButtonEnabled() const {
    return _icon->secondaryId() == PLUS;
}

void BaseMenuCounter::setRefillButtonEnabled(bool enabled) {
    // Skipping an unchanged state spares the icon a rebuild of its pictures, and the compact test
    // keeps a plus from appearing on a compact icon.
    if (!_useCompactMode && enabled != refillButtonEnabled()) {
        _icon->setSecondaryId(enabled ? PLUS : DISABLED_PLUS);
    }
}

void BaseMenuCounter::onIconTriggered() {
    // Comes before the plus is looked at, so a tap refused here makes no sound at all.
    if (!checkDisplayCondition()) {
        return;
    }
    if (!refillButtonEnabled()) {
        SoundManager::instance().PlaySound("ButtonDisabled");
        return;
    }
    triggerRefillMb();
    SoundManager::instance().PlaySound("ButtonPressed");
}

}
