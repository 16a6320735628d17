/*
 * Unlocks the bonus page that the player's stars have reached and queues a popup about it.
 * canBeDisplayed and createAndSequence find the page through the same lookup, so the check and the
 * action agree as long as progress does not change between them. The button dispatches an event,
 * and a listener added when the popup is queued does the navigation. Hiding the popup reports the
 * unlock to the rest of the game.
 */
#include "features/progression/ClassicBonusPageUnlockMessageBox.h"

#include "domain/gamedata/BoSeason.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "features/play/GameController.h"
#include "features/progression/QuestStyle.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/ClassicMessageBoxEventWrapper.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr int STAGE_TUTORIAL_DONE = 2;

}

// The picture depends on season and quest: season 2 gives a name starting with
// "mb_67_bonus_page_unlocked_s2_", followed by the quest's suffix.
BonusPageUnlockFormater::BonusPageUnlockFormater(const BonusPageModel& page)
    : PictoLoaderFormater(
          QuestStyle::picto(fmt::format("mb_67_bonus_page_unlocked_s{}_{}", page.bbox()->season()->order(),
                                        QuestStyle::suffix(*page.bbox()->saga()))),
          {.title = _("New bonus episode unlocked!"),
           .description =
               Z_("You've unlocked a new bonus episode in the %1 quest season\u00A0%2 bonus content! Tap the "
                  "button below to play it!",
                  page.bbox()->saga()->displayName(), page.bbox()->season()->order())}) {}

// Construction leaves progress untouched and adds no listener for the button; createAndSequence
// does both.
ClassicBonusPageUnlockMessageBox::ClassicBonusPageUnlockMessageBox(const Ref<BonusPageModel>& page)
    : ClassicInfoMessageBox(make<BonusPageUnlockFormater>(*page)), _page(page) {
    _priority = MessageBoxSequencer::MP_UNLOCKED_BONUS;
    addButton(_("Go to bonus episode"), {this, [this] { dispatch(EVENT_GOTO_PAGE); }},
              ButtonParams{.size = Mb::S_XLARGEST, .type = QuestStyle::buttonType(*page->bbox()->saga())});
}

Ref<BonusPageModel> ClassicBonusPageUnlockMessageBox::getBonusPage(const ProgressController& progress,
                                                                   const BonusContentFactory& factory,
                                                                   const Ref<BoSaga>& saga,
                                                                   const Ref<BoSeason>& season) {
    // Looks up the box for the quest and season, then lets the star count choose a page in it. The
    // result can be empty, so test it before use.
    return progress.bonusbox().globalStarCountToPage(factory.getBonusBoxBySagaAndSeason(saga, season));
}

bool ClassicBonusPageUnlockMessageBox::canBeDisplayed(const ProgressController& progress,
                                                      const BonusContentFactory& factory, const Ref<BoSaga>& saga,
                                                      const Ref<BoSeason>& season) {
    // Stages 0 and 1 end here, before any page is looked up: page announcements wait until the
    // bonus tutorial is done.
    if (TamselDataStore::instance().bonusTutoStage() < STAGE_TUTORIAL_DONE) {
        return false;
    }
    const Ref<BonusPageModel> page = getBonusPage(progress, factory, saga, season);
    // The page must still be locked, which stops a page already opened from being announced again,
    // and its box must be open, since a box has its own announcement.
    return page && progress.bonusbox().isPageLocked(page) && !progress.bonusbox().isBonusBoxLocked(page->bbox());
}

void ClassicBonusPageUnlockMessageBox::createAndSequence(const Ref<GameController>& gameController,
                                                         ProgressController& progress,
                                                         const BonusContentFactory& factory, const Ref<BoSaga>& saga,
                                                         const Ref<BoSeason>& season) {
    // Used below without a null test, so canBeDisplayed must have returned true for the same quest
    // and season.
    const Ref<BonusPageModel> page = getBonusPage(progress, factory, saga, season);
    // Progress changes before the popup is queued, so the page is open even if the player closes
    // the popup without pressing its button.
    progress.unlockBonusPage(page, false);
    const auto popup = make<ClassicBonusPageUnlockMessageBox>(page);
    // The controller is held weakly, so a waiting popup does not keep it alive, while the page is
    // held strongly because the jump needs its box and index.
    popup->events().addEventListener(
        EVENT_GOTO_PAGE, gameController, [game = Weak<GameController>(gameController), page] {
            game->goToPage(page->bbox()->saga(), page->bbox()->season(), page->pageIdx(), true);
        });
    popup->sequence();
}

void ClassicBonusPageUnlockMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

void ClassicBonusPageUnlockMessageBox::onHiding() {
    // The dispatcher arrives through wire, so a popup that was not wired skips the event. Since
    // this runs on hiding, the event does not depend on the button having been pressed.
    if (_dispatcher) {
        _dispatcher->bubble(GameEvent::OG_PAGE_UNLOCKED_EVENT, {.mapId = _page->pageUniqueId()});
    }
    ClassicInfoMessageBox::onHiding();
}

}
