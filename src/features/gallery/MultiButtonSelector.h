#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {
class PictoButton;
}

namespace quarrow::inline features {

struct MultiButtonLook {
    std::string slot;
    std::string currentMark;
    std::string leftArrow;
    std::string rightArrow;
    int spacing = 0;
    /// How far the arrows overlap the mark.
    double arrowOffset = 0;
};

/// A row of marks of which one is current, between two nudging arrows.
class MultiButtonSelector : public Sprite {
public:
    /// Both bubble. The first carries the slot's index.
    static constexpr EventType<int> SLOT_CHANGE{"change"};
    static constexpr EventType<> E_RESIZE{"mbs_resize"};

    MultiButtonSelector(int slotCount, MultiButtonLook look) : _initialCount(slotCount), _look(std::move(look)) {}

    int slotCount() const { return static_cast<int>(_slots.size()); }
    int curSlotIndex() const { return _current; }
    int previousSlotIndex() const { return _previous; }
    bool isLeftEnabled() const { return _current > 0; }
    bool isRightEnabled() const { return _current < slotCount() - 1; }

    void updateSlotCount(int count);
    /// Ignores an index out of range.
    void selectSlot(int index, bool andDispatch = true);
    void onLeft() { selectSlot(_current - 1); }
    void onRight() { selectSlot(_current + 1); }

    /// Runs the action whenever a touch on the object ends.
    static void onRelease(DisplayObject& object, const Callback<>& action);

private:
    void construct() override;
    void placeArrow(const Ref<PictoButton>& arrow, double x, double nudge, bool shown);

    int _initialCount;
    MultiButtonLook _look;
    std::vector<Ref<PictoButton>> _slots;
    Ref<DisplayObject> _mark;
    Ref<PictoButton> _leftArrow;
    Ref<PictoButton> _rightArrow;
    int _current = 0;
    int _previous = 0;
};

}
