/*
 * Builds the popup's frame and lays out its elements in it, one below the other, then centres the
 * whole on the reference screen. construct makes the frame, the title group and the close button's
 * wiring; subclasses then fill _topToBottomElements and _buttonsGroup, and onBuildMb runs the
 * first layout. fitStage repeats that layout later, so each step has to give the same result when
 * it runs again. On mobile the frame is hidden, the elements spread over the screen's height and
 * the close button sits on the native stage.
 */
#include "ui/popups/ClassicTamselMessageBox.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/input/MouseEvents.h"
#include "ui/popups/formaters/MobileContentFormater.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

/// By which the largest frame is smaller than the screen.
constexpr double SCREEN_MARGIN = 100;
/// A share of the screen's height.
constexpr double MOBILE_EDGE = 0.02;
constexpr double MOBILE_MAX_GAP = 100;
/// From the bottom-left corner of the screen.
constexpr Point MOBILE_CLOSE_OFFSET{-5, 3};
constexpr int AFTER_OTHER_LISTENERS = -1;

bool isMobile() {
    return TamselConfig::instance().isMobile();
}

}

void ClassicTamselMessageBox::construct() {
    ClassicBaseTamselMessageBox::construct();
    _frameContainer = _mbContent->addChild(make<PopupFrame>());
    // The frame has to exist by now, because declareSkinFields asks it for its parts.
    Skinner::applySkin(this, Classes::getClip(SkinClass()), {.suffix = "Skin"});
    _frameContainer->assemble();
    _frameContainer->setVisible(!isMobile());
    _titleGroup = make<TitleGroup>(_mbTitle, createIcon(), iconOffset());

    // Kept for resizeFrameTo, which places the button by this size at each layout.
    _closeButtonSize = {_closeButton->width(), _closeButton->height()};
    registerButton(_closeButton, {this, &ClassicTamselMessageBox::onCloseButton});
    // The description and the picture return to the display only if they are listed in
    // _topToBottomElements, from which applyLayout fills the content.
    removeChild(_mbDescription);
    removeChild(_picture);
    if (const Ref<DisplayObject> shown = _formater->picture()) {
        attachPictureToFixedSizeContainer(shown);
    }
}

void ClassicTamselMessageBox::declareSkinFields(SkinFields& fields) {
    _frameContainer->declareParts(fields);
    fields.add("_title", _mbTitle);
    fields.add("_description", _mbDescription);
    fields.add("_picture", _picture);
}

// Buttons

bool ClassicTamselMessageBox::hasCloseButton() const {
    // Without a formatter there is no close button, and so by default the back key does not close
    // the popup either.
    return _formater && (_formater->useCloseButton() || _formater->forceUseCloseButton);
}

void ClassicTamselMessageBox::addCloseButton() {
    (isMobile() ? settingsContext().nativeStage : _mbContent)->addChild(_closeButton);
}

void ClassicTamselMessageBox::onCloseButton() {
    if (_formater->closeButtonCallback) {
        _formater->closeButtonCallback();
    } else {
        hide();
    }
}

void ClassicTamselMessageBox::registerButton(const Ref<Sprite>& button, const Callback<>& callback) {
    ClassicBaseTamselMessageBox::registerButton(button, callback);
    const auto popupButton = button.as<ClassicMbButton>();
    // The button's own callback runs first and the popup closes after it. A button whose callback
    // is already this popup's hide gets no second listener, as otherwise one click would ask to
    // hide twice.
    if (_formater->closeOnButtonTrigger() && popupButton && popupButton->type() != Mb::T_DISABLED &&
        callback != Callback<>(this, &IMessageBox::hide)) {
        button->on(MouseEvent::CLICK, this, &ClassicTamselMessageBox::onHideRequest,
                   {.priority = AFTER_OTHER_LISTENERS});
    }
}

std::string ClassicTamselMessageBox::okButtonLabel() {
    // On mobile the caption is empty, and ClassicInfoMessageBox makes no button for an empty
    // caption.
    return isMobile() ? "" : _("Ok");
}

std::string ClassicTamselMessageBox::continueButtonLabel() {
    return isMobile() ? "" : _("Continue");
}

Ref<ClassicMbButton> ClassicTamselMessageBox::createOkButton() {
    // Null on mobile, so callers have to check the result.
    return isMobile() ? nullptr : make<ClassicMbButton>(Mb::S_SMALLEST, Mb::T_ORANGE, okButtonLabel());
}

Ref<ClassicMbButton> ClassicTamselMessageBox::createContinueButton() {
    return isMobile() ? nullptr : make<ClassicMbButton>(Mb::S_MEDIUM, Mb::T_GREEN, continueButtonLabel());
}

// Picture and description

void ClassicTamselMessageBox::attachPictureToFixedSizeContainer(const Ref<DisplayObject>& object) {
    // An existing container is refilled rather than replaced, so a reference to it, such as the
    // one in _topToBottomElements, stays good.
    if (const auto container = pictureAsFixedSizeContainer()) {
        container->setMain(object);
    } else {
        _picture = make<FixedSizeContainer>(object);
    }
}

void ClassicTamselMessageBox::formatDescription(const std::string& text, const Ref<TextField>& field,
                                                double referenceWidth) {
    const Ref<TextField> target = field ? field : _mbDescription;
    if (!target) {
        return;
    }
    if (text.empty()) {
        target->setText("");
        return;
    }
    // Measuring writes each trial line into the field itself; updateDescription puts the final
    // text there at the end.
    const auto measure = [&](std::string_view line) {
        target->setText(line);
        return target->textWidth();
    };
    const auto wrap = [&](std::string_view part) {
        // Wrapping by pixels needs a reference width and a formatter that does not override it;
        // otherwise the lines are limited by a number of characters.
        return referenceWidth != 0 && !_formater->overridePictureWidthAlgo()
                   ? PopupText::wrapByPixels(part, referenceWidth, measure)
                   : PopupText::wrapByCharacters(part, {referenceWidth, _narrowestWrap, cTfWMax()});
    };
    // With kept line breaks each line is wrapped on its own and the breaks are put back
    // afterwards; otherwise the whole text is wrapped as one part.
    std::vector<std::string> lines = _formater->keepsLineBreaks() ? split(text, "\n") : std::vector{text};
    std::ranges::transform(lines, lines.begin(), wrap);
    const std::string wrapped = join(lines, "\n");
    target->setAutoSize(AutoSize::Left);
    updateDescription(target, wrapped);
    target->setSelectable(false);
}

void ClassicTamselMessageBox::updateDescription(const Ref<TextField>& field, const std::string& text) {
    field->setText(text);
    MobileContentFormater::formatDescription(field);
}

// Layout

void ClassicTamselMessageBox::onBuildMb() {
    // Set before layOut, because resizeFrameToContent returns at once while the build is not
    // complete.
    _mbBuildComplete = true;
    // The title is centred as it will look, not as it was designed; it grows once.
    MobileContentFormater::formatTitle(_mbTitle);
    // Has to precede the base call, which places the backdrop by the popup's position.
    layOut();
    ClassicBaseTamselMessageBox::onBuildMb();
}

void ClassicTamselMessageBox::fitStage() {
    // Before the build there is nothing to lay out; onBuildMb will do it.
    if (!_mbBuildComplete || disposed()) {
        return;
    }
    // The backdrop does not count when the popup measures itself, and it covers the stage from its corner.
    const bool backdrop = _opaqueBg && _opaqueBg->parent() == this;
    if (backdrop) {
        removeChild(_opaqueBg);
    }
    layOut();
    // The size is renewed even while the backdrop is detached, so that it fits when it is added
    // later.
    if (_opaqueBg) {
        _opaqueBg->setSize(initialWidth(), initialHeight());
    }
    if (backdrop) {
        _opaqueBg->setPosition(-position());
        addChildAt(_opaqueBg, 0);
    }
}

void ClassicTamselMessageBox::layOut() {
    // The order matters: the frame is sized by the elements as placed, and the position below
    // depends on the frame's width and on _widerThanFrame. On a screen 1000 wide, a popup of 400
    // goes to x 300. With content of 1100 in a frame of 900 that starts at 0, x is 50, not the -50
    // that the full width would give.
    applyLayout();
    resizeFrameToContent();
    // Content wider than the widest frame reaches left of the popup's origin: the frame it is centred in is centred.
    const double x = _widerThanFrame ? (initialWidth() - _frameContainer->width()) / 2 - _frameContainer->x()
                                     : (initialWidth() - width()) / 2;
    setPosition(toInt32(x), toInt32((initialHeight() - height()) / 2));
}

void ClassicTamselMessageBox::applyLayout() {
    // Starting from empty makes the layout repeatable. Whatever a subclass adds straight to
    // _mbContent is lost here at the next refit, so it belongs in _topToBottomElements. The frame
    // goes in first to lie beneath the rest.
    _mbContent->removeChildren();
    _mbContent->addChild(_frameContainer);
    // The buttons come before the stacking and centring, which need the finished size of their
    // group.
    layOutButtons();
    stackElements();
    centerElements();
    if (hasCloseButton()) {
        addCloseButton();
    }
    if (isMobile()) {
        // Overrides the vertical positions from stackElements; the horizontal ones stay.
        spreadElements();
    }
    if (settingsContext().VISIBLE_TF_AREA) {
        outlineTextFields();
    }
}

void ClassicTamselMessageBox::layOutButtons() {
    double rowHeight = 0;
    for (const Ref<DisplayObject>& button : _buttonsGroup->children()) {
        const auto popupButton = button.as<ClassicMbButton>();
        // One button with a promo layout is enough, and the flag is not reset here, so it holds
        // for later layouts too.
        _buttonOffsetOverride = _buttonOffsetOverride || (popupButton && popupButton->hasPromoLayout());
        rowHeight = std::max(rowHeight, button->height());
    }
    double offset = 0;
    for (const Ref<DisplayObject>& button : _buttonsGroup->children()) {
        if (_formater->isButtonsHAlign()) {
            // Aligns the buttons at the bottom: beside one 60 high, a button 40 high starts at y
            // 20.
            button->setPosition(offset, toInt32(rowHeight - button->height()));
            offset += button->width() + cBtnHMargin();
        } else {
            button->setY(offset);
            offset += button->height() + cBtnHMargin();
        }
    }
}

void ClassicTamselMessageBox::stackElements() {
    const double buttonGap = _buttonOffsetOverride ? 0 : C_BTN_V_SPACING;
    int y = toInt32(topMargin());
    for (const Ref<DisplayObject>& element : _topToBottomElements) {
        // The gap comes before each element, also the first, on top of the top margin. With a
        // margin of 20, gaps of 10 and heights of 30 and 50, the elements start at y 30 and 70.
        y = toInt32(y + (element == _buttonsGroup ? buttonGap : cTextFieldVMarginCheck(element)));
        _mbContent->addChild(element)->setY(y);
        y = toInt32(y + getDisplayObjectHeight(element));
    }
}

double ClassicTamselMessageBox::contentWidth() const {
    // Elements narrower than the smallest frame are centred in that.
    double width = MIN_WIDTH - 2 * leftMargin();
    for (const Ref<DisplayObject>& element : _topToBottomElements) {
        width = std::max(width, element->width() + 2 * rightMargin());
    }
    return width;
}

void ClassicTamselMessageBox::centerElements() {
    const double width = contentWidth();
    for (const Ref<DisplayObject>& element : _topToBottomElements) {
        // Continuing with a width of 440 and a left margin of 20, the element of 400 goes to x 40
        // and one of 100 to x 190, so both have their middle at 240.
        element->setX(toInt32(leftMargin() + (width - element->width()) / 2));
    }
}

void ClassicTamselMessageBox::recenterElement(const Ref<DisplayObject>& element) {
    if (!_mbBuildComplete) {
        return;
    }
    // For an element whose size changed after the layout. Only this one moves and the frame keeps
    // its size, so one that outgrows the others needs a full layout through fitStage.
    element->setX(toInt32(leftMargin() + (contentWidth() - element->width()) / 2));
    if (_widerThanFrame) {
        centerInFrame(element);
    }
}

void ClassicTamselMessageBox::spreadElements() {
    const double edge = initialHeight() * MOBILE_EDGE;
    // On a screen 1000 high the edges take 20 each. Four elements of 760 together leave 200 free,
    // which makes gaps of 50. If the elements are higher than the room, the gap is negative and
    // they overlap.
    double free = initialHeight() - 2 * edge;
    for (const Ref<DisplayObject>& element : _topToBottomElements) {
        free -= getDisplayObjectHeight(element);
    }
    int y = toInt32(edge);
    for (const Ref<DisplayObject>& element : _topToBottomElements) {
        element->setY(y);
        // Divides by the number of elements, not of the gaps between them, so one share is left
        // below the last. The cap keeps a few small elements from drifting far apart.
        y = toInt32(y + getDisplayObjectHeight(element) + std::min(MOBILE_MAX_GAP, free / _topToBottomElements.size()));
    }
}

void ClassicTamselMessageBox::outlineTextFields() {
    for (const Ref<DisplayObject>& element : _topToBottomElements) {
        const auto group = element.as<Sprite>();
        // Looks one level deep: at the children of a sprite, or at the element itself if it is no
        // sprite.
        for (const Ref<DisplayObject>& part : group ? group->children() : Children{element}) {
            if (const auto field = part.as<TextField>()) {
                field->setBorder(Rgb{0});
            }
        }
    }
}

// The frame

bool ClassicTamselMessageBox::endsWithButtons() const {
    // The test for an empty list comes first, since back() on an empty vector is undefined. The
    // group must be the last element for the button margins to apply.
    return !_topToBottomElements.empty() && _topToBottomElements.back() == _buttonsGroup;
}

double ClassicTamselMessageBox::bottomMargin() const {
    return toInt32(endsWithButtons() ? C_BTN_V_MARGIN : cTextFieldVMargin());
}

double ClassicTamselMessageBox::rightMargin() const {
    return toInt32(endsWithButtons() ? cBtnHMargin() : cTextFieldHMargin());
}

Ref<Sprite> ClassicTamselMessageBox::defaultMBContainer() const {
    // The default bounds of the snapshot come from this object. On mobile the frame is invisible
    // and does not show the extent of the content, so the content itself is used.
    return isMobile() ? _mbContent : Ref<Sprite>(_frameContainer);
}

void ClassicTamselMessageBox::resizeFrameToContent() {
    if (disposed() || !_mbBuildComplete) {
        return;
    }
    if (_topToBottomElements.empty()) {
        warning("Attempting to resize empty MB content! [ " + className() + " ]");
        return;
    }
    // The frame and the close button count as content, so each refit would otherwise grow by the margins.
    _frameContainer->resizeTo(MIN_HEIGHT, MIN_HEIGHT);
    _closeButton->setPosition(0, 0);
    const double wanted = _mbContent->width() + leftMargin() + rightMargin();
    resizeFrameTo(wanted, _mbContent->height() + topMargin() + bottomMargin());
    // Content wider than the widest frame is centred in the frame, since the popup is centred by its frame.
    const double room = _frameContainer->width();
    // resizeFrameTo may have cut the width down, so this compares what was asked for with what the
    // frame got. On a screen 1000 wide a wish for 1000 ends at 900 and sets the flag, which layOut
    // and recenterElement read afterwards.
    _widerThanFrame = room < wanted;
    if (_widerThanFrame) {
        for (const Ref<DisplayObject>& element : _topToBottomElements) {
            centerInFrame(element);
        }
    }
}

void ClassicTamselMessageBox::centerInFrame(const Ref<DisplayObject>& element) {
    // As drawn: a button's touch area may reach beyond its label.
    const Rect drawn = element->bounds();
    // Shifts the element by the distance between the left edge it should have and the one it is
    // drawn at. In a frame of 900, something drawn 1000 wide should start at -50; if it is drawn
    // from 30 now, it moves by -80.
    element->setX(toInt32(element->x() + (_frameContainer->width() - drawn.width) / 2 - drawn.x));
}

void ClassicTamselMessageBox::resizeFrameTo(double width, double height) {
    // std::clamp needs its lower limit to be no greater than the upper one, so the reference frame
    // must exceed the smallest popup by at least SCREEN_MARGIN in both directions.
    width = std::clamp(width, MIN_WIDTH, initialWidth() - SCREEN_MARGIN);
    height = std::clamp(height, MIN_HEIGHT, initialHeight() - SCREEN_MARGIN);
    _frameContainer->resizeTo(width, height);
    // On mobile the place depends on the screen and not on the frame: at a height of 800, a button
    // 60 high goes to (-5, 743). Elsewhere it is the frame's top right corner, so it has to follow
    // each resize.
    _closeButton->setPosition(isMobile() ? Point{0, initialHeight() - _closeButtonSize.height} + MOBILE_CLOSE_OFFSET
                                         : Point{_frameContainer->width() - _closeButtonSize.width, 0});
}

}
