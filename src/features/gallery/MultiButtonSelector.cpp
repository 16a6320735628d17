/*
 * Builds a row of slots, with a mark in the place of the current one and an arrow on either side
 * of that mark. Releases on slots and arrows all end in selectSlot, which moves the mark and the
 * arrows before it bubbles the change. The row has to be filled first, because the positions are
 * read from the slots.
 */
#include "features/gallery/MultiButtonSelector.h"

#include "platform/input/TouchEvents.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {
namespace {

constexpr double NUDGE = 4;
constexpr double NUDGE_SECONDS = 0.5;

}

void MultiButtonSelector::onRelease(DisplayObject& object, const Callback<>& action) {
    object.on(TouchEvent::TOUCH, action.owner(), [action](const TouchData& event) {
        if (!event.touches.empty() && event.touches.front().phase == TouchPhase::Ended) {
            action();
        }
    });
}

void MultiButtonSelector::construct() {
    _mark = createImage(_look.currentMark);
    _leftArrow = make<PictoButton>(_look.leftArrow);
    _rightArrow = make<PictoButton>(_look.rightArrow);
    onRelease(*_leftArrow, {this, &MultiButtonSelector::onLeft});
    onRelease(*_rightArrow, {this, &MultiButtonSelector::onRight});
    updateSlotCount(_initialCount);
    selectSlot(0);
}

// A new count rebuilds the row but leaves the mark, the arrows and the current index alone, so a
// selectSlot has to follow, as in construct.
void MultiButtonSelector::updateSlotCount(int count) {
    if (count == slotCount()) {
        return;
    }
    for (const Ref<PictoButton>& slot : std::exchange(_slots, {})) {
        slot->removeAndDispose();
    }
    for (int index = 0; index < count; ++index) {
        const auto slot = _slots.emplace_back(addChild(make<PictoButton>(_look.slot)));
        slot->setX(index * (slot->width() + _look.spacing));
        onRelease(*slot, {this, [this, index] { selectSlot(index); }});
    }
    bubble(E_RESIZE);
}

void MultiButtonSelector::selectSlot(int index, bool andDispatch) {
    if (index < 0 || index >= slotCount()) {
        return;
    }
    // Choosing the current slot again makes the previous index equal to it.
    _previous = std::exchange(_current, index);
    for (const Ref<PictoButton>& slot : _slots) {
        slot->setVisible(slot != _slots[index]);
    }

    const Point center = _slots[index]->bounds().center();
    _mark->setPosition(center - Point{_mark->width(), _mark->height()} / 2);
    // With the mark at 100, an arrow 30 wide and an offset of 10, the left arrow stands at 80.
    placeArrow(_leftArrow, _mark->x() - _leftArrow->width() + _look.arrowOffset, NUDGE, isLeftEnabled());
    placeArrow(_rightArrow, _mark->x() + _mark->width() - _look.arrowOffset, -NUDGE, isRightEnabled());
    addChild(_mark);
    if (andDispatch) {
        bubble(SLOT_CHANGE, index);
    }
}

void MultiButtonSelector::placeArrow(const Ref<PictoButton>& arrow, double x, double nudge, bool shown) {
    // The endless nudge from the last placing must stop first, or it would go on beside the new
    // one.
    killTweensOf(arrow);
    addChild(arrow)->setPosition(x, (_slots.front()->height() - arrow->height()) / 2);
    arrow->setVisible(shown);
    tween(arrow).by(prop::x, nudge).over(NUDGE_SECONDS).ease(Ease::Linear).yoyo().forever();
}

}
