#pragma once

#include "ui/popups/buttons/ClassicDecoratedButton.h"

namespace quarrow::inline domain {
class MobileBuyableItemInfo;
}

namespace quarrow::inline ui {

class CurrencyGroupContainer;

/// The blue purchase button, with a good's price at its right end. During a promotion it is of the largest size,
/// whichever was asked for, and carries a banner.
class ClassicCurrencyButton : public ClassicDecoratedButton {
public:
    /// Without a good it shows the override text, with `isStoreCurrency` without a gem.
    ClassicCurrencyButton(std::string label, const Ref<MobileBuyableItemInfo>& item,
                          std::string_view size = Mb::S_LARGE, Mb::AutoAdjust adjust = Mb::A_BG_AND_TEXT,
                          const std::string& priceOverride = "", bool isStoreCurrency = false);

    bool hasPromoLayout() const override { return _promo; }

protected:
    void construct() override;
    void onGeometryUpdate() override;

private:
    struct Parts;

    ClassicCurrencyButton(std::string label, Mb::AutoAdjust adjust, const Parts& parts);

    Ref<CurrencyGroupContainer> _group;
    bool _promo;
};

}
