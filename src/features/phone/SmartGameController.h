#pragma once

#include "features/play/GameController.h"
#include "features/settings/MenuSettingsMediatorHelper.h"

namespace quarrow::inline domain {
class BonusProgressCache;
class DataSession;
class TuningController;
}

namespace quarrow::inline features {

class SmartSelectorScreen;

/// The phone's game flow: the tablet's rules of a grid, with the phone's episode selector as its landing screen and
/// the phone's grid screen. Its levels are the spots of the main quest's first bonus box; page 0 is map 112.
class SmartGameController final : public GameController {
public:
    void wire(Wiring& wiring) override;
    void goToStartScreen() override;
    /// Shows the page, or the player's own page, with the intro wipe when coming from a grid.
    void goToPhoneSelector(int pageIndex = CURRENT, bool wipeIn = false);
    /// Starts the first grid of the session's level. False when the lives refuse it.
    bool playLevel(const Ref<DataSession>& session);
    /// The phone's grid screen shows the solution of its grid in place of the grid, which takes no more play.
    void goToSolver() override;

protected:
    void showGrid(GridStart start) override;
    /// The phone's episode selector, on the player's page, unless it is on show already.
    void gotoCurrentMapSelector() override;
    /// A level keeps the stars that its mistakes left, over all its grids.
    void recordStep(int score) override;
    /// The page before the player's own, which its completion has just opened.
    FinishedMap finishedMap(const Ref<BoMap>& map) const override;

private:
    void selectorAdded(const Ref<SmartSelectorScreen>& screen);
    /// The stage has a new height: the screen on show lays itself out again for it.
    void relayout();
    void selectorRemoved();
    Ref<BonusProgressCache> phoneProgress() const;

    Injected<TuningController> _tuning;
    Weak<SmartSelectorScreen> _selector;
    /// The settings panel's buttons, for the episode selector.
    Ref<MenuSettingsMediatorHelper> _settings;
    bool _placedRoot = false;
};

}
