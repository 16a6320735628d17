/*
 * Adapts the slot selector to the phone: its slots ignore touches, and its arrows and the marker
 * held in own are placed by hand. Each onUpdate() lets the base class do its work, then places the
 * marker, the navigation arrows and the arrows beside the slots. The marker's page is remembered,
 * so it can be placed again after every update.
 */
#include "features/phone/SmartEpisodeSlotSelectorView.h"

#include "lumo/context/SettingsContext.h"

namespace quarrow::inline features {
namespace {

constexpr double CURSOR_OVERLAP = 12;
constexpr double ARROW_MARGIN = 5;
constexpr double ARROW_Y = 350;
constexpr double ARROW_GAP = 16;
constexpr double STAGE_WIDTH = 640;

}

Ref<SlotView> SmartEpisodeSlotSelectorView::createSlotView(const Ref<SlotModel>& slot, SlotUIParams& params) {
    // A negative spacing lets the icon above a slot overlap it by 12; it must be set before the
    // view is made from these params.
    params.slotTopIconVSpacing = -CURSOR_OVERLAP;
    return make<SlotView>(slot, params);
}

void SmartEpisodeSlotSelectorView::setOwnPosition(int pageIndex) {
    if (!own || !_area || !_slotSelector) {
        return;
    }
    // Adding it again brings the marker above the other children.
    addChild(own);
    _ownPos = pageIndex;
    const int group = _slotSelector->currentGroupIndex();
    const int size = _slotSelector->groupSize();
    const Rect& area = *_area;
    own->setY(_groupLeftArrow ? _groupLeftArrow->y() : area.y - own->height() + CURSOR_OVERLAP);
    const auto centreOn = [this](const DisplayObject& target) {
        own->setX(target.x() + target.width() / 2 - own->width() / 2);
    };
    // A page outside the current group is shown at that side's group arrow, or astride the area's
    // edge if there is none. With groups of 5 and group 1 on show, pages 5 to 9 have slots, page 3
    // goes left and page 12 goes right.
    if (pageIndex < group * size) {
        _groupLeftArrow ? centreOn(*_groupLeftArrow) : own->setX(area.x - own->width() / 2);
    } else if (pageIndex >= (group + 1) * size) {
        _groupRightArrow ? centreOn(*_groupRightArrow) : own->setX(area.x + area.width - own->width() / 2);
    } else if (const Ref<SlotView> view = getSlotViewAt(pageIndex)) {
        centreOn(*view);
    }
}

void SmartEpisodeSlotSelectorView::onUpdate() {
    SlotSelectorView::onUpdate();
    for (const Ref<SlotView>& view : _slotViews) {
        view->setTouchable(false);
    }
    setOwnPosition(_ownPos);
    // Keeps the arrows at the same distance from the stage's middle: y is 350 on a 960 high stage
    // and 438 on one of 1136.
    const double yoffset = (settingsContext().VARIABLE_SMART_HEIGHT - 960.0) / 2;
    if (_navLeftArrow) {
        _navLeftArrow->setPosition(ARROW_MARGIN, ARROW_Y + yoffset);
    }
    if (_navRightArrow) {
        _navRightArrow->setPosition(STAGE_WIDTH - ARROW_MARGIN - _navRightArrow->width(), ARROW_Y + yoffset);
    }
    placeGroupArrows();
}

void SmartEpisodeSlotSelectorView::placeGroupArrows() {
    const std::array hidden{_btnLeftArrow,           _btnRightArrow,          _groupLeftArrow,
                            _groupRightArrow,        _btnLeftArrowDisabled,   _btnRightArrowDisabled,
                            _groupLeftArrowDisabled, _groupRightArrowDisabled};
    // Without slots there is nothing to stand beside, so all arrows are hidden, greyed ones
    // included.
    if (_slotViews.empty()) {
        for (const Ref<PictoButton>& arrow : hidden) {
            if (arrow) {
                arrow->setVisible(false);
            }
        }
        return;
    }
    if (!_slotGroupViews.empty()) {
        placeArrowsBeside(*_slotGroupViews.front(), *_slotGroupViews.back());
    }
    // The live and the greyed left group arrow are never visible together: at index 0 the greyed
    // one shows.
    const bool hasPrevious = _slotSelector->currentIndex() > 0;
    if (_groupLeftArrow) {
        _groupLeftArrow->setVisible(hasPrevious);
    }
    if (_groupLeftArrowDisabled) {
        _groupLeftArrowDisabled->setVisible(!hasPrevious);
    }
}

/// The arrows on either side of the group's dots, the group arrows outside the page arrows, and each greyed form where
/// its live one is.
void SmartEpisodeSlotSelectorView::placeArrowsBeside(const SlotView& first, const SlotView& last) {
    // Page arrows come first, since the group arrows are measured from them. With the first slot
    // at 200 and arrows 40 wide, the page arrow lands at 200 - 16 - 40 = 144 and the group arrow
    // at 88.
    if (_btnLeftArrow) {
        _btnLeftArrow->setPosition(first.x() - ARROW_GAP - _btnLeftArrow->width(), first.y());
    }
    if (_btnRightArrow) {
        _btnRightArrow->setPosition(last.x() + last.width() + ARROW_GAP, last.y());
    }
    if (_groupLeftArrow) {
        _groupLeftArrow->setPosition(
            _btnLeftArrow ? Point{_btnLeftArrow->x() - ARROW_GAP - _groupLeftArrow->width(), _btnLeftArrow->y()}
                          : Point{first.x() - ARROW_GAP - _groupLeftArrow->width(),
                                  first.y() + (first.height() - _groupLeftArrow->height()) / 2});
    }
    if (_groupRightArrow) {
        _groupRightArrow->setPosition(
            _btnRightArrow ? Point{_btnRightArrow->x() + _btnRightArrow->width() + ARROW_GAP, _btnRightArrow->y()}
                           : Point{last.x() + last.width() + ARROW_GAP,
                                   first.y() + (first.height() - _groupRightArrow->height()) / 2});
    }
    // Done last, because the greyed forms copy the final positions of the live ones.
    const std::array forms{
        std::pair{_btnLeftArrowDisabled, _btnLeftArrow}, std::pair{_btnRightArrowDisabled, _btnRightArrow},
        std::pair{_groupLeftArrowDisabled, _groupLeftArrow}, std::pair{_groupRightArrowDisabled, _groupRightArrow}};
    for (const auto& [disabled, enabled] : forms) {
        if (disabled && enabled) {
            disabled->setPosition(enabled->position());
        }
    }
}

}
