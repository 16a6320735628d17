#pragma once

#include "features/board/IGridFlow.h"
#include "features/gridflow/IFramePace.h"
#include "lumo/context/events/GridEvents.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Injected.h"

#include <limits>

namespace quarrow::inline lumo {
class FPSCounter;
}

namespace quarrow::inline domain {
class BoMap;
class BoSaga;
class BoSeason;
class BonusContentFactory;
class BonusSpotModel;
class GameModel;
class GameplaySessionController;
class LogModel;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

/// Why a grid is being started.
struct GridStart {
    bool isRetry = false;
    /// The grid starts even when no life is left.
    bool fromTuto = false;
    /// Counts as a try of the step.
    bool fromStartStep = false;
    /// Costs no life.
    bool fromTutoButton = false;
    /// A later grid of a level that the phone has started: it takes its cost, but lives never refuse it.
    bool laterGrid = false;
};

/// The game's flow (bean "gameController"): the routes between the sets of screens, and the life of a grid. A route
/// moves the play scope at once; its screens follow later, and read the scope as it left it.
class GameController : public Object, public IGridFlow, public IFramePace {
public:
    static constexpr int NO_PREFERRED_MAP = std::numeric_limits<int>::max();
    /// For a season, page or step: wherever the player has got to.
    static constexpr int CURRENT = -1;

    enum GameState { STATE_IDLE, STATE_PLAYING };
    static constexpr bool FORCE_SLOW_MODE = false;

    void wire(Wiring& wiring) override;

    // Routes

    /// The phone layout lands on its episode selector instead.
    virtual void goToStartScreen();
    void goToWelcomeScreen();
    void goToCutscene();
    void goToGallery();
    /// The developer's solution view of the grid in play, which then ends: nothing in the game leads there.
    virtual void goToSolver();
    void goToMapSelector(bool isHardSaga, int seasonId = CURRENT, bool withNew = false,
                         int preferredMapId = NO_PREFERRED_MAP);
    /// The quest and the season default to the current ones.
    void goToPage(Ref<BoSaga> saga = {}, Ref<BoSeason> season = {}, int pageIndex = 0, bool unlockMode = false);
    /// A player who has not won a step yet gets the grid instead of the map.
    void goToCurrentMap(bool unlockedStep = false, int step = CURRENT);
    /// Shows the map, which starts that step once its intro is over.
    void landToStep(const Ref<BoMap>& map, int lvl);
    void goToMap(const Ref<BoMap>& map);
    void goToSaga(int sagaId, int seasonId = CURRENT);
    void gotoMapOrPage();
    /// False, and changes nothing, when the player has no saved map.
    bool goToLastPosition();
    void goToStep(int lvl);
    void goToSpot(const BonusSpotModel& spot);
    void goToTutoGrid();
    /// Forgets the current screens without a transition.
    void removeAllScreens();

    /// Invites the player to the legendary quest, with a type of pitch that the tutorial has chosen.
    void pitchLegendary(int type);

    /// A map that has opened, or is teased, since the player's last visit; its popup goes out with
    /// "landing_new_episode". There never is one unless the configuration dates the last visit.
    Ref<BoMap> checkNewAvailableMaps();

    // The grid

    /// Starts the grid of the play scope. False when the out-of-lives popup has opened instead.
    bool startGame(GridStart start = {});
    /// Such a start would open the out-of-lives popup instead, as no life is left.
    bool refusesStart(GridStart start = {}) const;
    /// The grid's intro is over.
    void gameReady();
    GameState gameState() const { return _gameState; }
    bool isPlaying() const override { return _gameState == STATE_PLAYING; }

    /// These end the grid if it is solved, if its time is up, and in any case. They do nothing unless it is being
    /// played.
    void checkWin();
    void checkTimeout();
    void lose(LoseType loseType);

    /// "Retry" and "Quit" of the settings panel.
    void retryCallback();
    void quitCallback();
    void retryGrid() override { retryCallback(); }
    void quitGrid() override { quitCallback(); }
    /// Starts a tutorial grid again, at no cost.
    void restartTuto(bool forced);
    void forceRestartTuto() override { restartTuto(true); }

    /// Both return whether the tutorial permits pausing; the clocks stop and start regardless.
    bool pause(bool displayPauseMsgBox = true);
    bool resumeGame();

    /// The device is too slow for the longer animations, or has not been measured yet.
    bool inSlowMode() const override;

private:
    void onPostConstruct();
    void onNewMapFinished();
    void drawSharingTests(bool isRetry) const;
    /// A start that finds no life left is refused once the player is past the first step and the first use.
    bool refusesWithoutLives(GridStart start) const;

    void completeStep();
    void logNewProgress();
    void saveEndOfGrid(bool won, LoseType loseType = LoseType::None);
    void refundFirstUseLife();
    void hkBought(const HealthKitBought& kit);
    void onHpPurchasedForRetry();

protected:
    /// Puts the screens of the grid that startGame has built on display.
    virtual void showGrid(GridStart start);
    /// Where a finished map's popup leads.
    virtual void gotoCurrentMapSelector();
    /// Keeps the result of the step just won: its score, and the stars that its time earned.
    virtual void recordStep(int score);

    /// The map that the completion popups speak of.
    struct FinishedMap {
        std::string name;
        bool allStars = false;
    };
    virtual FinishedMap finishedMap(const Ref<BoMap>& map) const;

    Injected<EventDispatcher> _dispatcher;
    Injected<ScreenController> _screenController;
    Injected<GameModel> _gameModel;
    Injected<ProgressController> _progressController;
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _scope;
    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<LogModel> _logModel;

private:
    Ref<FPSCounter> _fpsCounter;
    GameState _gameState = STATE_IDLE;
};

}
