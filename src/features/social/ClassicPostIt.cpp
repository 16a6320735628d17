/*
 * Stacks leaderboard rows on a skinned paper note. applySkin() has to fill the declared fields
 * before construct() moves the shadow into the masked content sprite, and a row's height must be
 * settled before addRow() stacks it.
 */
#include "features/social/ClassicPostIt.h"

#include "lumo/i18n/TextFieldManager.h"
#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"

namespace quarrow::inline features {

void ClassicPostIt::declareSkinFields(SkinFields& fields) {
    fields.add("_tfTitle", _tfTitle);
    fields.add("_mask", _mask);
    fields.add("_maskShadow", _maskShadow);
    fields.add("_postItBg", _postItBg);
}

void ClassicPostIt::construct() {
    Sprite::construct();
    Skinner::applySkin(this, Classes::getClip("PostItSkin"));
    _content = addChild(make<Sprite>());
    _content->addChild(_maskShadow);
    _content->setMask(_mask);
    if (_title.empty()) {
        removeChild(std::exchange(_tfTitle, nullptr));
    } else {
        _tfTitle->setText(_title);
        TextFieldManager::instance().fitText(_tfTitle);
    }
}

void ClassicPostIt::addRow(const Ref<ClassicPostItRow>& row, bool showBackground) {
    _rows.push_back(_content->addChild(row));
    row->showBackground(showBackground);

    double y = TOP_MARGIN;
    // A full note with a title lines its rows up with the paper's bottom edge: three rows of 70
    // above an edge at 290 start at 290 - 210 = 80 instead of 59. A fourth row is not refused
    // here, so the caller keeps to CAPACITY.
    if (_tfTitle && _rows.size() == CAPACITY) {
        y = _postItBg->bounds().bottom();
        for (const Ref<ClassicPostItRow>& each : _rows) {
            y -= each->height();
        }
    }
    for (const Ref<ClassicPostItRow>& each : _rows) {
        each->setPosition(ROW_OFFSET_X, y);
        y += each->height();
    }
}

void ClassicPostIt::removeRows() {
    for (const Ref<ClassicPostItRow>& row : std::exchange(_rows, {})) {
        row->removeAndDispose();
    }
}

}
