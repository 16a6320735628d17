/*
 * Draws a choice button from a body image, a label and a check box clip, and reports touches
 * through onClick. It does not select itself: the owner's handler calls setSelected, so the owner
 * can keep one choice among several. The clip's current frame is the only record of the selection.
 */
#include "features/settings/ComboButton.h"

#include "lumo/loader/Classes.h"
#include "platform/display/Image.h"
#include "platform/library/Clip.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {
namespace {

constexpr const char* BODY = "frame_lang_bg_small_normal";
constexpr const char* PRESSED_BODY = "frame_lang_bg_small_pressed";
constexpr const char* CHECKED = "checked";

constexpr double ICON_X = 22;
constexpr double LABEL_X = 20;
/// The label's box, as shares of the body.
constexpr double LABEL_TOP = 0.28;
// On a body of 200 by 50 the label's box starts at 20, 14 and measures 105 by 19.
constexpr Size LABEL_SIZE{0.525, 0.38};
constexpr double CHECK_BOX_FROM_RIGHT = 50;
constexpr double CHECK_BOX_Y = 24;

}

// The body is created first, so it lies below the rest, and the positions and the label's box are
// measured from it.
ComboButton::ComboButton(std::string_view text, const Ref<DisplayObject>& leftIcon)
    : _body(addChild(createImage(BODY))), _checkBox(addChild(Classes::getClip("mb.CheckBox"))) {
    setText(text);
    if (leftIcon) {
        addChild(leftIcon)->setPosition(ICON_X, (_body->height() - leftIcon->height()) / 2);
    }
    _checkBox->setPosition(_body->width() - CHECK_BOX_FROM_RIGHT, CHECK_BOX_Y);
    // Touches on the check box must count as touches on the button.
    _checkBox->setTouchable(false);
    setSelected(false);
    on(TouchEvent::TOUCH, this, &ComboButton::onTouch);
}

bool ComboButton::isSelected() const {
    return _checkBox->currentLabel() == CHECKED;
}

void ComboButton::setSelected(bool selected) {
    _checkBox->gotoAndStop(selected ? CHECKED : "unchecked");
}

void ComboButton::setText(std::string_view text) {
    // The text is fitted to its box when the label is created, so a new text needs a new label. In
    // the constructor's call there is no old one yet.
    removeChild(_label);
    const Rect box{LABEL_X, _body->height() * LABEL_TOP, _body->width() * LABEL_SIZE.width,
                   _body->height() * LABEL_SIZE.height};
    _label = addChild(Text::autoSizeCreate(FontDefs::BDCS_WK, 14, box, text));
}

void ComboButton::onTouch(const TouchData& event) {
    const auto touch = ScreenController::getTouchFrom(event, this);
    // A full tap passes here twice, so a handler must bear being run again with the same button.
    // Other phases leave the texture alone and report nothing.
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) {
        _body->setTexture(ResX::instance().getTexture(touch->phase == TouchPhase::Began ? PRESSED_BODY : BODY));
        onClick(this);
    }
}

}
