/*
 * Shows one frame at a time under contentRoot and swaps it as the state changes. Constructing the
 * button lays out its first label; the frames object gets the text, and a callback through which
 * subclasses place their extras. Disabling replaces the whole frames object by a grey one and lays
 * the button out again.
 */
#include "ui/popups/buttons/ClassicMbButton.h"

#include "lumo/sounds/SoundManager.h"
#include "platform/input/MouseEvents.h"
#include "ui/popups/buttons/ClassicMbButtonFrames.h"
#include "ui/popups/formaters/PopupText.h"

namespace quarrow::inline ui {

// The label waits in _firstLabel for construct(), because laying out calls virtual methods, and
// the overrides of a subclass do not run from a base constructor.
ClassicMbButton::ClassicMbButton(std::string_view size, int type, std::string label, Mb::AutoAdjust adjust,
                                 double extraGroupWidth)
    : _contentRoot(make<Sprite>()),
      _frames(make<ClassicMbButtonFrames>(type, size, extraGroupWidth, adjust)),
      _firstLabel(std::move(label)) {}

void ClassicMbButton::construct() {
    Clip::construct();
    setButtonMode(true);
    addChild(_contentRoot)->setMouseChildren(false);
    layOut(PopupText::withoutFinalDot(_firstLabel));
    _contentRoot->on(MouseEvent::CLICK, this, &ClassicMbButton::playClickSound);
}

void ClassicMbButton::layOut(std::string label) {
    // Set before the label, so that a geometry update caused by setLabel reaches the subclass.
    _frames->onGeometryUpdate = {this, &ClassicMbButton::onGeometryUpdate};
    _frames->setLabel(std::move(label));
    gotoAndStop(Mb::FRAME_UP);
}

void ClassicMbButton::updateLabel(std::string_view label) {
    _frames->setLabel(PopupText::withoutFinalDot(label));
}

void ClassicMbButton::setDisable() {
    if (!enabled() || disposed()) {
        return;
    }
    // Must come before layOut, whose gotoAndStop picks the frame by the enabled flag.
    setEnabled(false);
    setButtonMode(false);
    _contentRoot->off(MouseEvent::CLICK, this, &ClassicMbButton::playClickSound);
    _contentRoot->setMouseEnabled(false);

    const Ref<ClassicMbButtonFrames> old = _frames;
    old->dispose();
    const int grey = old->type() < Mb::T_MINI_PURPLE ? Mb::T_DISABLED : Mb::T_MINI_DISABLED;
    _frames = make<ClassicMbButtonFrames>(grey, old->size(), old->extraGroupSize(), old->autoAdjust());
    // The new frames need the callback, a label and a shown frame, as the first ones did. The
    // label has already lost its final full stop.
    layOut(old->label());
}

void ClassicMbButton::setTextColor(Rgb color) {
    // Colours the present frames only; those that setDisable makes later start without this
    // colour.
    for (const auto& frame : _frames->all()) {
        frame->tf()->setFormat({.color = color});
    }
}

void ClassicMbButton::gotoAndStop(int frame) {
    if (disposed()) {
        return;
    }
    if (!enabled()) {
        frame = type() == Mb::T_TAB || type() == Mb::T_MINI_TAB ? Mb::FRAME_DOWN : Mb::FRAME_UP;
    }
    // Any number other than up and over shows the down frame.
    const Ref<ClassicMbButtonFrame> shown = frame == Mb::FRAME_UP     ? _frames->frameUp()
                                            : frame == Mb::FRAME_OVER ? _frames->frameHover()
                                                                      : _frames->frameDown();
    for (const auto& other : _frames->all()) {
        if (other != shown) {
            other->removeFromParent();
        }
    }
    // Beneath whatever a subclass has put on the button.
    _contentRoot->addChildAt(shown, 0);
}

void ClassicMbButton::playClickSound() {
    // Heard on a button created grey; after setDisable this listener is gone.
    if (type() == Mb::T_DISABLED || type() == Mb::T_MINI_DISABLED) {
        SoundManager::instance().PlaySound("ButtonDisabled");
    } else if (visible() && alpha() > 0) {
        SoundManager::instance().PlaySound("ButtonPressed");
    }
}

double ClassicMbButton::width() const {
    // Measures what contentRoot holds, so content that a subclass adds there counts, while
    // height() asks the frames alone.
    return disposed() ? 0 : _contentRoot->width();
}

double ClassicMbButton::height() const {
    return disposed() ? 0 : _frames->height();
}

int ClassicMbButton::size() const {
    return disposed() ? 0 : _frames->sizeInt();
}

std::string ClassicMbButton::label() const {
    return disposed() ? "" : _frames->label();
}

int ClassicMbButton::type() const {
    return _frames->type();
}

void ClassicMbButton::dispose() {
    removeFromParent();
    _frames->dispose();
    Clip::dispose();
}

}
