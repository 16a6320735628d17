#pragma once

#include "features/offers/StarterPackPurchaseHelper.h"

namespace quarrow::inline lumo {
struct MessageBoxManagerEvent;
}

namespace quarrow::inline features {

/// The bank's offer to a player who is short of gems for a good and has never bought any: a small pack of gems whose
/// purchase also delivers that good. Made for one bank row, which disposes of it; a purchase that succeeds keeps it
/// until its result shows, which closes every other popup.
class StarterGemOfferPurchaseHelper final : public StarterPackPurchaseHelper {
public:
    StarterGemOfferPurchaseHelper(const Ref<EventDispatcher>& dispatcher, const Ref<SessionModel>& sessionModel);

    const Ref<MobileBuyableItemInfo>& packInfo() const { return _packInfo; }
    /// The good that the player could not pay.
    const Ref<MobileBuyableItemInfo>& itemInfo() const { return _itemInfo; }
    bool buyResolved() const { return _buyResolved; }

    void triggerPurchase() override;
    void dispose() override;

private:
    void construct() override;
    void refreshPack() override;
    /// What the good that waits for the gems gives, in rewards.
    std::vector<MobileReward> itemRewards() const;
    void onBought();
    void deliverItem();
    void onResultShown(const MessageBoxManagerEvent& event);

    Ref<MobileBuyableItemInfo> _packInfo;
    Ref<MobileBuyableItemInfo> _itemInfo;
    bool _buyResolved = false;
};

}
