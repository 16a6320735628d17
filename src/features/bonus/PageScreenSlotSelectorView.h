#pragma once

#include "ui/widgets/slots/SlotSelectorView.h"

namespace quarrow::inline features {

/// The row of page marks under the spots, with large arrows at the sides of the page and small ones beside the row.
class PageScreenSlotSelectorView final : public SlotSelectorView {
public:
    using SlotSelectorView::SlotSelectorView;

private:
    void onUpdate() override;
};

}
