#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline domain {
class GameplaySessionController;
class SessionModel;
}

namespace quarrow::inline ui {
class SlotSelector;
}

namespace quarrow::inline features {

/// Asks for one progress save for each bonus page that the player rests on, at most once a run for a page. It listens
/// after the page screen, which has pointed the play scope at the new page by then.
class BonusSlotAction final : public Object {
public:
    static constexpr double PAGE_DELAY_MS = 1000;
    static constexpr double LOCK_MS = 5000;

    BonusSlotAction(const Ref<SlotSelector>& slots, const Ref<GameplaySessionController>& scope,
                    const Ref<SessionModel>& sessionModel);
    ~BonusSlotAction() override;

    void dispose() override;

private:
    void construct() override;
    void onSlotChanged();
    void load();

    Ref<SlotSelector> _slots;
    Ref<GameplaySessionController> _scope;
    Ref<SessionModel> _sessionModel;
    Ref<OneShotTimer> _pageDelay;
    Ref<OneShotTimer> _lockTimer;
    bool _saveLock = false;
    bool _firstChange = true;
};

}
