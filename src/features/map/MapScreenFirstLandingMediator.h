#pragma once

#include "lumo/messagebox/IMessageBox.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BonusContentFactory;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class GameController;
class MapScreen;
class SpecialOffersConditionsController;

/// Greets the first map or episode selector of a run with at most one offer and one progression popup.
class MapScreenFirstLandingMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void onMapAdded(const Ref<MapScreen>& screen);
    void holdNewEpisode(const Ref<IMessageBox>& popup);
    /// The once-chance offer or, at times, the starter pack.
    void offerOnLanding();
    void land();
    bool isStartingTutorial() const;
    void announceBonusContent();

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<SessionModel> _sessionModel;
    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<ProgressController> _progressController;
    Injected<SpecialOffersConditionsController> _specialOffers;
    Ref<IMessageBox> _newEpisodePopup;
    bool _isFirstLandingPending = true;
};

}
