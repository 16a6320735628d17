#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline domain {
class MobileBuyableItemInfo;
class SessionModel;
struct PurchaseContext;
}

namespace quarrow::inline ui {
class BankCreditsCounter;
}

namespace quarrow::inline features {

/// The base of the popups that unlock one map or page for gems: the balance under the title, and a purchase button.
class GemPurchaseMessageBox : public ClassicInfoMessageBox {
public:
    static constexpr const char* MISSING_GOOD = "missing MobileBuyableItemInfo";

    /// The good of that type sold for that map or page; none when the price table has none.
    static Ref<MobileBuyableItemInfo> findGood(int virtualGoodType, int itemId);

    void wire(Wiring& wiring) override;
    void setViewPP(int gems) override;

protected:
    /// Throws when the good is not sold.
    GemPurchaseMessageBox(const Ref<BaseContentFormater>& formater, int virtualGoodType, int itemId,
                          std::string familyItemId);

    /// Puts a purchase button first in the row. It leaves the popup open.
    void addBuyButton(const std::string& label, std::string_view size, const Callback<>& buy);
    void requestPurchase(const PurchaseContext& context, const Callback<>& onBought);

    void onPreBuildButtons() override;
    double cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const override;

    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
    Ref<MobileBuyableItemInfo> _mBInfo;
    bool _showsCredits = true;

private:
    Ref<BankCreditsCounter> _creditsCounter;
};

}
