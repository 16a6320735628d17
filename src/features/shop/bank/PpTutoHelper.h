/*
 * Declares the helper that owns the gift row's button, timer and throbbers from the tap to the
 * grant.
 */
#pragma once

#include "lumo/time/OneShotTimer.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"

#include <vector>

namespace quarrow::inline domain {
class PpModel;
}
namespace quarrow::inline ui {
class ClassicPleaseWaitMessageBox;
}

namespace quarrow::inline features {

class SpecialRow;

/// The gems tutorial's free gift: a tap on its row grants the gems once, behind a short throbber.
class PpTutoHelper final : public Object {
public:
    PpTutoHelper(const Ref<ClassicButtonHelper>& buttonHelper, const Ref<SpecialRow>& row, const Ref<Sprite>& button,
                 const Ref<PpModel>& ppCache, const Callback<>& completeCallback,
                 const Ref<EventDispatcher>& globalDispatcher);

    const Ref<SpecialRow>& row() const { return _row; }
    void dispose() override;

private:
    // Time between the tap and the grant, during which the throbber shows.
    static constexpr double VALIDATION_DELAY_MS = 50;
    static constexpr int THROBBER_TIMEOUT_MS = 30'000;

    void construct() override;
    void onTrigger();
    void validate();

    Ref<ClassicButtonHelper> _buttonHelper;
    Ref<SpecialRow> _row;
    Ref<Sprite> _button;
    Ref<PpModel> _ppCache;
    Callback<> _completeCallback;
    // Weak, so the helper does not keep the global dispatcher alive.
    Weak<EventDispatcher> _dispatcher;
    // Empty until the first tap; its presence keeps later taps from starting another.
    Ref<OneShotTimer> _timer;
    // One entry for each tap; validate() empties the list and hides those still alive.
    std::vector<Weak<ClassicPleaseWaitMessageBox>> _throbbers;
};

}
