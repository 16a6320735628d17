#pragma once

#include "platform/events/EventDispatcher.h"

#include <vector>

namespace quarrow::inline ui {

class SlotSelector;

/// One slot of a SlotSelector.
class SlotModel final : public Object {
public:
    SlotModel(const Ref<Object>& item, int index, const Weak<SlotSelector>& selector)
        : _item(item), _index(index), _selector(selector) {}

    /// May be empty.
    const Ref<Object>& item() const { return _item; }
    int index() const { return _index; }
    bool isCurrent() const;
    bool hasNext() const;
    bool hasPrevious() const { return _index > 0; }

    void dispose() override;

private:
    Ref<Object> _item;
    int _index;
    Weak<SlotSelector> _selector;
};

/// Picks one of a list of slots, which may be divided into groups that are shown one at a time.
class SlotSelector : public EventDispatcher {
public:
    static constexpr EventType<> SLOT_CHANGED{"slot_changed"};

    /// 0 for no groups.
    explicit SlotSelector(int groupSize = 0) : _groupSize(groupSize) {}

    void addElement(const Ref<Object>& item);
    int slotCount() const { return static_cast<int>(_slots.size()); }
    /// Empty for an index out of range.
    Ref<SlotModel> getSlotAt(int index) const;
    /// -1 when no slot has it.
    int getIndexOfSlotItem(const Ref<Object>& item) const;

    /// -1 until there has been one.
    int currentIndex() const { return _curIndex; }
    int previousIndex() const { return _previousIndex; }
    Ref<SlotModel> currentSlot() const { return getSlotAt(_curIndex); }

    /// Clamps the index, and reports only a change.
    void selectElement(int index);
    void gotoNextItem() { selectElement(_curIndex + 1); }
    void gotoPreviousItem() { selectElement(_curIndex - 1); }
    bool hasNextItem() const { return _curIndex < slotCount() - 1; }
    bool hasPreviousItem() const { return _curIndex > 0; }

    int groupSize() const { return _groupSize; }
    /// 0 without groups.
    int groupOf(int index) const;
    int currentGroupIndex() const { return groupOf(_curIndex); }
    /// The index of the last group.
    int viewsPerGroupCount() const;
    /// A slot's place in the current group: below 0 or beyond its size for a slot of another group.
    int positionOf(int index) const { return _curIndex < 0 ? 0 : index - currentGroupIndex() * _groupSize; }

    /// Keeps the place within the group.
    void gotoGroup(int groupIndex);
    void gotoNextGroup() { gotoGroup(currentGroupIndex() + 1); }
    void gotoPreviousGroup() { gotoGroup(currentGroupIndex() - 1); }
    bool hasNextGroup() const { return currentGroupIndex() < viewsPerGroupCount(); }
    bool hasPreviousGroup() const { return currentGroupIndex() > 0; }

    void dispose() override;

private:
    std::vector<Ref<SlotModel>> _slots;
    int _previousIndex = -1;
    int _curIndex = -1;
    int _groupSize;
};

}
