/*
 * Turns the outcome of a purchase into the content of a message box. On success a
 * PurchaseSuccessFormater works out the words, successRecord() puts them in a record, and the base
 * class receives it; on failure the words are fixed. Either box has one button and no close
 * button.
 */
#include "features/shop/results/SmartPurchaseAdapters.h"

#include "domain/tutorial/TutorialState.h"
#include "lumo/i18n/Translate.h"
#include "platform/locale/LetterCase.h"

namespace quarrow::inline features {
namespace {

// While fuePendingOutOfHP() holds, only the title changes; the description still comes from the
// formater.
SmartPopupContent successRecord(const PurchaseSuccessFormater& formater) {
    return {.buttons = {{toUpperCase(_("Continue"))}},
            .title = TutorialState::fuePendingOutOfHP() ? _("Success!") : formater.title(),
            .description = formater.description(),
            .pictoName = "mb_thank_you",
            .useCloseButton = false};
}

}

// The base is constructed before the fields, so the formater must be made from the parameters:
// _info and the others do not exist yet at that point.
SmartPurchaseSuccessMBAdapter::SmartPurchaseSuccessMBAdapter(const Ref<MobileBuyableItemInfo>& info,
                                                             int ppTutoValueOverride,
                                                             const Ref<VirtualGoodBought>& vgBought, bool isNPP)
    : SmartTamselMessageBoxFormater(
          successRecord(*make<PurchaseSuccessFormater>(info, ppTutoValueOverride, vgBought, isNPP))),
      _info(info),
      _ppTutoValueOverride(ppTutoValueOverride),
      _vgBought(vgBought),
      _isNPP(isNPP) {}

SmartPurchaseFailedMBAdapter::SmartPurchaseFailedMBAdapter()
    : SmartTamselMessageBoxFormater({.buttons = {{toUpperCase(_("Continue"))}},
                                     .title = _("NO GEMS ADDED..."),
                                     .description = _("Please try again."),
                                     .pictoName = "mb_failed",
                                     .useCloseButton = false}) {}

}
