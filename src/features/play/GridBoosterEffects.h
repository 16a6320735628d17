#pragma once

#include "features/play/GridDigging.h"
#include "platform/input/KeyEvents.h"

namespace quarrow::inline features {

class BoosterView;

/// What a launched booster does on the grid.
class GridBoosterEffects final : public Object {
public:
    /// The seconds of a particle's flight from the button to its cell.
    static constexpr double PARTICULE_LIFETIME = 0.7;

    GridBoosterEffects(const Ref<GridPlay>& play, const Ref<GridDigging>& digging) : _play(play), _digging(digging) {}

    void wire(Wiring& wiring) override;

    /// The arrows move an open selector, and Enter validates it.
    void onKey(Key key);

private:
    using Blocs = std::vector<Ref<Bloc>>;

    Blocs unsolvedAmong(Blocs blocs) const;
    void onBoosterActionSolve(const Ref<BoosterView>& button);
    void onBoosterActionSelector(const Ref<BoosterView>& button);
    void onBoosterActionSelectorOk(const Ref<BoosterView>& button);
    void onBoosterClicked(const Ref<BoosterView>& button);
    Blocs getSelectorATargets() const { return unsolvedAmong(_play->touchMode->getBoosterActionSelectedBlocks()); }
    void createSolveParticle(const BoosterView& button, const Ref<Bloc>& bloc);
    void boosterAnimate(const Ref<BoosterView>& button);
    void onShieldDps(int delta);

    Ref<GridPlay> _play;
    Ref<GridDigging> _digging;
};

}
