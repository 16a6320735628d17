#pragma once

#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"

namespace quarrow::inline features {

class GridSnapshotContainer;
class TimeRecordContainer;
class TreasureCongrats;

/// Celebrates a won treasure step: congratulations, the treasure's reveal, and then the results with Continue.
class ClassicTreasureStepWinMessageBox final : public ClassicEndStepMessageBox {
public:
    /// The formatter has to name a treasure. The legendary quest is celebrated like the main one.
    ClassicTreasureStepWinMessageBox(const Ref<StepEndFormater>& formater, bool /*hardQuest*/)
        : ClassicEndStepMessageBox(formater, STEP_COUNT) {}

    void dispose() override;

private:
    enum Stage { CONGRATULATING = 1, REVEALING, STEP_COUNT };

    void onOpaqueBgDisplayed() override;
    void skip(int state) override;

    template <class Congrats, class Reveal>
    void buildPieces();
    void onCongratzComplete();
    void onFadeOut();
    void onTreasureDisplayed();
    void showEndContent();

    Ref<TreasureCongrats> _congrats;
    Ref<IEndStepTransition> _treasure;
    Ref<TimeRecordContainer> _timeRecord;
    Ref<GridSnapshotContainer> _gridSnap;
};

}
