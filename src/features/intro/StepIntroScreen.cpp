/*
 * Looks up a step by its id and fills the screen to suit its kind, with the item for a treasure or
 * the score and stars for a star step.
 */
#include "features/intro/StepIntroScreen.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/BaseProgressSession.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/LoaderDisplayObject.h"

namespace quarrow::inline features {
namespace {

constexpr double PICTURE_SIDE = 212;

}

void StepIntroScreen::stepInfo(int stepId, int stepIndex) {
    const Ref<BoStep> step = StaticData::instance().steps().getStepById(stepId);
    setupUI(step->label(), _sessionModel->getSubtitleOfMap(_sessionModel->currentMapId(), stepIndex));
    if (const auto treasureStep = step.as<BoTreasureStep>()) {
        const Ref<BaseItemInfo>& item = treasureStep->itemInfo();
        // The flag is true for steps below the player's level: at level 5, index 4 gives true and
        // index 5 gives false.
        setupTreasureAssets(stepIndex < _scope->level(),
                            item->getPictureLoader(PICTURE_SIDE, PICTURE_SIDE, settingsContext().throbberClass()),
                            item->label());
    } else if (step->type() == BoStep::TYPE_STAR) {
        const int score = _scope->currentScore();
        // The progress session and the screen mark a missing score with different constants, so
        // one is translated into the other.
        setupStarAssets(score == BaseProgressSession::UNSCORED ? NO_SCORE : score, _scope->starCount());
    } else {
        throw std::invalid_argument("invalid type=" + std::string(step->type()));
    }
}

}
