/*
 * Declares the popup requests for a purchase that succeeded and for one that failed. Each passes
 * finished content to its base class on construction and changes nothing afterwards. The success
 * request also keeps the arguments it was made from, so that its reader can build a
 * PurchaseSuccessFormater of its own from the getters.
 */
#pragma once

#include "features/shop/results/PurchaseSuccessFormater.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"

namespace quarrow::inline features {

/// The request for "tpsuccess". The record that it makes of itself is the phone layout's.
class SmartPurchaseSuccessMBAdapter final : public SmartTamselMessageBoxFormater {
public:
    explicit SmartPurchaseSuccessMBAdapter(const Ref<MobileBuyableItemInfo>& info,
                                           int ppTutoValueOverride = PurchaseSuccessFormater::NO_OVERRIDE,
                                           const Ref<VirtualGoodBought>& vgBought = nullptr, bool isNPP = false);

    const Ref<MobileBuyableItemInfo>& info() const { return _info; }
    int ppTutoValueOverride() const { return _ppTutoValueOverride; }
    const Ref<VirtualGoodBought>& vgBought() const { return _vgBought; }
    bool isNPP() const { return _isNPP; }
    // The same number as for a failed purchase, so neither result outranks the other by it.
    int mbPriority() const override { return 2000; }

private:
    Ref<MobileBuyableItemInfo> _info;
    // NO_OVERRIDE when the caller gave no count, which keeps a count of 0 distinct from none.
    int _ppTutoValueOverride;
    Ref<VirtualGoodBought> _vgBought;
    bool _isNPP;
};

/// The phone layout's record of a failed purchase.
class SmartPurchaseFailedMBAdapter final : public SmartTamselMessageBoxFormater {
public:
    SmartPurchaseFailedMBAdapter();

    int mbPriority() const override { return 2000; }
};

}
