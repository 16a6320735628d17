/*
 * Draws a labelled button that can be disabled, and turns the phases of a touch into looks, sounds
 * and a bubbling event. The mobile overrides have to run before the label is made, because they
 * replace the font it is built with.
 */
#include "ui/widgets/SagaButton.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/locale/LetterCase.h"
#include "ui/resources/Text.h"

namespace quarrow::inline ui {
namespace {

constexpr const char* MOBILE_FONT = "tms_normal_big_white_34";
constexpr int MOBILE_FONT_SIZE = 34;

std::string inEditionCase(std::string_view text) {
    return TamselConfig::instance().isMobile() ? toUpperCase(text) : std::string(text);
}

}

void SagaButton::construct() {
    SlicedButton::construct();
    // The requested width includes the caps: 180 with caps of 20 each leaves 140 for the middle.
    setMiddleWidth(_initialWidth - _fLeft->width() - _fRight->width());
    if (TamselConfig::instance().isMobile()) {
        applyMobileOverrides();
    }
    setLabel(Text::autoSizeCreate(_fontName, _fontSize, labelBox(), inEditionCase(_initialText)));
}

void SagaButton::applyMobileOverrides() {
    for (const Ref<Image>& slice : {_fLeft, _fCenter, _fRight}) {
        // The slices are made transparent but stay in place, since the label's box is still
        // measured from them.
        slice->setAlpha(0);
    }
    _fontName = MOBILE_FONT;
    _fontSize = MOBILE_FONT_SIZE;
}

void SagaButton::setEnabled(bool enabled) {
    // The new value is stored before the repaint, because frameName() reads it to choose the
    // textures.
    if (std::exchange(_enabled, enabled) != enabled) {
        showFrames(Look::Normal);
    }
}

void SagaButton::setText(std::string_view text) {
    setLabel(Text::autoSizeCreate(_fontName, _fontSize, labelBox(), inEditionCase(text)));
}

std::string SagaButton::frameName() const {
    // _type itself is untouched, so enabling the button brings its own colour back.
    return "generic_buttons/button_" + (_enabled ? _type : TYPE_DISABLED);
}

void SagaButton::onTouch(const std::optional<Touch>& touch) {
    if (!touch) {
        _currentPhase.reset();
        showFrames(Look::Normal);
        return;
    }
    // Events that repeat the current phase are dropped, so a press sounds once. Losing the touch
    // resets the phase above, so its return counts as new.
    if (std::exchange(_currentPhase, touch->phase) == touch->phase) {
        return;
    }
    if (touch->phase == TouchPhase::Began) {
        showFrames(Look::Pressed);
        SoundManager::instance().PlaySound(_enabled ? "ButtonPressed" : "ButtonDisabled");
    } else if (touch->phase == TouchPhase::Hover) {
        showFrames(Look::Over);
    } else if (touch->phase == TouchPhase::Ended) {
        showFrames(Look::Normal);
        bubble(ButtonEvent::TRIGGERED);
    }
}

}
