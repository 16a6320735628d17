/*
 * Announces that a bonus box has opened, and opens its first page as part of building the popup.
 * The tutorial stage, read once at construction, decides between an introduction and a plain
 * notice, which affects the wording, the close button and the event sent by the main button.
 * Hiding the popup moves the stage forward and reports the box.
 */
#include "features/progression/ClassicBonusUnlockMessageBox.h"

#include "domain/gamedata/BoSeason.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "features/progression/QuestStyle.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr const char* EXT_FNAME = "mb_66_bonus_content_unlocked";
constexpr int STAGE_ANNOUNCED = 1;

// Without a box the plain base name is used; a box of season 1 adds "_s1_" and the quest's suffix.
std::string pictureOf(const Ref<BonusBoxModel>& box) {
    return box ? fmt::format("{}_s{}_{}", EXT_FNAME, box->season()->order(), QuestStyle::suffix(*box->saga()))
               : EXT_FNAME;
}

}

// The stage is read here and kept, so the text stays the same after onHiding has raised the stage.
// Without a box the flag is false, and the other methods test for the missing box themselves.
BonusUnlockedContentFormater::BonusUnlockedContentFormater(const Ref<BonusBoxModel>& box)
    : PictoLoaderFormater(QuestStyle::picto(pictureOf(box))),
      _unlockedBox(box),
      _isFirstOne(box && TamselDataStore::instance().bonusTutoStage() < STAGE_ANNOUNCED) {}

bool BonusUnlockedContentFormater::isHardcore() const {
    return _unlockedBox && _unlockedBox->saga()->isHardcore();
}

std::string BonusUnlockedContentFormater::title() const {
    return _isFirstOne || !_unlockedBox ? _("New! Bonus content unlocked!") : _("New Bonus content unlocked!");
}

std::string BonusUnlockedContentFormater::description() const {
    if (!_unlockedBox) {
        return _("You can now access a variety of bonus content! Tap the button below to learn all about it!");
    }
    // N_ marks each text for translation without translating it, and Z_ translates the one chosen.
    // Both take the same two arguments, quest name and season number.
    return Z_(_isFirstOne ? N_("You gained access to %1 quest season\u00A0%2 bonus content! Tap the button below to "
                               "learn all about it!")
                          : N_("You gained access to %1 quest season\u00A0%2 bonus content!"),
              _unlockedBox->saga()->displayName(), _unlockedBox->season()->order());
}

ClassicBonusUnlockMessageBox::ClassicBonusUnlockMessageBox(const Ref<BonusBoxModel>& box,
                                                           const Ref<ProgressController>& progressController)
    : _unlockedBox(box) {
    const auto formater = make<BonusUnlockedContentFormater>(box);
    _formater = formater;
    _priority = MessageBoxSequencer::MP_UNLOCKED_BONUS;
    // A missing box leads to the tutorial too, as there is no box to go to.
    const bool knowsBonuses = box && !formater->isFirstOne();
    addButton(_("Go to bonus content"),
              {this, [this, knowsBonuses] { dispatch(knowsBonuses ? EVENT_GOTO_BOX : EVENT_PLAY_TUTO); }},
              ButtonParams{.size = Mb::S_XLARGEST, .type = formater->isHardcore() ? Mb::T_PURPLE : Mb::T_GREEN});
    // Merely making the popup changes progress; pass a null controller to show it without
    // unlocking anything.
    if (box && progressController) {
        progressController->unlockBonusPage(box->pageAt(0));
    }
}

bool ClassicBonusUnlockMessageBox::isPending() {
    // Looks both at popups held by the manager and at those queued in the sequencer, which may not
    // exist.
    const MessageBoxManager& popups = MessageBoxManager::instance();
    return popups.hasMessageBoxOfType<ClassicBonusUnlockMessageBox>() ||
           (popups.sequencer() && popups.sequencer()->hasMessageBoxOfType<ClassicBonusUnlockMessageBox>());
}

void ClassicBonusUnlockMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

void ClassicBonusUnlockMessageBox::onHiding() {
    // The stage is raised from below STAGE_ANNOUNCED but not lowered, so a player at stage 2 stays
    // there.
    if (TamselDataStore& store = TamselDataStore::instance(); store.bonusTutoStage() < STAGE_ANNOUNCED) {
        store.setBonusTutoStage(STAGE_ANNOUNCED);
    }
    // The box is reported by the id of its first page, the same page that the constructor unlocks.
    if (_dispatcher && _unlockedBox) {
        _dispatcher->bubble(GameEvent::OG_BONUS_BOX_UNLOCKED_EVENT, {.mapId = _unlockedBox->pageAt(0)->pageUniqueId()});
    }
    ClassicInfoMessageBox::onHiding();
}

}
