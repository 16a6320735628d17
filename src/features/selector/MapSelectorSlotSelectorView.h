#pragma once

#include "ui/widgets/slots/SlotSelectorView.h"

namespace quarrow::inline features {

/// The row of marks under the deck: a number for each map, and an icon for the bonus card and the season deck.
class MapSelectorSlotSelectorView final : public SlotSelectorView {
public:
    MapSelectorSlotSelectorView(const Ref<SlotSelector>& slots, Point position);

private:
    Ref<SlotView> createSlotView(const Ref<SlotModel>& slot, SlotUIParams& params) override;
};

}
