#pragma once

#include "ui/popups/buttons/ClassicMbButton.h"

namespace quarrow::inline ui {

class CurrencyGroupContainer;

/// A purchase button of fixed width: a wide one with a price in gems or, for a store's price, a small one whose label
/// is all that it shows.
class SmartCurrencyButton final : public ClassicMbButton {
public:
    SmartCurrencyButton(std::string label, const std::string& priceValue, Mb::AutoAdjust adjust = Mb::A_BG_AND_TEXT,
                        bool isStoreCurrency = false);

    /// On the left; the label makes room for it.
    void addIcon(const Ref<DisplayObject>& picture);

private:
    SmartCurrencyButton(std::string label, Mb::AutoAdjust adjust, const Ref<CurrencyGroupContainer>& group);

    void construct() override;
    void onGeometryUpdate() override;

    Ref<CurrencyGroupContainer> _group;
};

}
