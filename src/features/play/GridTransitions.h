#pragma once

#include "features/play/GridPlay.h"

namespace quarrow::inline lumo {
class IMessageBox;
class OneShotTimer;
}

namespace quarrow::inline features {

class StepEndFormater;

/// The sequences that close a grid: on to the next one, the end of a step, and a loss with its continue.
class GridTransitions final : public Object {
public:
    explicit GridTransitions(const Ref<GridPlay>& play) : _play(play) {}

    void wire(Wiring& wiring) override;

private:
    void onGameStarted();
    void onGameResumed();
    void restoreSettingsPanel();

    // A loss
    void onGameEnded(const GameEnded& end);
    void onCrackGrid(LoseType loseType);
    void doLoseTransition(LoseType loseType);
    void loseLastFirstUseLife(LoseType loseType);
    void continueHanlder(const Ref<BoContinue>& item);

    // Between the grids of a step
    void onGridTransition();
    void checkGridTransition();
    void doGridTransition();
    void startNextGrid();

    // The end of a step
    void onEndStep();
    void onEndStepTransition();
    void onEndStepWinBackToMap();
    void onEndStepSkip();
    void onEndStepRetry();

    void onFadeOut();
    void leave(bool unlockedStep);
    void restart(Ref<OneShotTimer>& timer, double delayMs, const Callback<>& callback);
    Ref<StepEndFormater> stepEndFormater(const Ref<BaseItemInfo>& treasure) const;
    void requireNoPopup() const;
    void show(const Ref<IMessageBox>& popup);
    void disposeCurMB();

    Ref<GridPlay> _play;
    /// The popup whose answer is awaited.
    Ref<IMessageBox> _curMB;
    /// The settings panel, which the end of a grid hides, has to come back when play does.
    bool _retry = false;
    Ref<OneShotTimer> _shineTimer;
    Ref<OneShotTimer> _crackTimer;
};

/// Of the continues for this kind of loss, the one meant for the number nearest to those already taken; the later of
/// two that are as near. Empty when there is none.
Ref<BoContinue> continueItemFor(LoseType loseType, int continuesTaken);

}
