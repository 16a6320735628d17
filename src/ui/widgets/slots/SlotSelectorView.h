#pragma once

#include "ui/widgets/slots/SlotView.h"

namespace quarrow::inline ui {

/// Shows the slots of a selector's current group as a row. It builds itself when it first comes on stage, and leaves
/// the placing of its arrows to a subclass's onUpdate. The selector stays its owner's.
class SlotSelectorView : public Sprite {
public:
    /// Without an area the row is not laid out.
    SlotSelectorView(const Ref<SlotSelector>& slotSelector, std::optional<Rect> area, SlotUIParams params)
        : _slotSelector(slotSelector), _slotUIParams(std::move(params)), _area(area) {}

    /// Empty for an index out of range.
    Ref<SlotView> getSlotViewAt(int index) const;

    void dispose() override;

protected:
    void construct() override;
    virtual void init();
    /// By default the slot's number shows above it while it is current.
    virtual Ref<SlotView> createSlotView(const Ref<SlotModel>& slot, SlotUIParams& params);
    /// Runs after init and after every change of the selection.
    virtual void onUpdate();
    virtual void onPreviousSlot() { _slotSelector->gotoPreviousItem(); }
    virtual void onNextSlot() { _slotSelector->gotoNextItem(); }
    virtual void onSlotClicked(const Ref<SlotView>& view) { _slotSelector->selectElement(view->slotModel()->index()); }

    std::vector<Ref<SlotView>> _slotViews;
    /// The row on show: slot views, then placeholders.
    std::vector<Ref<SlotView>> _slotGroupViews;
    Ref<SlotSelector> _slotSelector;
    SlotUIParams _slotUIParams;
    std::optional<Rect> _area;

    // Empty where the params name none.
    Ref<PictoButton> _navLeftArrow;
    Ref<PictoButton> _navRightArrow;
    Ref<PictoButton> _btnLeftArrow;
    Ref<PictoButton> _btnRightArrow;
    Ref<PictoButton> _groupLeftArrow;
    Ref<PictoButton> _groupRightArrow;
    Ref<PictoButton> _btnLeftArrowDisabled;
    Ref<PictoButton> _btnRightArrowDisabled;
    Ref<PictoButton> _groupLeftArrowDisabled;
    Ref<PictoButton> _groupRightArrowDisabled;

private:
    void createPlaceholders();
    void createArrows();
    Ref<PictoButton> addArrow(const std::string& id, const Callback<>& action = {});
    void buildRow();
    void layOutRow(const Rect& area);
    void updateArrows();

    std::vector<Ref<SlotView>> _placeholders;
};

}
