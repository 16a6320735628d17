#pragma once

#include "domain/gamedata/MapPositions.h"
#include "features/map/MapScreenParams.h"
#include "features/map/pins/IPinGroup.h"
#include "platform/inject/Injected.h"
#include "ui/screens/ScreenCommon.h"

namespace quarrow::inline domain {
class GameplaySessionController;
class IRProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class BarCounterLayout;
class GameController;
class GlobalStarCounter;
class MapTileView;
class StarCounter;
class TreasureCounter;

/// The current map: its landscape, a pin for each step, the way walked so far, the treasures' tiles and the info bar.
/// Its mediator calls initModel on arrival, and the rest once no popup is left.
class MapScreen final : public ScreenCommon {
public:
    using Params = MapScreenParams;
    /// The unlocking of a tile is over.
    static constexpr EventType<> ANIM_UNLOCKED{"animUnlocked"};

    explicit MapScreen(const Ref<Params>& params);
    ~MapScreen() override;

    /// The pitch of the legendary quest to ask for once the arrival is over, or -1. Set it before initModel.
    int pitchLegendaryType = -1;

    void wire(Wiring& wiring) override;
    void initScreen() override;
    void dispose() override;

    void initModel(const Ref<SessionModel>& sessionModel);
    /// Places the marker, and moves it on after new progress.
    void initCursor();
    void updateStars(int won, int total);
    void updateTreasuresCounter(int found);
    void updateGlobalStars(int count);
    void updateMapTitle(std::string_view title, std::string_view questSeason);
    void playIntroAnims();
    void mapLandingMbCheck() {}
    bool setFriendsProgress() { return false; }

    const Ref<Sprite>& mapContainer() const { return _mapContainer; }
    const std::vector<Ref<IPinGroup>>& pins() const { return _pins; }
    /// The pin that the tutorial points at; empty without pins.
    Ref<IPinGroup> currentPin() const;
    int landingStep() const { return _params->landingStep; }
    bool ads() const { return _params->ads; }
    bool hasAnimLock() const { return static_cast<bool>(_animLock); }

private:
    void createCounters();
    bool hasImproved() const;

    void addPin(const MapPositions::Step& step, int index, int number);
    void addTile(const MapTile& tile, int index);
    void addStars(const MapPositions::Step& step, int index);
    void drawPath(const MapPositions::Path& path);
    void checkMapFinished();
    void pitchLegendary();

    void placeCursor(int level);
    void moveCursor(int level);

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<IRProgressController> _progressController;
    Injected<GameplaySessionController> _scope;
    Weak<SessionModel> _sessionModel;
    Ref<Params> _params;

    Ref<Sprite> _mapContainer;
    Ref<Sprite> _pathLayer;
    Ref<Sprite> _tileLayer;
    Ref<Image> _legendaryIcon;
    Ref<Sprite> _title;
    Ref<Sprite> _questSeasonTitle;
    std::vector<Ref<IPinGroup>> _pins;
    Ref<BarCounterLayout> _counterLayout;
    Ref<TreasureCounter> _treasureCounter;
    Ref<StarCounter> _starCounter;
    Ref<GlobalStarCounter> _globalStarCounter;

    int _treasureCount = 0;
    int _previousCursorLevel = -1;
    Ref<ScreenLock> _animLock;
};

}
