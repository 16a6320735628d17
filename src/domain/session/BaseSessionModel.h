#pragma once

#include "domain/persistence/BuiltInTypeCache.h"
#include "domain/session/DataSession.h"
#include "domain/session/GameplayTimeController.h"
#include "domain/session/IRSessionModel.h"
#include "domain/session/SuddenDeathGuard.h"
#include "platform/inject/Bindable.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {

class BoContinue;
class BoMap;
class BoStep;
class CurrentMapCache;
class GameplaySessionController;
class MapProgressSession;
class ProgressController;
struct TuningRequest;

/// The current map and the grid in play: it starts grids, applies the rules of health and drives the clocks.
class BaseSessionModel : public EventDispatcher, public IRSessionModel {
public:
    void wire(Wiring& wiring) override;

    // The current map.

    /// Empty until one has been set in this run.
    const Ref<BoMap>& currentMap() const { return _currentMap; }
    /// Unlocks the map, unless its start date lies ahead. For one that comes after an unfinished map it warns, and
    /// takes the map on which the quest goes on.
    void setCurrentMap(const Ref<BoMap>& map) { loadMap(map, false); }
    /// Likewise, but counts as a change even if the map is the current one.
    void forceMapLoading(const Ref<BoMap>& map) { loadMap(map, true); }
    /// Without a current map, that of the last run, or -1.
    int currentMapId() const;
    /// Positions: of the map in its season, and of its quest and its season in the game data.
    int currentMapIndex() const { return _currentMapIndex; }
    int currentSagaIndex() const { return _currentSagaIndex; }
    int currentSeasonIndex() const { return _currentSeasonIndex; }
    /// The step started last or, after a change of map, the next to play.
    int activeStepIndex() const { return _activeStepIndex; }
    void resetActiveStepIndex();
    /// The current map's record, made if need be. Empty without a map, and before the map's start date.
    Ref<MapProgressSession> progress() const;

    // The grid in play.

    /// Builds and tunes a grid of the play scope's map or page; startTime() then sets it going.
    void init(int currentStepIdx, int currentGridIdx, bool retry, bool usePixelArtSubstitution = false);
    /// Makes a session the current one.
    void initBase(const Ref<DataSession>& session);
    /// Never empty.
    const Ref<DataSession>& current() const { return _current; }
    Ref<IRDataSession> currentSession() const override { return _current; }
    /// The current map's step at the session's step index; empty when there is none.
    Ref<BoStep> currentStepInfo() const;
    /// -1 without such a step.
    int currentStepIndex() const;
    bool isLastGrid() const override;
    bool isBonusContext() const override;
    bool isHardQuest() const;
    /// The player had not come as far as this grid of the step before.
    bool isNewProgress() const { return _isNewProgress; }

    int dps() const { return _current->dps(); }
    /// A shield absorbs a loss whole, and a first mistake is seldom fatal. Sends the health events.
    void setDps(int value);
    /// Follows setDps only, not the start of a grid.
    const Bindable<int>& dpsBinding() const { return _writtenDps; }
    int shield() const { return _shield; }
    void setShield(int charges) { _shield = charges; }
    /// Resumes a lost grid with full health or more time. Also answers "continue".
    void continueGame(const Ref<BoContinue>& item);

    // The clocks.

    /// Both do nothing without a grid.
    void startTime();
    void pauseTime(bool pauseSessionTimer);
    /// Stops the clocks and ends any freeze.
    void close();
    /// Seconds: without frozen time, and with it.
    int elapsedTime() const { return _clocks ? _clocks->gameTimeSeconds() : 0; }
    double actualElapsedTime() const { return _clocks ? _clocks->actualGameTimeSeconds() : 0; }
    void addFreezeTime(int seconds, bool isBooster) { _clocks->addFreezeTimeSeconds(seconds, isBooster); }
    int remainingFreezeTime() const { return _clocks ? _clocks->remainingFreezeTimeSeconds() : 0; }
    const Ref<GameplayTimeController>& gameplayTimeController() const { return _clocks; }

    // The player.

    Ref<CanvasUserInfo> userInfo() const override { return _userInfo; }
    const Ref<AccountAge>& accountAge() const { return _accountAge; }
    /// The furthest level reached in the first season of any quest.
    int maxSagaGlobalStepIndex() const;
    /// The first step of the game has been won: the first level of the phone.
    bool isMapAllowed() const;
    int numLockedBoosters() const;
    /// A sync point, named by states from SessionModelDefs.
    void saveProgress(std::vector<std::string> states);
    void saveProgress(std::vector<std::string> states, const Json& record);

    Ref<TuningController> tuningController() const { return _tuningController; }
    Ref<ProgressController> progressController() const { return _progressController; }
    Ref<GameplaySessionController> gameplaySessionController() const { return _scope; }
    const Ref<GridSubstitutionController>& substitutionController() const { return _substitutionController; }

    /// Set by the game flow when it starts the tutorial's first grid.
    bool firstSession = false;

protected:
    explicit BaseSessionModel(const Ref<CacheSerizalizer>& serializer) : _serializer(serializer) {}

    void construct() override;

    Ref<CacheSerizalizer> _serializer;
    Injected<EventDispatcher> _dispatcher;
    Injected<ProgressController> _progressController;
    Injected<GameplaySessionController> _scope;

private:
    void createClocks();
    void loadMap(Ref<BoMap> map, bool force);
    void locateCurrentMap();

    Ref<DataSession> buildSession(int stepIdx, int gridIdx, bool usePixelArtSubstitution);
    TuningRequest tuningRequestFor(const DataSession& session) const;
    void announceStart(int gridIdx, bool retry);
    void recordGridReached(int stepIdx, int gridIdx, bool retry);

    Injected<TuningController> _tuningController;
    Ref<GridSubstitutionController> _substitutionController;
    Ref<GameplayTimeController> _clocks;
    Ref<CanvasUserInfo> _userInfo;
    Ref<AccountAge> _accountAge;

    Ref<BoMap> _currentMap;
    Ref<CurrentMapCache> _storedMapId;
    int _currentMapIndex = 0;
    int _currentSagaIndex = 0;
    int _currentSeasonIndex = 0;
    int _activeStepIndex = 0;

    /// The only session that is saved, and so the one that keeps its key in the save.
    Ref<DataSession> _idleSession;
    Ref<DataSession> _current;
    Bindable<int> _writtenDps;
    SuddenDeathGuard _suddenDeathGuard;
    int _shield = 0;
    bool _firstMistake = true;
    bool _isNewProgress = false;
};

}
