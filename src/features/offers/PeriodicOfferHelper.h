#pragma once

#include "features/offers/BaseSpecialOfferHelper.h"

namespace quarrow::inline domain {
class BoPack;
class MobileBuyableItemInfo;
class OnceChanceOfferDataModel;
class SessionModel;
}

namespace quarrow::inline features {

/// The once-chance offer: the pack of the current period of the calendar, which the player may take or decline once
/// in that period.
class PeriodicOfferHelper final : public BaseSpecialOfferHelper, public ISpecialOfferUI {
public:
    static constexpr std::string_view PRODUCT_PREFIX = "pp_one_chance_";
    static constexpr std::string_view PHONE_PRODUCT_PREFIX = "pps_one_chance_";

    PeriodicOfferHelper(const Ref<EventDispatcher>& dispatcher, const Ref<SessionModel>& sessionModel);

    /// Brings the current offer up to date, and asks for missing store details.
    bool isAvailable(int context = 0) override;

    Ref<ClassicInfoMessageBox> createMB(int context) override;
    bool requiresConfirmMB() const override { return true; }
    std::string confirmMBTitle() const override;
    Ref<ClassicMbButton> purchaseButtonInstance() override;
    Ref<BuyableProduct> offerProduct() const override;

    bool processBuy() override;
    void processDecline() override;
    void processSuccess() override;

    static OnceChanceOfferDataModel& model();
    /// Empty while the current pack id is negative, or when the game data lacks it.
    static Ref<BoPack> pack();
    /// The store's record of the current offer's product; empty when the store has none.
    static Ref<MobileBuyableItemInfo> product();

    void dispose() override;

private:
    void construct() override;
    void recordAnswer();

    Ref<SessionModel> _sessionModel;
    Ref<ClassicMbButton> _buyButton;
    int _purchaseContext = 0;
};

}
