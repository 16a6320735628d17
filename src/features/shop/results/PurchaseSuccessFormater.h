#pragma once

#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class MobileBuyableItemInfo;
class VirtualGoodBought;
}

namespace quarrow::inline features {

/// The words and picture of a purchase that went through, or that the store has only begun.
class PurchaseSuccessFormater final : public PictoLoaderFormater {
public:
    static constexpr int NO_OVERRIDE = -1;

    /// `ppTutoValueOverride` counts gems given outside the store; with no good, no count and no record, the purchase
    /// has only been initiated.
    explicit PurchaseSuccessFormater(const Ref<MobileBuyableItemInfo>& info, int ppTutoValueOverride = NO_OVERRIDE,
                                     const Ref<VirtualGoodBought>& vgBought = nullptr, bool isNPP = false);

    std::string title() const override { return _title; }
    std::string description() const override { return _description; }
    /// The sentence that says how many gems beyond the cap are kept, and how they come in; empty for none.
    static std::string keptGems(int held);
    /// Empty in the mobile edition, where the popup has no button.
    std::string buttonLabel() const;

    /// The gems that the purchase brought.
    static int getPpAmountFrom(const Ref<MobileBuyableItemInfo>& info,
                               const Ref<VirtualGoodBought>& vgBought = nullptr);

private:
    bool isInitiated() const;
    void describe();
    void describeRecord();
    void describeGood();
    void describePack();

    Ref<MobileBuyableItemInfo> _info;
    int _ppTutoValueOverride;
    Ref<VirtualGoodBought> _vgBought;
    bool _isNPP;
    std::string _title;
    std::string _description;
};

}
