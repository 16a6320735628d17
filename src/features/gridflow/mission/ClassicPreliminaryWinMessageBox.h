#pragma once

#include "features/gridflow/mission/GridTransitionFormater.h"
#include "platform/inject/Injected.h"
#include "platform/tween/Timeline.h"
#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline domain {
class GameModel;
class SessionModel;
}

namespace quarrow::inline features {

/// Between two grids of a step: shows the board just solved, and lets the player go on or leave.
class ClassicPreliminaryWinMessageBox final : public ClassicEmptyMessageBox {
public:
    /// The title has settled.
    static constexpr EventType<> EVENT_FADE_OUT{"fadeOut"};
    /// One of these two ends the outro.
    static constexpr EventType<> EVENT_GOTO_NEXT{"gotoNext"};
    static constexpr EventType<> EVENT_BACK_TO_MAP{"backToMap"};

    /// All three offer the same buttons, as nothing can be shared.
    enum Mode { MODE_CONTINUE, MODE_ACCOMPLISH_PERFORMANCE, MODE_SOLVE_PERFECT };

    /// The formatter's index is that of the next grid.
    ClassicPreliminaryWinMessageBox(const Ref<GridTransitionFormater>& formater, const Ref<GameModel>& gameModel)
        : _formater(formater), _gameModel(gameModel) {}

    void wire(Wiring& wiring) override;
    Mode mode() const { return _mode; }
    void dispose() override;

private:
    /// While Confirming, the popup is hidden but may come back.
    enum class Phase { Choosing, Confirming, Leaving };

    void construct() override;
    void onOpaqueBgDisplayed() override;
    void onOpaqueBgHidden() override;

    void buildButtons();
    void addContent();
    void playIntro();
    void onTitleSettled();
    void goOn();
    void askToQuit();
    void whenHidden(const Callback<>& answer);
    void comeBack();
    void quit();
    void playOutro(const EventType<>& outcome);
    std::array<Ref<Sprite>, 3> buttons() const { return {_continueButton, _skipButton, _quitButton}; }

    Ref<GridTransitionFormater> _formater;
    Weak<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Mode _mode = MODE_CONTINUE;
    Phase _phase = Phase::Choosing;
    bool _introPlayed = false;
    Callback<> _pendingAnswer;
    Ref<Timeline> _timeline;
    Ref<Sprite> _title;
    Ref<Clip> _fx;
    Ref<Clip> _frame;
    Ref<Clip> _subtitle;
    Ref<Sprite> _continueButton;
    Ref<Sprite> _skipButton;
    Ref<Sprite> _quitButton;
};

}
