/*
 * Builds the balance counter and buy button that the lives and booster popups share, and exchanges
 * the button when the balance changes which kind is due. The kind is not stored: the button's
 * class tells it, a ClassicCurrencyButton for a price and a plain ClassicMbButton for the special
 * offer.
 */
#include "features/shop/lives/PurchasePopupParts.h"

#include "domain/economy/ItemPrice.h"
#include "domain/economy/Price.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"
#include "platform/locale/LetterCase.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"
#include "ui/widgets/counters/BankCreditsCounter.h"

namespace quarrow::inline features::PurchasePopupParts {
namespace {

// A good without pricing or price counts as costing 0 gems.
int gemPrice(const MobileBuyableItemInfo& good) {
    const auto& pricing = good.pricing();
    return pricing && pricing->price() ? pricing->price()->value() : 0;
}

bool showsSpecialOffer(const MobileBuyableItemInfo& good, const SessionModel& session) {
    const ProgressController& progress = *session.progressController();
    return StarterPackPurchaseHelper::isCustomStarterVGDisplay(progress.season(), &progress.bonusbox(), gemPrice(good),
                                                               *session.gameModel()->ppCache(), session.userInfo());
}

}

Ref<BankCreditsCounter> creditsCounter() {
    return make<BankCreditsCounter>(Classes::getClip("Header")->child<TextField>("_credits"),
                                    Classes::getInstance("CurrencyGlowingGem").as<DisplayObject>());
}

void insertSecond(std::vector<Ref<DisplayObject>>& elements, const Ref<DisplayObject>& element) {
    // The position is capped by the size: an empty list gets the element at 0, a list of one or
    // more at 1.
    elements.insert(elements.begin() + std::min<std::ptrdiff_t>(1, std::ssize(elements)), element);
}

Ref<Sprite> buyButton(const std::string& label, const Ref<MobileBuyableItemInfo>& good, const SessionModel& session) {
    if (showsSpecialOffer(*good, session)) {
        return make<ClassicMbButton>(Mb::S_LARGE, Mb::T_BLUE, toUpperCase(_("Special offer")));
    }
    return make<ClassicCurrencyButton>(label, good, Mb::S_LARGE);
}

void followTheBalance(Ref<Sprite>& button, const std::string& label, const Ref<MobileBuyableItemInfo>& good,
                      const SessionModel& session, ClassicButtonHelper& buttons, const Callback<>& onBuy) {
    // Leaves when there is no button on display or when it is already the right kind. The two
    // tests are opposites, so they differ when all is well: a price button with no offer due, or
    // an offer button with one due.
    if (!button || !button->parent() || button.is<ClassicCurrencyButton>() != showsSpecialOffer(*good, session)) {
        return;
    }
    // `shown` keeps the old button alive while the caller's reference already holds the new one.
    const Ref<Sprite> shown = std::exchange(button, buyButton(label, good, session));
    const Ref<Sprite> group = shown->parent();
    // Keeps the centre: an old button at x 100 and 200 wide, replaced by one 160 wide, puts the
    // new one at 120.
    button->setPosition(shown->x() + (shown->width() - button->width()) / 2, shown->y());
    button->setVisible(shown->visible());
    // Inserted before the old one is removed, whose index gives the place in the group.
    group->addChildAt(button, group->childIndex(shown));
    buttons.unregisterButton(shown);
    group->removeChild(shown);
    buttons.registerButton(button, onBuy);
}

}
