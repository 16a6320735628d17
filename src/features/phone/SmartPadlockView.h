#pragma once

#include "domain/progress/bonus/BonusPageModel.h"
#include "platform/tween/Timeline.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {

/// The padlock of a locked page of the phone's episode selector, over a spray of dots. Opening it shrinks, swells and
/// fades the padlock while the dots burst out, then takes the view off the display and reports "complete".
class SmartPadlockView final : public Sprite {
public:
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr EventType<> PADLOCK{"padlock"};

    /// The padlock's centre; read when the view first joins the display tree.
    int padlockX = 160;
    int padlockY = 250;

    /// Rewinds the opening: the padlock whole, the dots hidden.
    void resetLayout();
    /// Puts the padlock and its sparks at `padlockX`, `padlockY` once more.
    void placePadlock();
    void updatePage(const Ref<BonusPageModel>& page, bool unlockable);
    /// Opens the padlock once no popup shows or waits for its turn.
    void trigger();
    bool isPageUnlockable() const { return _isPageUnlockable; }
    /// Also while it is opening.
    bool isOpening() const { return _opening; }
    const Ref<PictoButton>& button() const { return _padLock; }

    void dispose() override;

private:
    void construct() override;
    void build();
    void startUnlock();
    static bool popupShowsOrWaits();
    void onComplete();

    Ref<PictoButton> _padLock;
    Ref<Sprite> _particles = make<Sprite>();
    Ref<Timeline> _animator;
    Ref<BonusPageModel> _page;
    bool _isPageUnlockable = false;
    bool _opening = false;
};

}
