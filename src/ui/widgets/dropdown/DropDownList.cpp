/*
 * Follows the state of a button: each change leads to refresh, which empties the list and, if the
 * button is on, puts back the background, the rows and the highlight. Rows report the pointer by
 * their index through highlight, and a click then sends EVENT_SELECT_ELEMENT, whose listener reads
 * selectedIndex.
 */
#include "ui/widgets/dropdown/DropDownList.h"

#include "lumo/i18n/TextFieldManager.h"
#include "lumo/loader/Classes.h"
#include "lumo/widgets/BuiltInSlider.h"
#include "platform/input/MouseEvents.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"
#include "ui/popups/formaters/MobileContentFormater.h"
#include "ui/widgets/MsgCenterSlider.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline ui {
namespace {

constexpr double BOTTOM_BORDER = 2;

}

DropDownRow::DropDownRow(std::string label, std::string_view skinName) : _label(std::move(label)) {
    const Ref<Clip> skin = Classes::getClip(skinName);
    addChild(skin->child("_bg"));
    const auto text = addChild(skin->child<TextField>("_tf"));
    MobileContentFormater::formatDescription(text);
    text->setMouseEnabled(false);
    text->setText(_label);
    TextFieldManager::instance().fitText(text);
}

void DropDownList::construct() {
    Sprite::construct();
    _hl->setTouchable(false);
    _hl->setPosition(0, 0);
    _btn->on(DropDownButton::EVENT_STATE_CHANGED, this, &DropDownList::onButtonStateChanged);
}

void DropDownList::dispose() {
    // The button is handed in from outside and may live on, so its link to this list is cut here.
    _btn->offAll(this);
    _rows.clear();
    // Disposed directly, because a closed list does not have the container among its children, and
    // an open one may hold it inside the slider.
    _rowsContainer->removeAndDispose();
    disposeAndReset(_slider);
    removeChildren();
    Sprite::dispose();
}

int DropDownList::addElement(std::string displayText) {
    // Read before the row is stored, so it equals the row's place in _rows. With a highlight 20
    // high, the third row has index 2 and y 40.
    const int index = elementCount();
    const auto row = _rowsContainer->addChild(make<DropDownRow>(std::move(displayText), _dropDownRowSkin));
    row->setY(index * _hl->height());
    row->on(MouseEvent::MOUSE_MOVE, this, [this, index] { highlight(index); });
    row->on(MouseEvent::CLICK, this, [this, index] {
        // A finger need not have moved over the row that it taps.
        highlight(index);
        dispatch(EVENT_SELECT_ELEMENT);
    });
    _rows.push_back(row);
    return elementCount();
}

void DropDownList::onButtonStateChanged() {
    if (_btn->isOff()) {
        // Closing forgets the highlighted row, so a listener that needs selectedIndex has to read
        // it before it closes the list.
        _selectedIndex = 0;
    }
    refresh();
}

void DropDownList::highlight(int index) {
    _selectedIndex = index;
    if (index < elementCount()) {
        // Adding the highlight to a row takes it out of the previous one. Index 0 puts it beneath
        // the row's own pieces. An empty list has no row to hold it.
        _rows[static_cast<std::size_t>(index)]->addChildAt(_hl, 0);
    }
}

void DropDownList::refresh() {
    removeChildren();
    if (_btn->isOff()) {
        return;
    }
    // Exactly _maxRows rows still fit without a slider. Once made, the slider is kept with the
    // content height of that moment, which is why rows have to be added before the first opening.
    if (elementCount() > _maxRows && !_slider) {
        _slider = createSlider();
    }
    // With rows 20 high and a limit of 9, 12 rows give 20 * 9 + 2 = 182, and an empty list still
    // gets the height of one row, 22.
    _bg->setHeight(_hl->height() * std::clamp(elementCount(), 1, _maxRows) + BOTTOM_BORDER);
    addChild(_bg);
    addChild(_slider ? _slider : _rowsContainer)->setY(_bg->y());
    highlight(_selectedIndex);
}

Ref<Sprite> DropDownList::createSlider() const {
    const auto symbol = [](std::string_view name) { return Classes::getInstance(name).as<DisplayObject>(); };
    // An earlier opening without a slider may have moved the container to the background's y; from
    // now on the slider carries that offset.
    _rowsContainer->setY(0);
    return make<BuiltInSlider>(_rowsContainer,
                               SliderLayout{.width = _bg->width(),
                                            .viewportRows = _maxRows,
                                            .rowHeight = _hl->height(),
                                            .scrollerSpacing = 0,
                                            .contentHeight = std::ceil(_hl->height() * elementCount())},
                               SliderSkins{.up = symbol("SliderUp"),
                                           .down = symbol("SliderDown"),
                                           .upDisabled = symbol("SliderUpDisabled"),
                                           .downDisabled = symbol("SliderDownDisabled"),
                                           .thumb = make<MsgCenterSlider>()});
}

}
