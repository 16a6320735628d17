#pragma once

#include "features/gridflow/IFramePace.h"
#include "features/gridflow/ShieldedSprite.h"
#include "features/gridflow/TapFilter.h"
#include "features/gridflow/endstep/StepEndFormater.h"
#include "features/gridflow/lose/IVideoInjectable.h"
#include "platform/display/Image.h"
#include "platform/inject/Injected.h"
#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline domain {
class GameModel;
}

namespace quarrow::inline features {

class ContinueOffer;
class FailIntroContainer;
class LeaderboardContainer;

struct LoseOptions {
    /// Opens on the continue offer, without the fail intro.
    bool startOnOffer = false;
    bool quit = false;
    bool timeUp = false;
};

/// Ends a lost grid: the fail intro, the offer to continue if it is given an item, and then the results with Retry and
/// the way out. It decides nothing about lives, progress or screens; a continue is sent on the context's dispatcher.
class ClassicEndStepLoseMessageBox final : public ClassicEmptyMessageBox, public IVideoInjectable {
public:
    /// The grid beneath may take its paused look.
    static constexpr EventType<> EVENT_FADE_OUT{"fadeOutEvent"};
    static constexpr EventType<> EVENT_RETRY_GRID{"retryGrid"};
    static constexpr EventType<> EVENT_BACK_TO_MAP{"backToMap"};

    ClassicEndStepLoseMessageBox(const Ref<StepEndFormater>& formater, const Ref<BoContinue>& item,
                                 LoseOptions options = {})
        : _formater(formater), _item(item), _options(options) {}

    void wire(Wiring& wiring) override;
    bool isFlatPanel() const override { return false; }
    void injectContinueRewardingVideo(const Ref<Sprite>& button) override;
    /// The last buttons work; from then on the back key calls onValidate.
    bool tweensEnded() const { return _buttonsActive; }
    /// Leaves for the map or the bonus page.
    void onValidate() { leave(EVENT_BACK_TO_MAP); }
    void dispose() override;

private:
    /// The fail intro plays, the wait after it runs, what follows is under way.
    enum State { IDLE, STEP1, STEP2, STEP3 };

    void construct() override;
    void onOpaqueBgDisplayed() override;
    void onKillEvent(Event& event) override;
    void onHiding() override;
    void onOpaqueBgHidden() override { onOutroComplete(); }

    ShieldFunction shieldFunction();
    void skip();
    void startWait();
    void endWait();
    void showOffer();
    void hideVideoButton();
    void continueGrid(const Ref<BoContinue>& item);
    void giveUp();
    void goDown();
    void raiseTopBar();
    void clearOffer();
    void showEndContent();
    void showStars();
    void showSnapshot();
    void addButtons();
    void leave(const EventType<>& outcome);

    Ref<StepEndFormater> _formater;
    Ref<BoContinue> _item;
    LoseOptions _options;
    Injected<IFramePace> _gameController;
    Injected<EventDispatcher> _dispatcher;
    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _scope;

    State _state = IDLE;
    bool _hurried = false;
    bool _continueSent = false;
    bool _buttonsActive = false;
    /// From the offer's appearance until it is taken or given up.
    bool _offerShown = false;
    TapFilter _taps;
    Ref<OneShotTimer> _timer;
    Ref<FailIntroContainer> _failIntro;
    Ref<ContinueOffer> _offer;
    Ref<LeaderboardContainer> _leaderboard;
    Ref<Sprite> _videoButton;
    Ref<Image> _topBar;
};

}
