/*
 * Sets a title beside an optional icon and centres its text against the icon's height.
 */
#include "ui/popups/TitleGroup.h"

#include "platform/core/Numbers.h"

namespace quarrow::inline ui {

void TitleGroup::construct() {
    FixedSizeContainer::construct();
    refresh();
}

void TitleGroup::setMaxWidth(double width) {
    // The title gets what the icon leaves: of 300, an icon 40 wide with an offset of 10 leaves
    // 250.
    _maxWidth = toInt32(width - (_icon ? _icon->width() + _iconOffset : 0));
    _title->setMultiline(true);
    _title->setWordWrap(true);
    _title->setWidth(*_maxWidth);
    // Wrapping changes the text's height, so the title has to be centred again.
    refresh();
}

void TitleGroup::refresh() {
    _title->setAutoSize(AutoSize::Left);
    _title->setPosition(0, 0);
    if (_icon) {
        _icon->setPosition(0, 0);
        _title->setPosition(toInt32(_icon->width() + _iconOffset),
                            toInt32((_icon->height() - _title->textHeight()) / 2));
    }
}

double TitleGroup::width() const {
    return _maxWidth ? *_maxWidth : _title->x() + _title->textWidth();
}

double TitleGroup::height() const {
    return _icon ? _icon->y() + _icon->height() : _title->y() + _title->height();
}

}
