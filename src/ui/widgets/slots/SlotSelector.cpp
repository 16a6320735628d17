/*
 * Keeps an ordered row of slots with one current index, and bubbles SLOT_CHANGED when that index
 * moves. Slots hold a pointer back to their selector and ask it about their standing; dispose
 * clears the pointer, after which they answer false.
 */
#include "ui/widgets/slots/SlotSelector.h"

#include <algorithm>

namespace quarrow::inline ui {

bool SlotModel::isCurrent() const {
    return _selector && _selector->currentIndex() == _index;
}

bool SlotModel::hasNext() const {
    return _selector && _index < _selector->slotCount() - 1;
}

void SlotModel::dispose() {
    _item = nullptr;
    _index = -1;
    _selector = nullptr;
    Object::dispose();
}

void SlotSelector::addElement(const Ref<Object>& item) {
    _slots.push_back(make<SlotModel>(item, slotCount(), this));
}

Ref<SlotModel> SlotSelector::getSlotAt(int index) const {
    return index >= 0 && index < slotCount() ? _slots[static_cast<std::size_t>(index)] : nullptr;
}

int SlotSelector::getIndexOfSlotItem(const Ref<Object>& item) const {
    const auto found = std::ranges::find_if(_slots, [&](const Ref<SlotModel>& slot) { return slot->item() == item; });
    return found == _slots.end() ? -1 : (*found)->index();
}

void SlotSelector::selectElement(int index) {
    // The upper bound is applied first, so an empty selector yields max(0, -1) = 0 rather than a
    // negative index.
    const int clamped = std::max(0, std::min(index, slotCount() - 1));
    if (clamped != _curIndex) {
        _previousIndex = std::exchange(_curIndex, clamped);
        bubble(SLOT_CHANGED);
    }
}

// In groups of 4, index 7 is in group 1. Without grouping everything is in group 0.
int SlotSelector::groupOf(int index) const {
    if (_groupSize <= 0) {
        return 0;
    }
    return index < 0 ? -1 : index / _groupSize;
}

int SlotSelector::viewsPerGroupCount() const {
    // Gives the index of the last group: 9 slots in groups of 4 give 8 / 4 = 2.
    return groupOf(std::max(0, slotCount() - 1));
}

void SlotSelector::gotoGroup(int groupIndex) {
    if (_groupSize > 0) {
        // Keeps the place within the group: from index 6 in groups of 4, group 0 leads to 2.
        // selectElement clamps a target past the end.
        selectElement(_curIndex % _groupSize + _groupSize * groupIndex);
    }
}

void SlotSelector::dispose() {
    // _slots is emptied before the first slot is disposed, so nothing can reach a half-disposed
    // slot through it.
    for (const Ref<SlotModel>& slot : std::exchange(_slots, {})) {
        slot->dispose();
    }
    _previousIndex = _curIndex = -1;
    _groupSize = 0;
    EventDispatcher::dispose();
}

}
