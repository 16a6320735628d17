#pragma once

#include "domain/player/MobileGameModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/session/DataSession.h"
#include "features/phone/SmartGridStarsModel.h"

namespace quarrow::inline domain {
class BonusBoxListSession;
class BonusBoxModel;
class BonusContentFactory;
class GameplaySessionController;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class SmartProgressController;

/// The phone's root model: the tablet's possessions on one serializer, the stars of the grid in play, the level being
/// played and the page on show. Its levels are the pages of the main quest's first bonus box, page 0 being map 112.
class SmartGameModel final : public MobileGameModel {
public:
    static constexpr int PHONE_MAP_ID = 112;

    SmartGameModel(const Ref<CacheSerizalizer>& serializer, const Ref<HpModel>& hpCache)
        : MobileGameModel(serializer, serializer, hpCache) {}

    void wire(Wiring& wiring) override;

    const Ref<SmartGridStarsModel>& starsModel() const { return _starsModel; }
    bool showShareButtons() const { return true; }

    /// The box that the phone's levels come from.
    Ref<BonusBoxModel> bonusBox() const;

    /// Makes the session current and takes a grid's start cost, which the lives model may refuse silently: the caller
    /// checks the lives first.
    void setGameplaySession(const Ref<DataSession>& session);
    /// Makes a session that the game flow has started current, at no cost.
    void adoptSession(const Ref<DataSession>& session) { _currentSession = session; }
    const Ref<DataSession>& currentSession() const { return _currentSession; }
    /// The next grid draws its starting health afresh.
    void closeSession();

    /// The grids of the level in play.
    int gridsOfCurrentLevel() const;
    bool isLastGrid() const;
    /// A session for the grid at that offset in the same level, or none past its last grid. Moves the play scope.
    Ref<DataSession> sessionAt(int offset) const;
    Ref<DataSession> nextSession() const { return sessionAt(1); }
    Ref<DataSession> sameSession() const { return sessionAt(0); }
    Ref<DataSession> firstSession() const;

    const Ref<BonusPageModel>& currentPage() const { return _currentPage; }
    void setCurrentPage(const Ref<BonusPageModel>& page) { _currentPage = page; }
    /// The stars recorded for a level; -1 for the level in play.
    unsigned cachedStarsCount(int spotIndex = -1) const;

private:
    /// Page 0 of the box is played on map 112.
    static bool isMapSession(const DataSession& session);

    Injected<GameplaySessionController> _scope;
    Injected<SessionModel> _sessionModel;
    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<ProgressController> _progressController;
    Ref<SmartGridStarsModel> _starsModel = make<SmartGridStarsModel>();
    Ref<DataSession> _currentSession;
    Ref<BonusPageModel> _currentPage;
};

}
