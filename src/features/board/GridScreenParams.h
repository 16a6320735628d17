/*
 * Carries the fixed choices for one grid screen, such as package and retry flags, along with weak
 * links to the session and the gameplay controller. The flags are copied once, while sizes, limits
 * and names are looked up through those links on every call, so two calls can differ if the
 * session has moved on.
 */
#pragma once

#include "domain/progress/bonus/BonusSpotModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace quarrow::inline features {

class GridTransitionFormater;

/// What the grid screen and the booster panel are built from. All that is derived is read from the live models.
class GridScreenParams final : public Object {
public:
    // What currentStepId() returns when there is no step to name.
    static constexpr int NO_STEP = -1;

    GridScreenParams(std::string_view packageId, const Ref<SessionModel>& sessionModel,
                     const Ref<GameplaySessionController>& gameplaySessionController, bool isGridMode,
                     bool retryMode = false, bool retryTuto = false, const Ref<GridTransitionFormater>& formater = {});

    const std::string& packageId() const { return _packageId; }
    bool isGridMode() const { return _isGridMode; }
    bool retryMode() const { return _retryMode; }
    bool retryTuto() const { return _retryTuto; }
    const Ref<GridTransitionFormater>& formater() const { return _formater; }

    // Fetched anew each time; the size, row, column and dps getters below all go through it and so
    // describe the same current grid.
    Ref<DataSession> currentDataSession() const { return _sessionModel->current(); }
    std::string bgTopTextureName() const;
    std::string bgTextureName() const;
    std::string mainTitle() const;
    std::string mainSubtitle() const;
    int ppMaxGD() const;
    int gridSize5() const { return currentDataSession()->currentGrid().size5(); }
    int gridColums() const { return currentDataSession()->columns(); }
    int gridRows() const { return currentDataSession()->rows(); }
    bool hasTimeLimit() const;
    int maxDps() const { return currentDataSession()->maxDps(); }
    int currentGridId() const;
    int currentStepId() const;
    /// Empty in the map context.
    Ref<BonusSpotModel> currentSpot() const;
    bool isLastGrid() const { return _sessionModel->isLastGrid(); }
    /// The player holds boosters that were given as rewards.
    bool hasRewardedBoosters() const;

private:
    // The one test by which names, step and spot are chosen.
    bool isBonus() const { return _gameplaySessionController->isBonusContext(); }

    std::string _packageId;
    // Weak, so these parameters do not keep the models alive: whoever calls the getters needs the
    // session and the controller to exist still.
    Weak<SessionModel> _sessionModel;
    Weak<GameplaySessionController> _gameplaySessionController;
    bool _isGridMode;
    bool _retryMode;
    bool _retryTuto;
    // Held strongly, unlike the models, and empty unless the caller passes one.
    Ref<GridTransitionFormater> _formater;
};

}
