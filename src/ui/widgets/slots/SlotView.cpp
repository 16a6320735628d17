/*
 * Creates the parts of a slot once and then swaps them in and out of the display list as the slot
 * becomes current or stops being so. Positions are set when the view first comes on stage and
 * again whenever the pulse is stopped, since the pulse moves the arrows away from their places.
 */
#include "ui/widgets/slots/SlotView.h"

#include "lumo/context/SettingsContext.h"
#include "platform/display/DisplayEvent.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"

#include <cmath>

namespace quarrow::inline ui {
namespace {

constexpr double TOUCH_TOLERANCE = 6;
constexpr double PULSE_DISTANCE = 4;
constexpr double PULSE_TIME = 0.5;

Ref<PictoButton> optionalButton(const std::string& id, PictoOptions options = {}) {
    return id.empty() ? nullptr : make<PictoButton>(id, std::move(options));
}

}

void SlotView::construct() {
    Sprite::construct();
    _btn = optionalButton(_uiParams.slotBtnSymName, {.touchTolerance = TOUCH_TOLERANCE});
    _leftArrow = optionalButton(_uiParams.slotLeftArrowSymName);
    _rightArrow = optionalButton(_uiParams.slotRightArrowSymName);
    if (!_uiParams.slotSelectedBtnSymName.empty()) {
        _selectedFrame = createImage(_uiParams.slotSelectedBtnSymName);
    }
    once(DisplayEvent::ADDED_TO_STAGE, this, [this] {
        setupLayout();
        update();
    });
    once(DisplayEvent::REMOVED_FROM_STAGE, this, &SlotView::stopPulse);
}

void SlotView::dispose() {
    // Not all of them are children at any one time.
    for (const Ref<DisplayObject>& part : Children{_btn, _selectedFrame, _topIcon, _leftArrow, _rightArrow}) {
        if (part) {
            part->removeAndDispose();
        }
    }
    Sprite::dispose();
}

// Arrows and icon are placed from the button, so params that name an arrow, or an icon passed in,
// need a button as well. With a button 80 wide at x 0, arrows 20 wide and an offset of 5, the
// arrows stand at -15 and 75. A negative icon spacing lifts the icon: 20 high with -12, it stands
// at -32 over a button at y 0.
void SlotView::setupLayout() {
    if (_leftArrow) {
        _leftArrow->setPosition(_btn->x() - _leftArrow->width() + _uiParams.slotArrowOffset,
                                (_btn->height() - _leftArrow->height()) / 2);
    }
    if (_rightArrow) {
        _rightArrow->setPosition(_btn->x() + _btn->width() - _uiParams.slotArrowOffset,
                                 (_btn->height() - _rightArrow->height()) / 2);
    }
    if (_topIcon) {
        const double x = _uiParams.slotTopIconCentered ? (_btn->width() - _topIcon->width()) / 2 : _btn->x();
        _topIcon->setPosition(std::trunc(x),
                              std::trunc(_btn->y() - _topIcon->height() + _uiParams.slotTopIconVSpacing));
    }
}

void SlotView::update() {
    const bool current = _slotModel->isCurrent();
    showPart(_btn, !current);
    showPart(_selectedFrame, current);
    // Without this setting the icon is never added here, not even a permanent one.
    if (settingsContext().F_FLAT_EPISODE) {
        showPart(_topIcon, current || _permanentTopIcon);
    }
    showPart(_leftArrow, current && _slotModel->hasPrevious());
    showPart(_rightArrow, current && _slotModel->hasNext());
    if (current) {
        startPulse();
    }
}

void SlotView::showPart(const Ref<DisplayObject>& part, bool shown) {
    if (part && shown) {
        addChild(part);
    } else {
        removeChild(part);
    }
}

void SlotView::startPulse() {
    // The shift is relative, so a pulse started from a half-moved arrow would drift. Stopping
    // first puts both arrows back in place.
    stopPulse();
    // The opposite signs move both arrows towards the button and back: a left arrow at -15 swings
    // to -11.
    for (const auto& [arrow, shift] : {std::pair{_leftArrow, PULSE_DISTANCE}, {_rightArrow, -PULSE_DISTANCE}}) {
        if (arrow) {
            tween(arrow).by(prop::x, shift).over(PULSE_TIME).ease(Ease::Linear).yoyo().forever();
        }
    }
}

void SlotView::stopPulse() {
    for (const Ref<PictoButton>& arrow : {_leftArrow, _rightArrow}) {
        if (arrow) {
            killTweensOf(arrow);
        }
    }
    // A killed tween leaves its arrow wherever it had got to.
    setupLayout();
}

}
