/*
 * Declares the sequencer's state and the ranks of its popups. A popup is first in the waiting list
 * and then, once displayed, in the current slot, not in both. The timer, the current slot and the
 * lock together decide whether trigger() may begin a new run.
 */
#pragma once

#include "lumo/messagebox/IMessageBoxSequencer.h"

namespace quarrow::inline lumo {

class OneShotTimer;

/// Shows its popups by rising priority, each when no other popup is in a queue. It waits a moment before the first, so
/// that those of one burst are in order.
class MessageBoxSequencer final : public Object, public IMessageBoxSequencer {
public:
    // In milliseconds.
    static constexpr double GATHER_DELAY = 50;

    // A lower number is shown earlier. Equal ones, such as the two at 5500, follow the order in
    // which they were added.
    static constexpr int MP_PROMO_LANDING = 450;
    static constexpr int MP_SPECIAL_OFFER = 460;
    static constexpr int MP_BOOSTER_UNLOCK = 500;
    static constexpr int MP_FRIEND_PASSED = 600;
    static constexpr int MP_FSELECTOR = 700;
    static constexpr int MP_MCENTER = 1000;
    static constexpr int MP_BONUS_NEW_PAGE = 1500;
    static constexpr int MP_FULLMAP_COMPLETE = 5000;
    static constexpr int MP_MAP_COMPLETE = 5500;
    static constexpr int MP_SEASON_COMPLETE = 5500;
    static constexpr int MP_NEW_MAP_AVAILABLE = 6500;
    static constexpr int MP_PITCH_SAGA = 6500;
    static constexpr int MP_UNLOCKED_BONUS = 6500;

    // With `locked`, trigger() does nothing until setLocked(false). Without `autoTrigger`, adding
    // a popup starts nothing and trigger() has to be called.
    explicit MessageBoxSequencer(bool locked = false, bool autoTrigger = true)
        : _locked(locked), _autoTrigger(autoTrigger) {}

    void addMessageBox(const Ref<IMessageBox>& popup) override;
    void trigger() override;
    bool locked() const override { return _locked; }
    void setLocked(bool locked) override;
    // Does not include the popup on show.
    const MessageBoxes& heldMessageBoxes() const override { return _mbInstances; }

    void dispose() override;

private:
    void displayNext();
    void onMbNoMore() { displayNext(); }
    void onQueuedMbHidden(const MessageBoxEvent& event);

    MessageBoxes _mbInstances;
    Ref<IMessageBox> _current;
    // Set from trigger() until displayNext() runs.
    Ref<OneShotTimer> _gatherTimer;
    bool _locked;
    bool _autoTrigger;
};

}
