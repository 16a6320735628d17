#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/board/GridScreen.h"
#include "features/board/input/TouchModeHandler.h"
#include "features/play/GameController.h"

namespace quarrow::inline features {

/// What the grid screen's mediator shares with its collaborators: the models, and the screen on display.
struct GridPlay final : Object {
    void wire(Wiring& wiring) override;

    /// These throw while no screen is shown.
    GridScreen& screen() const;
    GameGUI& hud() const { return *screen().gameGUI(); }
    /// Either layout's screen; throws while none is shown.
    BaseGridScreen& gridScreen() const;
    Board& board() const { return *gridScreen().board(); }

    DataSession& session() const { return *sessionModel->current(); }
    GameplayTimeController& clocks() const { return *sessionModel->gameplayTimeController(); }
    int timeLimit() const;
    /// The texts of the intro of the grid in play.
    Ref<GridTransitionFormater> missionFormater() const;
    /// Empty unless a treasure step is being played.
    Ref<BaseItemInfo> treasure() const;
    /// The life staked on the grid counts while it is played.
    void showLives(bool withStake) const;

    Injected<EventDispatcher> dispatcher;
    Injected<GameController> gameController;
    Injected<ProgressController> progressController;
    Injected<SessionModel> sessionModel;
    Injected<GameplaySessionController> scope;
    Injected<GameModel> gameModel;

    /// Empty between screens. The phone layout's screen is only a gridView.
    Ref<GridScreen> view;
    Ref<BaseGridScreen> gridView;
    Ref<TouchModeHandler> touchMode;
    /// The booster panel, while there is one.
    Ref<Screen> boosterPanel;
    /// From "game_started" to "game_suspended" or "game_ended".
    bool clocksRun = false;
};

}
