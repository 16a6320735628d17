/*
 * Shows how a store purchase ended, in popups that stand on the secondary queue and hide the
 * shop's queue while they are up. The base class handles the queues and the throbber, and the
 * success and failure popups add their words and button. A failure over the gem cap also checks
 * its figures on each frame and closes when they are out of date.
 */
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "features/shop/results/PurchaseSuccessFormater.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "platform/display/DisplayEvent.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

namespace quarrow::inline features {
namespace {

// An empty good is not a pack, so it gets the gem wording and picture.
bool isPack(const Ref<MobileBuyableItemInfo>& info) {
    return info && info->type() == VirtualGoodTypes::P_PACK;
}

/// What the player has against the cap: the balance, the gems kept beyond it, and those of the sales that the store
/// has yet to answer.
std::string gemsAgainstTheCap() {
    // Ends in a space because wordsFor puts the rule about the cap right behind it; without a
    // balance it is empty. With 10 gems held and 5 on their way it reads "You have 10 Gems. 5 more
    // Gems are on their way from the store. ". The failure popup also uses the whole text to
    // detect a change.
    const BuyController& store = BuyController::instance();
    const Ref<PpModel>& balance = store.currentPpBalance();
    if (!balance) {
        return "";
    }
    std::string words = Z_("You have %1\u00A0Gems.", balance->pp());
    if (const std::string kept = PurchaseSuccessFormater::keptGems(balance->heldGems()); !kept.empty()) {
        words += " " + kept;
    }
    if (const int onTheWay = store.gemsOnTheWay(); onTheWay > 0) {
        words += " " + Z_("%1\u00A0more Gems are on their way from the store.", onTheWay);
    }
    return words + " ";
}

PopupContent wordsFor(const Ref<MobileBuyableItemInfo>& info, NoSale why) {
    switch (why) {
    case NoSale::Unanswered:
        return {.title = _("No answer from the store"),
                .description = _("If your purchase goes through, it will be added to your inventory as soon as the "
                                 "store confirms it.")};
    case NoSale::BeyondTheGemCap:
        return {.title = _("Too many Gems!"),
                .description =
                    gemsAgainstTheCap() +
                    Z_("You can hold up to %1\u00A0Gems. Use some before you buy more!", GameModel::MOST_GEMS)};
    case NoSale::Unsaved:
        return {.title = _("Nothing bought"),
                .description = _("Your game cannot be saved right now, so nothing was bought and you have not been "
                                 "charged.")};
    case NoSale::Refused:
        // A refusal leaves the switch for the title below, which depends on the kind of good and
        // has no description.
        break;
    }
    return {.title = isPack(info) ? _("No Gems or Boosters added...") : _("No Gems added...")};
}

Picto failurePicto(const Ref<MobileBuyableItemInfo>& info) {
    return isPack(info) ? Picto{"canvas_mb/mb_65_starter_pack_fail", 510, 250}
                        : Picto{"generic_mb/mb_failed", 426, 229};
}

}

// The requested queue is ignored, so a caller cannot place a result among the shop's own popups.
bool PurchaseResultMessageBox::display(int /*queueId*/) {
    return ClassicInfoMessageBox::display(MBQDefinitions::MBQ_SECONDARY_MB);
}

void PurchaseResultMessageBox::onPostBuildButtons() {
    TamselMessageBoxManager& popups = TamselMessageBoxManager::instance();
    popups.setQueueVisibility(MBQDefinitions::MBQ_SHOP, false);
    // keepsTheWait is read here, so it has to be set before the buttons are built. hide() brings
    // back the shop's queue but does not make a throbber hidden here visible again.
    if (const auto throbber = popups.getMessageBoxOfType<ClassicPleaseWaitMessageBox>(); throbber && !keepsTheWait) {
        throbber->setVisible(false);
    }
}

bool PurchaseResultMessageBox::hide() {
    const bool hiding = ClassicInfoMessageBox::hide();
    // The shop's queue returns only when the base class really hides the popup; otherwise it would
    // appear beneath a result still on display.
    if (hiding) {
        TamselMessageBoxManager::instance().setQueueVisibility(MBQDefinitions::MBQ_SHOP, true);
    }
    return hiding;
}

ClassicPurchaseSuccessMessageBox::ClassicPurchaseSuccessMessageBox(const Ref<MobileBuyableItemInfo>& info,
                                                                   int ppTutoValueOverride,
                                                                   const Ref<VirtualGoodBought>& vgBought, bool isNPP)
    : PurchaseResultMessageBox(make<PurchaseSuccessFormater>(info, ppTutoValueOverride, vgBought, isNPP)) {
    addButton(_formater.as<PurchaseSuccessFormater>()->buttonLabel(), {}, ButtonParams{.type = Mb::T_GREEN});
}

PurchaseFailFormater::PurchaseFailFormater(const Ref<MobileBuyableItemInfo>& info, NoSale why)
    : PictoLoaderFormater(failurePicto(info), wordsFor(info, why)) {}

ClassicPurchaseFailMessageBox::ClassicPurchaseFailMessageBox(const Ref<MobileBuyableItemInfo>& info, NoSale why,
                                                             std::uint64_t sale)
    : PurchaseResultMessageBox(make<PurchaseFailFormater>(info, why)), _why(why), _sale(sale) {
    addButton(continueButtonLabel());
    if (why == NoSale::BeyondTheGemCap) {
        // The snapshot is taken before listening starts, so the first frame has something to
        // compare with.
        _figures = gemsAgainstTheCap();
        on(DisplayEvent::ENTER_FRAME, this, &ClassicPurchaseFailMessageBox::followTheFigures);
    }
}

void ClassicPurchaseFailMessageBox::followTheFigures() {
    // Comparing the finished text covers the balance, the gems kept and those on their way in one
    // test. The listener is taken off before hiding, so later frames do not call hide() again.
    if (gemsAgainstTheCap() != _figures) {
        off(DisplayEvent::ENTER_FRAME, this);
        hide();
    }
}

}
