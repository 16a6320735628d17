/*
 * Measures how far the driven player has come and picks what they go for next, reading the game's
 * progress controller, bonus boxes and static map data afresh on each call. The counts of steps,
 * spots, pages, boxes and maps are sums over those sources. The choices build on each other:
 * nextMap() asks nextMapOf() for one quest and then the other, noneLeft() rests on that or on the
 * phone's level count, and wantedPage() narrows nextPage() by the player's page quota. The moves
 * on the screens follow these answers.
 */
#include "drive/Player.h"
#include "drive/PlayerScene.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/BonusBoxState.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/messagebox/MessageBoxManager.h"

namespace quarrow::inline drive {

using namespace scene;

// The text opens with a space so that it can be appended to a sentence, and is empty when no
// lesson is active. A step or condition that is missing is tolerated, the latter reading as
// "nothing".
std::string Player::describeLesson() {
    const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
    if (!tutorial || !tutorial->active()) {
        return {};
    }
    const Ref<TutorialStep> step = tutorial->currentStep();
    const Ref<TutorialCondition> condition = step ? step->condition() : nullptr;
    return " in the lesson " + tutorial->context().value_or("without a name") + " at its step " +
           std::to_string(tutorial->currentStepIndex()) + (step && step->free() ? ", free" : "") + ", waiting on " +
           (condition ? std::string(classNameOf(typeid(*condition))) : "nothing");
}

// On the phone the spots are already the levels, so map levels are added in the other layout only:
// maps at levels 3 and 4 with 2 spots won give 9.
int Player::stepsWon() {
    const Ref<ProgressController> progressController = progress();
    if (isPhone()) {
        return spotsWon();
    }
    int won = spotsWon();
    for (const int saga : {BoSaga::MAIN_SAGA_ID, BoSaga::HARD_SAGA_ID}) {
        for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(saga)) {
            won += progressController->getMapLevel(map->id());
        }
    }
    return won;
}

int Player::spotsWon() {
    const Ref<ProgressController> progressController = progress();
    if (isPhone()) {
        // The phone's levels are the spots of the main quest's first bonus box, page 0 included.
        return progressController->bonusbox().spotsOfSaga(SeasonState::mainSaga());
    }
    int won = 0;
    for (const int saga : {BoSaga::MAIN_SAGA_ID, BoSaga::HARD_SAGA_ID}) {
        won += progressController->bonusbox().spotsOfSaga(SeasonState::sagaIdToSaga(saga));
    }
    return won;
}

namespace {

Ref<BonusContentFactory> bonusContent() {
    return context()->bean<BonusContentFactory>("bonusContentFactory");
}

}

int Player::completePagesOf(const BonusBoxModel& box) {
    const BonusBoxState& rules = progress()->bonusbox();
    return static_cast<int>(
        std::ranges::count_if(box.pages(), [&](const Ref<BonusPageModel>& page) { return rules.isComplete(page); }));
}

int Player::pagesCompleted() {
    int complete = 0;
    for (const Ref<BonusBoxModel>& box : bonusContent()->allBonusBoxes()) {
        complete += completePagesOf(*box);
    }
    return complete;
}

int Player::boxesOpened() {
    // An unlocked box without pages is left out, as there is nothing to play in it.
    return static_cast<int>(std::ranges::count_if(bonusContent()->allUnlockedBonusBoxes(),
                                                  [](const Ref<BonusBoxModel>& box) { return box->maxPages() > 0; }));
}

// Takes the first unlocked box that still owes pages, so the order of the boxes decides. A quota
// of 0 is met by every box and yields null.
Ref<BonusPageModel> Player::nextPage(int pagesPerBox) {
    if (isPhone()) {
        return nullptr;
    }
    const BonusBoxState& rules = progress()->bonusbox();
    for (const Ref<BonusBoxModel>& box : bonusContent()->allUnlockedBonusBoxes()) {
        const int index = rules.globalPageIndex(box);
        // The second test also guards pageAt() below: with 3 pages the indices run from 0 to 2,
        // and an index of 3 means the box has no further page.
        if (completePagesOf(*box) >= pagesPerBox || index >= box->maxPages()) {
            continue;
        }
        const Ref<BonusPageModel>& page = box->pageAt(index);
        const Ref<BonusPageModel> reached = rules.globalStarCountToPage(box);
        // A page still under its padlock counts too if the stars reach it or a later one and the
        // page before it is open. With index 2, stars reaching page 2 or 3 will do, provided page
        // 1 is not locked.
        const bool starsOpenIt =
            reached && reached->pageIdx() >= index && !rules.isPageLocked(BonusBoxState::previousPage(page));
        if (!rules.isPageLocked(page) || starsOpenIt) {
            return page;
        }
    }
    return nullptr;
}

Ref<BonusPageModel> Player::wantedPage() const {
    // Without a quota the player never heads for a bonus page.
    return _pagesPerBox ? nextPage(*_pagesPerBox) : nullptr;
}

bool Player::mustWaitForALife() {
    const Ref<ScreenController> screens = ScreenController::current();
    // The start screen takes a player without lives killed in a grid of the tutorial map back into that grid.
    return livesLeft() == 0 && MessageBoxManager::instance().messageBoxCount() == 0 && screens &&
           !screens->isInTransition() && !onGrid() && !screens->isScreenOfTypeName("StartScreen");
}

int Player::mapsCompleted() {
    const Ref<ProgressController> progressController = progress();
    int completed = 0;
    for (const int saga : {BoSaga::MAIN_SAGA_ID, BoSaga::HARD_SAGA_ID}) {
        completed += static_cast<int>(
            std::ranges::count_if(StaticData::instance().maps().getMapsBy(saga),
                                  [&](const Ref<BoMap>& map) { return progressController->map().isComplete(map); }));
    }
    return completed;
}

Ref<BoMap> Player::nextMapOf(const Ref<BoSaga>& quest) {
    const Ref<ProgressController> progressController = progress();
    const MapState& maps = progressController->map();
    // Despite its name, this can return a complete map, which is the sign that the season has none
    // left to finish.
    const Ref<BoMap> first = progressController->season().firstNonCompleteMap(quest);
    if (!first || !maps.isComplete(first)) {
        return MapState::isAvailable(first) ? first : nullptr;
    }
    // At the end of a season the quest goes on with the first map of the next one, once that is shown and open.
    const Ref<BoMap> next = MapState::nextMap(first, true);
    return MapState::isAvailable(next) && !MapState::isGateEnabled(next) && !maps.isEarlyUnlockable(next) ? next
                                                                                                          : nullptr;
}

Ref<BoMap> Player::nextMap() {
    // The second quest gets its turn only when the main one has no map to offer.
    if (Ref<BoMap> main = nextMapOf(SeasonState::mainSaga())) {
        return main;
    }
    return progress()->season().hardcoreUnlocked() ? nextMapOf(SeasonState::legSaga()) : nullptr;
}

bool Player::noneLeft() {
    return isPhone() ? phoneLevelsLeft() == 0 : !nextMap();
}

int Player::phoneLevelsLeft() {
    const auto progressController = progress().as<SmartProgressController>();
    const Ref<BonusProgressCache> cache = progressController ? progressController->smartProgressCache() : nullptr;
    const Ref<SmartSelectorScreen> selector = screenOf<SmartSelectorScreen>();
    const Ref<BonusBoxModel> box = selector ? selector->bonusBox() : nullptr;
    if (!cache || !box) {
        // Until the cache and the selector's box are there, the count is unknown; 1 keeps
        // noneLeft() from reporting the end too early.
        return 1;
    }
    int left = 0;
    for (const Ref<BonusPageModel>& page : box->pages()) {
        // The size is cast to int so that the difference can go below zero and be clamped: 15
        // spots at level 4 leave 11, and a level past the last spot leaves 0.
        left += std::max(0, int(page->spots().size()) - cache->getLevel(page->pageIdx()));
    }
    return left;
}

}
