#pragma once

#include "domain/analytics/PurchaseContext.h"
#include "domain/session/DataSession.h"
#include "features/rating/RatingClock.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/inject/Injected.h"
#include "platform/inject/Wiring.h"

#include <optional>

namespace quarrow::inline lumo {
struct GameEnded;
}

namespace quarrow::inline domain {
class GameplaySessionController;
class SessionModel;
}

namespace quarrow::inline features {

/// Asks whether the player would recommend the game, after chosen achievements and when the clock allows it.
class MobileRatingMediator final : public Object {
public:
    MobileRatingMediator() : clock(make<RatingClock>()) {}

    void wire(Wiring& wiring) override;

    /// Shows the recommend popup now, whatever the clock says.
    void trigger() { showRecommend(_dispatcher, clock); }
    static void showRecommend(const Ref<EventDispatcher>& dispatcher, const Ref<RatingClock>& clock);

    const Ref<RatingClock> clock;

private:
    void onGameEnded(const GameEnded& ended);
    void onRatinActiond();
    void onEnterScreen(const EnteredScreens& screens);
    void gridScreenAdded();
    /// The grid's booster lesson is known only once the lesson starts, after the grid screen and its booster panel
    /// have come in, so it is noted then too.
    void noteBoosterTuto();
    void mapScreenAdded();
    /// The star total of the map or page in play, or its treasure total on a treasure step.
    int currentCount() const;
    bool isTreasureStep() const;
    /// Prompts when a rule says so.
    void resolve();
    bool qualifies() const;

    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _scope;

    bool _hasWon = false;
    Ref<IRDataSession> _lastGridSession;
    std::optional<PurchaseContext> _infoStruct;
    int _prevStatus = 0;
    bool _boosterTuto = false;
};

}
