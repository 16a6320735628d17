/*
 * Combines the offer's own availability with the tutorial gate and the popup state, stopping at
 * the first condition that rules the offer out.
 */
#include "features/offers/BaseSpecialOfferHelper.h"

#include "domain/tutorial/TutorialGate.h"
#include "lumo/messagebox/MessageBoxManager.h"

namespace quarrow::inline features {

bool BaseSpecialOfferHelper::isDisplayable(int context) {
    const MessageBoxManager& popups = MessageBoxManager::instance();
    return isAvailable(context) && !TutorialGate::instance().inLegendary() && !TutorialGate::instance().active() &&
           !popups.sequencer()->hasMessageBox() && popups.messageBoxCount() == 0;
}

}
