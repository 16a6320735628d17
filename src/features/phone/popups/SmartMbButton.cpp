/*
 * Draws a text button as two ready-made labels, one at scale 1 and one at 1.2, and swaps them as
 * the button's state changes. SmartMbButton::construct builds the pair, sizes an invisible hit box
 * from the up label and shows that label; gotoAndStop does the swapping afterwards. SmartCheckbox
 * adds a tick box and keeps its state in nothing but the tick's visibility.
 */
#include "features/phone/popups/SmartMbButton.h"

#include "features/phone/popups/SmartTamselMessageBoxContentFactory.h"
#include "lumo/loader/Classes.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/utils/Strings.h"
#include "platform/display/Shape.h"
#include "platform/input/MouseEvents.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"

namespace quarrow::inline features {
namespace {

constexpr double PRESSED_SCALE = 1.2;
constexpr int FRAME_UP = 1;
constexpr int FRAME_OVER = 3;
constexpr double TICK_SIDE = 30;
constexpr double TICK_LINE = 3;
constexpr double TICK_FILL_ALPHA = 0.02;
constexpr double TICK_GAP = 20;

}

void SmartButtonFrame::construct() {
    Sprite::construct();
    // The field must exist before updateLabel, which writes to it and measures it.
    _tf = addChild(_main ? SmartTamselMessageBoxContentFactory::createMainButtonLabel()
                         : SmartTamselMessageBoxContentFactory::createSubButtonLabel());
    updateLabel(_label);
}

void SmartButtonFrame::updateLabel(const std::string& text) {
    _tf->setText(text);
    fit();
}

// Measures the text at scale 1, then centres the scaled text over that unscaled box, so a press
// grows it about its middle. A 200 by 50 label at 1.2 becomes 240 by 60 and moves to (-20, -5).
void SmartButtonFrame::fit() {
    _tf->setScale(1);
    _tf->setPosition(0, 0);
    const double w = _tf->width();
    const double h = _tf->height();
    // The test is on the scaled width. A label 600 wide would take 720 when pressed, so that frame
    // is held to 640 / 600, about 1.07, while its up frame keeps scale 1.
    if (_contentScale * w > STAGE_WIDTH) {
        // Too wide even at its own size: it stays the stage's width, pressed or not.
        _tf->setScale(STAGE_WIDTH / w);
        return;
    }
    _tf->setScale(_contentScale);
    _tf->setPosition((w - _tf->width()) / 2, (h - _tf->height()) / 2);
}

void SmartButtonFrame::dispose() {
    if (_tf) {
        _tf->removeFromParent();
        _tf = nullptr;
    }
    Sprite::dispose();
}

SmartButtonFrameGroup::SmartButtonFrameGroup(const std::string& label, bool main, double maxWidth, double maxHeight)
    : _frames{make<SmartButtonFrame>(label, main, maxWidth, maxHeight, 1),
              make<SmartButtonFrame>(label, main, maxWidth, maxHeight, PRESSED_SCALE)} {}

void SmartButtonFrameGroup::updateLabel(const std::string& text) {
    for (const Ref<SmartButtonFrame>& frame : _frames) {
        frame->updateLabel(text);
    }
}

void SmartButtonFrameGroup::dispose() {
    for (Ref<SmartButtonFrame>& frame : _frames) {
        if (frame) {
            // The slot is emptied before the frame is disposed, so a second call finds nothing to
            // do.
            std::exchange(frame, nullptr)->dispose();
        }
    }
    Object::dispose();
}

void SmartMbButton::construct() {
    Clip::construct();
    _frameGroup = make<SmartButtonFrameGroup>(_label, _main, _maxWidth, _maxHeight);
    // Looked up once, here: if the sound is not found now, the button's clicks stay silent.
    _hasClickSound = static_cast<bool>(SoundManager::GetSound("ButtonPressed"));
    _hitbox = make<Sprite>();
    _hitbox->setName("contentRoot");
    _hitbox->setMouseEnabled(false);
    _hitbox->setAlpha(0);
    addChild(_hitbox);
    // The labels take no clicks; the box around them does, margin and all.
    setHitArea(_hitbox);
    updateLabel(_label);
    setMouseEnabled(true);
    setButtonMode(true);
    gotoAndStop(FRAME_UP);
    on(MouseEvent::CLICK, this, &SmartMbButton::onClick);
}

void SmartMbButton::updateLabel(const std::string& text) {
    // The frames were built with the raw label; this replaces it with the text that
    // removeEndOfStringDot returns.
    _frameGroup->updateLabel(Algo::removeEndOfStringDot(text));
    // The box follows the up frame only, so pressing does not change the area that takes clicks. A
    // 200 by 50 label gets a 220 by 70 box at (-10, -10).
    const SmartButtonFrame& up = *_frameGroup->frameUp();
    _hitbox->graphics()
        .clear()
        .beginFill(0xFFFFFF)
        .drawRect({0, 0, up.width() + HITBOX_INC, up.height() + HITBOX_INC})
        .endFill();
    _hitbox->setPosition(-HITBOX_INC / 2, -HITBOX_INC / 2);
}

void SmartMbButton::gotoAndStop(int frame) {
    // Covers calls that come before construct has built the group or after dispose has let it go.
    if (!_frameGroup) {
        return;
    }
    // A disabled button shows the up frame whatever state is asked for. Over shares that frame,
    // and any other number means down.
    const Ref<SmartButtonFrame> shown = frame == FRAME_UP || !enabled() ? _frameGroup->frameUp()
                                        : frame == FRAME_OVER           ? _frameGroup->frameHover()
                                                                        : _frameGroup->frameDown();
    for (const Ref<SmartButtonFrame>& each : {_frameGroup->frameUp(), _frameGroup->frameDown()}) {
        if (each != shown) {
            each->removeFromParent();
        }
    }
    addChild(shown);
}

// Finds the frame by its parent instead of a stored state, and gives null when neither frame is on
// the button.
Ref<SmartButtonFrame> SmartMbButton::shownFrame() const {
    for (const Ref<SmartButtonFrame>& each : {_frameGroup->frameUp(), _frameGroup->frameDown()}) {
        if (each->parent() == this) {
            return each;
        }
    }
    return nullptr;
}

void SmartMbButton::onClick() {
    if (_hasClickSound && visible() && alpha() > 0) {
        SoundManager::instance().PlaySound("ButtonPressed");
    }
}

void SmartMbButton::dispose() {
    if (_frameGroup) {
        // The frame not on show has no parent, so both are released through the group rather than
        // as children.
        std::exchange(_frameGroup, nullptr)->dispose();
    }
    Clip::dispose();
}

void SmartCheckbox::construct() {
    SmartMbButton::construct();
    _tickBox = make<Sprite>();
    _tickBox->graphics()
        .lineStyle(TICK_LINE, 0xFFFFFF)
        .beginFill(0xFFFFFF, TICK_FILL_ALPHA)
        .drawRect({0, 0, TICK_SIDE, TICK_SIDE})
        .endFill();
    // The tick is the symbol's second child, so at least two are needed. Without it _tick stays
    // null and checked() is false whatever setChecked is given.
    if (const Ref<Clip> symbol = Classes::getClip("CheckBox"); symbol && symbol->numChildren() > 1) {
        _tick = _tickBox->addChild(symbol->childAt(1));
        // Offsets of 255 push each colour channel to its maximum, so the tick is white whatever
        // its artwork's colour.
        _tick->setColorTransform({.redOffset = 255, .greenOffset = 255, .blueOffset = 255});
    }
    const SmartButtonFrame& up = *frameGroup()->frameUp();
    // Centres the box on the label's height: with the up frame at y 0 and 50 high, it sits at y
    // 10.
    _tickBox->setPosition(up.x() - TICK_SIDE, up.y() + (up.height() - TICK_SIDE) / 2);
    addChild(_tickBox);
    // Moves the text inside both frames to x 50, so it does not jump sideways on a press.
    // SmartButtonFrame::fit sets the position anew, so this must follow the last updateLabel.
    for (const Ref<SmartButtonFrame>& frame : {frameGroup()->frameUp(), frameGroup()->frameDown()}) {
        frame->tf()->setX(TICK_SIDE + TICK_GAP);
    }
    setChecked(false);
}

bool SmartCheckbox::checked() const {
    return _tick && _tick->visible();
}

void SmartCheckbox::setChecked(bool checked) {
    if (_tick) {
        _tick->setVisible(checked);
    }
}

void SmartCheckbox::addCallback(const Callback<bool>& callback, const Ref<ClassicButtonHelper>& helper) {
    _callback = callback;
    _helper = helper;
    helper->registerButton(this, {this, &SmartCheckbox::toggle});
}

void SmartCheckbox::toggle() {
    // The state changes first, so the callback is given the new value.
    setChecked(!checked());
    if (_callback) {
        _callback(checked());
    }
}

}
