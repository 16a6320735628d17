#pragma once

#include "ui/widgets/slots/SlotSelectorView.h"

namespace quarrow::inline features {

/// The page bar of the phone's episode selector: a dot a page in groups of 12, a cursor over the player's own page and
/// a big arrow at each edge of the screen. The dots take no touches.
class SmartEpisodeSlotSelectorView final : public SlotSelectorView {
public:
    using SlotSelectorView::SlotSelectorView;

    /// The owner listens for its "triggered".
    const Ref<PictoButton> own = make<PictoButton>("button_nav_bar_cursor", PictoOptions{.sound = "ButtonPressed"});

    void setOwnPosition(int pageIndex);
    int ownPos() const { return _ownPos; }
    const Ref<PictoButton>& navLeftArrow() const { return _navLeftArrow; }
    const Ref<PictoButton>& navRightArrow() const { return _navRightArrow; }

protected:
    Ref<SlotView> createSlotView(const Ref<SlotModel>& slot, SlotUIParams& params) override;
    void onUpdate() override;

private:
    void placeGroupArrows();
    void placeArrowsBeside(const SlotView& first, const SlotView& last);

    int _ownPos = 0;
};

}
