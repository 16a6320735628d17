#pragma once

#include "features/boosters/BoosterPrompter.h"

namespace quarrow::inline domain {
class DataSession;
class SessionModel;
}

namespace quarrow::inline features {

/// Decides which boosters of one panel are offered to its prompter.
class PromptRules {
public:
    /// From this step on an idle player is offered the most useful solver rather than the most plentiful.
    static constexpr int BOOSTER_ALGO = 21;

    /// Disabled buttons are never offered.
    PromptRules(const Ref<BoosterPrompter>& prompter, const std::vector<Ref<BoosterView>>& buttons);

    void onHealthChanged(const DataSession& grid, int change) const;
    void onHurryUp() const { _prompter->add(_freeze); }
    void onInactivity(const SessionModel& session) const;

private:
    void takePreset(const Ref<BoosterView>& button);
    Ref<BoosterView> mostEfficient(const DataSession& grid) const;
    Ref<BoosterView> mostPlentiful() const;

    Ref<BoosterPrompter> _prompter;
    Ref<BoosterView> _shield;
    Ref<BoosterView> _healthKit;
    Ref<BoosterView> _freeze;
    Ref<BoosterView> _scatter;
    Ref<BoosterView> _row;
    Ref<BoosterView> _column;
    Ref<BoosterView> _area;
};

}
