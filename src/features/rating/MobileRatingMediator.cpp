/*
 * Decides when to ask whether the player would recommend the game. A win on the last grid stores
 * the session and its step, entering the grid screen stores the star or treasure total, and
 * entering a map or page screen compares these with the clock's state and shows the popup if a
 * rule matches. The total must therefore be taken on the grid screen, before the map screen reads
 * it again. An achievement event skips the rules and asks only the clock.
 */
#include "features/rating/MobileRatingMediator.h"

#include "domain/gamedata/BoStep.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/rating/RatingFormaters.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/context/events/TutorialEvents.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/screens/Screen.h"

namespace quarrow::inline features {
namespace {

/// The first map of the main quest, where nothing prompts.
constexpr int FIRST_SAGA_INDEX = 0;
constexpr int FIRST_SEASON_INDEX = 1;
constexpr int FIRST_MAP_INDEX = 1;
/// A first win of the fourteenth step of this map prompts.
constexpr int LANDMARK_MAP_INDEX = 24;
constexpr int LANDMARK_STEP_INDEX = 13;
// A gain of exactly three between entering the grid and returning to the map. A rise from 40 to 43
// meets it, one from 40 to 42 does not.
constexpr int ALL_STARS_GAIN = 3;

bool isScreen(const std::vector<Ref<DisplayObject>>& screens, std::string_view className) {
    return std::ranges::any_of(
        screens, [className](const Ref<DisplayObject>& screen) { return screen && screen->className() == className; });
}

}

void MobileRatingMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.handle(GameEvent::GAME_ENDED_EVENT, &MobileRatingMediator::onGameEnded);
    wiring.handle(GameEvent::RATING_ACHIEVEMENT_EVENT, &MobileRatingMediator::onRatinActiond);
    wiring.handle(GameEvent::ENTER_SCREEN, &MobileRatingMediator::onEnterScreen);
    wiring.handle(GameEvent::TUTO_START, &MobileRatingMediator::noteBoosterTuto);
}

// A lost game, or a win before the last grid, changes nothing here. The step is stored now because
// qualifies() needs it later, on the map screen.
void MobileRatingMediator::onGameEnded(const GameEnded& ended) {
    if (ended.win && _sessionModel->isLastGrid()) {
        _hasWon = true;
        _lastGridSession = _sessionModel->currentSession();
        _infoStruct = _sessionModel->currentStepStruct();
    }
}

// Prompts in both RESTRICT and EXTENDED, and leaves the stored win and step as they are.
void MobileRatingMediator::onRatinActiond() {
    if (const RatingClock::State state = clock->state(); state != RatingClock::IDLE && state != RatingClock::ENDED) {
        trigger();
    }
}

void MobileRatingMediator::onEnterScreen(const EnteredScreens& screens) {
    if (!screens) {
        return;
    }
    // The grid check comes first, so a list that holds both kinds of screen refreshes the total
    // before the rules read it.
    if (isScreen(*screens, "GridScreen")) {
        gridScreenAdded();
    }
    if (isScreen(*screens, "MapScreen") || isScreen(*screens, "PageScreen")) {
        mapScreenAdded();
    }
}

bool MobileRatingMediator::isTreasureStep() const {
    return _sessionModel->currentStepInfo().is<BoTreasureStep>();
}

int MobileRatingMediator::currentCount() const {
    return isTreasureStep() ? _scope->globalTreasureCount() : _scope->globalStarCount();
}

// Stores the total that qualifies() later measures the gain against. Without a session the earlier
// total stays.
void MobileRatingMediator::gridScreenAdded() {
    if (_sessionModel->currentSession()) {
        _prevStatus = currentCount();
    }
    noteBoosterTuto();
}

// Once set, the flag holds through later grids until resolve() prompts, so a call that finds no
// lesson cannot clear it.
void MobileRatingMediator::noteBoosterTuto() {
    if (!_boosterTuto) {
        _boosterTuto = TutorialGate::instance().currentGridTutoBoosterId() != TutorialGate::NO_BOOSTER;
    }
}

// The rules read the session and the win, so resolve() has to run before they are cleared.
// Clearing them means that each win is weighed on one map entry only: the step stays stored, but
// qualifies() refuses without a session.
void MobileRatingMediator::mapScreenAdded() {
    resolve();
    _lastGridSession = nullptr;
    _hasWon = false;
}

bool MobileRatingMediator::qualifies() const {
    const RatingClock::State state = clock->state();
    if (state == RatingClock::IDLE || state == RatingClock::ENDED || !_lastGridSession || !_infoStruct) {
        return false;
    }
    const PurchaseContext& step = *_infoStruct;
    const bool firstMap = step.saga_index == FIRST_SAGA_INDEX && step.season_index == FIRST_SEASON_INDEX &&
                          step.map_index == FIRST_MAP_INDEX && _scope->isMapContext();
    if (firstMap) {
        return false;
    }
    const bool newProgress = _scope->isNewProgress();
    // The gain rule applies only in EXTENDED, a day or more after the wait ended. Treasure steps,
    // and steps without new progress, pass with any gain; other steps need all three stars at
    // once.
    if (state == RatingClock::EXTENDED && _sessionModel->currentStepInfo()) {
        const int now = currentCount();
        if (now > _prevStatus && (isTreasureStep() || !newProgress || now - _prevStatus == ALL_STARS_GAIN)) {
            return true;
        }
    }
    // From here on RESTRICT is enough. Step indexes start at 0, so this is the first step of a
    // map.
    if (_hasWon && step.step_index == 0 && newProgress) {
        return true;
    }
    if (_hasWon && step.step_index == LANDMARK_STEP_INDEX && newProgress && step.map_index == LANDMARK_MAP_INDEX) {
        return true;
    }
    return _hasWon && _boosterTuto;
}

void MobileRatingMediator::resolve() {
    if (!qualifies()) {
        return;
    }
    // Showing the popup does not move the clock; the player's answer does. The state is cleared
    // here so that the same win cannot prompt again.
    trigger();
    _infoStruct.reset();
    _lastGridSession = nullptr;
    _boosterTuto = false;
    _hasWon = false;
}

void MobileRatingMediator::showRecommend(const Ref<EventDispatcher>& dispatcher, const Ref<RatingClock>& clock) {
    const auto formater = make<RecommendPopupFormater>(dispatcher, clock);
    const auto popup = make<ClassicInfoMessageBox>(formater);
    popup->descriptionToPictureRatio = 1;
    popup->addButton(formater->noCaption(), {formater, &RecommendPopupFormater::refuse},
                     ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_RED});
    popup->addButton(formater->yesCaption(), {formater, &RecommendPopupFormater::accept},
                     ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_GREEN});
    popup->display();
}

}
