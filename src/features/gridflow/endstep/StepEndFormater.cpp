/*
 * Reads the results of the step once, at construction, so that the popups work from kept values
 * rather than from the session.
 */
#include "features/gridflow/endstep/StepEndFormater.h"

#include "domain/progress/bonus/BonusSpotModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/GameplayTimeController.h"
#include "domain/session/SessionModel.h"

namespace quarrow::inline features {

// Outside a map the title comes from the current spot, which has to exist then, and a given
// treasure is dropped. `_newTime` copies `_oldTime`, which therefore has to stay declared before
// it in the class.
StepEndFormater::StepEndFormater(const Ref<Sprite>& gridScreen, const SessionModel& session,
                                 const GameplaySessionController& scope, const Ref<Bitmap>& gridSnapshot, int gridSize,
                                 const Ref<BaseItemInfo>& treasure)
    : BaseContentFormater({.title = scope.isMapContext() ? session.getTitleOfMap() : scope.currentSpot()->label(),
                           .description = session.getSubtitleOfMap()}),
      _gridScreen(gridScreen),
      _gridSnapshot(gridSnapshot),
      _gridSize(gridSize),
      _gridWidth(session.current()->columns()),
      _gridHeight(session.current()->rows()),
      _oldTime(session.gameplayTimeController()->formatedGameTimeSeconds()),
      _newTime(scope.isNewHighScore() ? std::optional(_oldTime) : std::nullopt),
      _starAmount(scope.starCount()),
      _treasure(scope.isMapContext() ? treasure : nullptr),
      _ownTreasure(scope.isMapContext() && !scope.isNewProgress()) {}

}
