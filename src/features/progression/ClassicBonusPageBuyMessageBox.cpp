/*
 * Offers a locked bonus page for gems and unlocks it once the purchase has gone through. Callers
 * go through forPage, which checks that the price table has a matching good before it builds the
 * popup. The buy button starts the request, and onBought then records the unlock, sets the result
 * flag and closes the popup.
 */
#include "features/progression/ClassicBonusPageBuyMessageBox.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/session/SessionModel.h"
#include "features/progression/QuestStyle.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline features {

PageBuyFormater::PageBuyFormater(const BonusPageModel& page)
    : PictoLoaderFormater(
          QuestStyle::picto("mb_69_page_locked_" + QuestStyle::suffix(*page.bbox()->saga())),
          {.title = _("This bonus Episode is locked!"),
           .description = Z_("To unlock this Bonus Episode, you must earn %1\u00A0Stars in all from classic and Bonus "
                             "Episodes of %2 quest season\u00A0%3. You may also spend Gems to unlock it now.",
                             page.requiredStarsForUnlock(), page.bbox()->saga()->displayName(),
                             page.bbox()->season()->order())}) {}

// The integer id, together with the good type, is the key that forPage looks up, so both places
// must use the same pair.
ClassicBonusPageBuyMessageBox::ClassicBonusPageBuyMessageBox(const Ref<BonusPageModel>& page)
    : GemPurchaseMessageBox(make<PageBuyFormater>(*page), VirtualGoodTypes::BONUS_MAP_UNLOCK, page->pageUniqueIdInt(),
                            page->pageUniqueId()),
      _page(page) {}

Ref<ClassicBonusPageBuyMessageBox> ClassicBonusPageBuyMessageBox::forPage(const Ref<BonusPageModel>& page) {
    // Callers must be ready for a null result, which means that no popup was made.
    if (!findGood(VirtualGoodTypes::BONUS_MAP_UNLOCK, page->pageUniqueIdInt())) {
        warning(MISSING_GOOD);
        return nullptr;
    }
    return make<ClassicBonusPageBuyMessageBox>(page);
}

void ClassicBonusPageBuyMessageBox::onPostBuildButtons() {
    addBuyButton(_("Unlock now"), Mb::S_LARGE,
                 {this, [this] {
                      // Pressing the button does not unlock the page itself; that waits for the
                      // callback.
                      requestPurchase({}, {this, &ClassicBonusPageBuyMessageBox::onBought});
                  }});
}

void ClassicBonusPageBuyMessageBox::onBought() {
    // The gems have been saved as spent, so the page has to be saved as well.
    _sessionModel->progressController()->unlockBonusPage(_page);
    // Set before hide, because the opener reads the flag when the popup has hidden and would
    // otherwise take the purchase for a refusal.
    _buySuccess = true;
    hide();
}

}
