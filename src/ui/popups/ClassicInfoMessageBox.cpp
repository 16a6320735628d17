/*
 * Turns the formatter's texts and the queued button requests into the ordered list of elements
 * that the base class lays out. addButton only records a request; the buttons themselves are made
 * in onBuildMb, between the hooks that subclasses override. Since the base's onBuildMb does the
 * layout, everything has to be in _topToBottomElements before that last call.
 */
#include "ui/popups/ClassicInfoMessageBox.h"

#include "lumo/display/CustomSizeContainer.h"
#include "ui/popups/buttons/ClassicGiftButton.h"
#include "ui/popups/buttons/IButtonDecorator.h"

namespace quarrow::inline ui {

void ClassicInfoMessageBox::construct() {
    _titleStr = PopupText::withoutFinalDot(_formater->title());
    _descStr = _formater->description();
    ClassicTamselMessageBox::construct();
}

Ref<Sprite> ClassicInfoMessageBox::createMbContainer() {
    return make<CustomSizeContainer>();
}

void ClassicInfoMessageBox::addButton(std::string caption, const Callback<>& callback,
                                      std::optional<ButtonParams> params) {
    // The last request counts even if its caption is empty. After a green button, a request
    // without parameters is green too; the very first one falls back to the defaults of
    // ButtonParams.
    const ButtonParams previous = _buttonRequests.empty() ? ButtonParams{} : _buttonRequests.back().params;
    // A callback owned by this popup is stored as it is: retaining it would make the popup hold a
    // reference to itself through its own list.
    const bool foreign = callback.owner() != static_cast<Object*>(this);
    _buttonRequests.push_back(
        {std::move(caption), foreign ? callback.retained() : callback, params.value_or(previous)});
}

void ClassicInfoMessageBox::onBuildMb() {
    onPreBuildMb();
    buildTexts();
    onPreBuildButtons();
    buildButtons();
    onPostBuildButtons();
    // An empty group stays out, so that the frame gets the margins for text and not those for
    // buttons.
    if (_buttonsGroup->numChildren() > 0) {
        _topToBottomElements.push_back(_buttonsGroup);
    }
    onTopToBottomElementsComplete();
    attachDecorators();
    ClassicTamselMessageBox::onBuildMb();
}

void ClassicInfoMessageBox::buildTexts() {
    const Ref<DisplayObject> shown = picture();
    _mbTitle->setText(_titleStr);
    // A picture 400 wide gives lines of up to 360 at the default ratio. A width of 0 makes
    // formatDescription wrap by characters instead.
    formatDescription(_descStr, _mbDescription, shown ? shown->width() * descriptionToPictureRatio : 0);

    if (!_titleStr.empty()) {
        _topToBottomElements.push_back(_titleGroup);
    }
    if (shown && shown->width() > 0 && shown->height() > 0) {
        _topToBottomElements.push_back(shown);
        if (!_titleStr.empty()) {
            _titleGroup->setMaxWidth(shown->width());
        }
    }
    if (_mbDescription && !_mbDescription->text().empty()) {
        _topToBottomElements.push_back(_mbDescription);
    }
}

void ClassicInfoMessageBox::buildButtons() {
    for (std::size_t index = 0; index < _buttonRequests.size(); ++index) {
        // This is a copy, so an override of instanciateButton may call addButton without leaving
        // these names dangling; the loop then reaches the new request as well.
        const auto [caption, callback, params] = _buttonRequests[index];
        if (caption.empty()) {
            continue;
        }
        // The index counts requests, skipped ones included: for the captions "A", "" and "B" the
        // overrides see 0 and 2.
        const Ref<Sprite> button = _buttonsGroup->addChild(instanciateButton(caption, params, static_cast<int>(index)));
        // A disabled clip is shown but not registered, so its callback is not attached.
        if (const auto clip = button.as<Clip>(); !clip || clip->enabled()) {
            registerButton(button, callback ? callback : Callback<>(this, &IMessageBox::hide));
        }
    }
}

Ref<Sprite> ClassicInfoMessageBox::instanciateButton(const std::string& caption, const ButtonParams& params, int) {
    if (params.gift) {
        return make<ClassicGiftButton>(caption, params.type, params.size);
    }
    return make<ClassicMbButton>(params.size, params.type, caption, params.autoSize);
}

void ClassicInfoMessageBox::attachDecorators() {
    const int count = _buttonsGroup->numChildren();
    for (int index = 0; index < count; ++index) {
        if (const auto button = _buttonsGroup->childAt(index).as<ClassicMbButton>(); button && button->decorator()) {
            // Positions count from 1 among the buttons actually made, unlike the index given to
            // instanciateButton.
            button->decorator()->attachTo(pictureAsFixedSizeContainer(), index + 1, count);
        }
    }
}

void ClassicInfoMessageBox::dispose() {
    // Lets go of the callback owners that addButton retained.
    _buttonRequests.clear();
    ClassicTamselMessageBox::dispose();
}

}
