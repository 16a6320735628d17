/*
 * Places the arrows around a row of page marks each time the row updates, in the view's own
 * coordinates. The large pair goes to fixed places on the screen, while the small and group arrows
 * are chained outwards from the first and last mark and so follow the row's width.
 */
#include "features/bonus/PageScreenSlotSelectorView.h"

#include "lumo/context/SettingsContext.h"

namespace quarrow::inline features {
namespace {

constexpr double LARGE_ARROW_Y = 294;
constexpr double LARGE_LEFT_X = 125;
constexpr double LARGE_RIGHT_MARGIN = 63;
constexpr double ARROW_GAP = 16;

void place(const Ref<PictoButton>& arrow, double x, double y) {
    if (arrow) {
        arrow->setPosition(x, y);
    }
}

double widthOf(const Ref<PictoButton>& arrow) {
    return arrow ? arrow->width() : 0;
}

}

void PageScreenSlotSelectorView::onUpdate() {
    SlotSelectorView::onUpdate();
    // The view's own place is the origin of the layout, so the large arrows stand at their places on the screen.
    const double largeY = LARGE_ARROW_Y + settingsContext().platformHeightOffet() - y();
    place(_navLeftArrow, LARGE_LEFT_X - x(), largeY);
    place(_navRightArrow, settingsContext().WIDTH - LARGE_RIGHT_MARGIN - widthOf(_navRightArrow) - x(), largeY);
    if (_slotGroupViews.empty()) {
        return;
    }
    const Ref<SlotView>& first = _slotGroupViews.front();
    const Ref<SlotView>& last = _slotGroupViews.back();
    // Each step outwards takes the gap and the arrow's own width: from a first mark at 200, arrows
    // 30 and 40 wide land at 154 and 98.
    const double left = first->x() - ARROW_GAP - widthOf(_btnLeftArrow);
    const double right = last->x() + last->width() + ARROW_GAP;
    place(_btnLeftArrow, left, first->y());
    place(_btnRightArrow, right, first->y());
    place(_groupLeftArrow, left - ARROW_GAP - widthOf(_groupLeftArrow), first->y());
    place(_groupRightArrow, right + widthOf(_btnRightArrow) + ARROW_GAP, first->y());
    // The disabled pictures use the enabled arrows' widths, so both stand at the same place.
    place(_btnLeftArrowDisabled, left, first->y());
    place(_btnRightArrowDisabled, right, first->y());
    place(_groupLeftArrowDisabled, left - ARROW_GAP - widthOf(_groupLeftArrow), first->y());
    place(_groupRightArrowDisabled, right + widthOf(_btnRightArrow) + ARROW_GAP, first->y());
}

}
