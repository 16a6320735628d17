#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline domain {
class MobileBuyableItemInfo;
class PpModel;
class SessionModel;
}

namespace quarrow::inline ui {
class BankCreditsCounter;
class ClassicButtonHelper;
}

namespace quarrow::inline features {

/// What the lives and booster popups share: the balance under the title, and their buy button.
namespace PurchasePopupParts {

inline constexpr double CREDITS_V_MARGIN = 3;

/// "Current credit %1" with a gem.
Ref<BankCreditsCounter> creditsCounter();
void insertSecond(std::vector<Ref<DisplayObject>>& elements, const Ref<DisplayObject>& element);
/// The good's price in gems, or "SPECIAL OFFER" when the player is short of gems and the starter gems would help.
Ref<Sprite> buyButton(const std::string& label, const Ref<MobileBuyableItemInfo>& good, const SessionModel& session);
/// Puts the buy button that the balance calls for in the place of `button`, when that is of the other kind, so that a
/// tap that spends gems always shows the price first.
void followTheBalance(Ref<Sprite>& button, const std::string& label, const Ref<MobileBuyableItemInfo>& good,
                      const SessionModel& session, ClassicButtonHelper& buttons, const Callback<>& onBuy);

}

}
