#pragma once

#include "features/play/GridDigging.h"
#include "platform/events/EventMap.h"

namespace quarrow::inline domain {
class BoBooster;
}

namespace quarrow::inline features {

class SmartGridScreen;

/// Uses the boosters of the phone's bar: a tap on a slot spends one and solves cells, refills the heart or adds a
/// shield; a row, column or area solver first lets the player aim it and validate. The buy button of a booster run
/// out sells it.
class SmartBoosterUse final : public Object {
public:
    SmartBoosterUse(const Ref<GridPlay>& play, const Ref<GridDigging>& digging) : _play(play), _digging(digging) {}

    void attach(const Ref<SmartGridScreen>& screen);
    void detach();
    /// While a solver is being aimed, touches go to its aim.
    bool aiming() const { return static_cast<bool>(_aimed); }
    /// The slots show what the bag holds, as after a purchase.
    void refreshSlots();

private:
    void onUse(const Ref<BoBooster>& booster);
    void onBuy(const Ref<BoBooster>& booster);
    /// False when the booster would change nothing, and is kept.
    bool apply(const Ref<BoBooster>& booster);
    void solveRandomCells(int count);
    void onValidate();

    Ref<GridPlay> _play;
    Ref<GridDigging> _digging;
    Weak<SmartGridScreen> _screen;
    Ref<BoBooster> _aimed;
    EventMap _events;
};

}
