/*
 * Joins a button, a list and the text of the chosen element into one selector. Each element is
 * stored here and as a row of the list, under the same index. A click on a row arrives through
 * EVENT_SELECT_ELEMENT at setCurrentElement, which changes the text, closes the list and sends
 * CommonEvent::COMPLETE.
 */
#include "ui/widgets/dropdown/DropDownWidget.h"

#include "lumo/i18n/TextFieldManager.h"
#include "platform/events/CommonEvents.h"
#include "ui/popups/formaters/MobileContentFormater.h"

namespace quarrow::inline ui {

DropDownSkins DropDownSkins::of(const Clip& skin) {
    // The disabled button is looked up by findChild since a skin may lack it; refresh tests for
    // that.
    return {.bg = skin.child("_bg"),
            .bgTf = skin.child<TextField>("_bgTf"),
            .bgActiveTf = skin.child<TextField>("_bgActiveTf"),
            .buttonOn = skin.child("_selectOn"),
            .buttonOff = skin.child("_selectOff"),
            .buttonDis = skin.findChild("_selectDis"),
            .listBg = skin.child("_dropdownBg"),
            .listHl = skin.child("_dropdownHl")};
}

// The initializers rely on the members being declared in the order _skins, _button, _list, as each
// is built from those before it. They read _skins because the parameter has been moved from.
DropDownWidget::DropDownWidget(DropDownSkins skins, std::string_view defaultText, int maxRows,
                               std::string dropDownRowSkin)
    : _skins(std::move(skins)),
      _button(make<DropDownButton>(_skins.buttonOn, _skins.buttonOff)),
      _list(make<DropDownList>(_skins.listBg, _skins.listHl, _button, maxRows, std::move(dropDownRowSkin))) {
    MobileContentFormater::formatDescription(_skins.bgTf);
    MobileContentFormater::formatDescriptionColorOnly(_skins.bgActiveTf);
    _skins.bgTf->setText(defaultText);
    TextFieldManager::instance().fitText(_skins.bgTf);
}

void DropDownWidget::construct() {
    Sprite::construct();
    for (const Ref<DisplayObject>& part : Children{_skins.bg, _skins.bgTf, _skins.bgActiveTf}) {
        part->setMouseEnabled(false);
    }
    // Lets a click anywhere on the background work the button, not just one on its skin.
    _button->setHitArea(_skins.bg);
    _list->on(DropDownList::EVENT_SELECT_ELEMENT, this, [this] { setCurrentElement(_list->selectedIndex()); });
    refresh();
}

void DropDownWidget::dispose() {
    removeChildren();
    // Disposed directly, since the button is not a child while a lone chosen element keeps it off
    // the display.
    _button->dispose();
    _list->dispose();
    Sprite::dispose();
}

int DropDownWidget::addElement(std::string internalValue, std::string displayValue) {
    // Copies the display text, because the next line moves it into the list.
    _elements.push_back({std::move(internalValue), displayValue});
    return _list->addElement(std::move(displayValue));
}

std::string DropDownWidget::selectedElement() const {
    return _currentSelectedIdx < 0 ? "" : _elements.at(static_cast<std::size_t>(_currentSelectedIdx)).internalValue;
}

void DropDownWidget::setCurrentElement(int index) {
    if (index < 0 || index >= elementCount()) {
        return;
    }
    _currentSelectedIdx = index;
    _skins.bgActiveTf->setText(_elements.at(static_cast<std::size_t>(index)).displayValue);
    TextFieldManager::instance().fitText(_skins.bgActiveTf);
    refresh();
    // Closing resets the list's selectedIndex to 0, which does not matter here as index is a copy.
    // COMPLETE goes out last, when the new choice is readable, and also when the same element is
    // chosen again.
    _button->forceRelease();
    dispatch(CommonEvent::COMPLETE);
}

void DropDownWidget::refresh() {
    const bool chosen = _currentSelectedIdx >= 0;
    removeChildren();
    addChild(_skins.bg);
    addChild(chosen ? _skins.bgActiveTf : _skins.bgTf);
    addChild(_list);
    // A single element can be picked while nothing is chosen. After that there is nothing to
    // switch to, and the disabled skin, if there is one, takes the button's place.
    if (elementCount() > 1 || !chosen) {
        addChild(_button);
    } else if (_skins.buttonDis) {
        addChild(_skins.buttonDis)->setPosition(_button->currentFrame()->position());
    }
}

}
