#pragma once

#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"

namespace quarrow::inline features {

class GridSnapshotContainer;
class LeaderboardContainer;
class TimeRecordContainer;

/// Celebrates a won star step or bonus spot: congratulations, the stars, their flight to the top, and then the results
/// with Continue and Retry. It records nothing itself.
class ClassicStepWinMessageBox final : public ClassicEndStepMessageBox {
public:
    /// What a skip ends: the congratulations, the stars' intro, or both.
    enum Stage { STEP1 = 1, STEP2, ALL_STEP };

    /// The legendary quest is celebrated like the main one.
    ClassicStepWinMessageBox(const Ref<StepEndFormater>& formater, bool /*hardQuest*/)
        : ClassicEndStepMessageBox(formater, STEP2) {}

    void wire(Wiring& wiring) override;
    void dispose() override;

private:
    void onOpaqueBgDisplayed() override;
    void skip(int state) override;

    template <class Congrats, class Intro, class MoveUp, class Shine>
    void buildPieces();
    void buildPanels();
    std::vector<Ref<Sprite>> parts() const;
    void skipStarsIntro();
    void onCongratzComplete();
    void onFullStarDisplayComplete();
    void onStarAnimComplete();
    void addTitleAndButtons();
    void onButtonsTweenComplete();
    void onValidate();
    void onRetry() { leave(EVENT_RETRY_GRID); }

    Injected<EventDispatcher> _dispatcher;
    Ref<IEndStepTransition> _congratzContainer;
    Ref<IEndStepTransition> _starsCongratz;
    Ref<IEndStepTransition> _starsMoveUp;
    Ref<IEndStepTransition> _starsUpShine;
    Ref<TimeRecordContainer> _timeRecord;
    Ref<GridSnapshotContainer> _gridSnap;
    Ref<LeaderboardContainer> _lbContainer;
    Ref<Sprite> _topLeftBtn;
};

}
