#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Offers the removal of the ads at the store's price. The purchase runs behind a throbber once the popup has closed.
class ClassicNoAdsOfferMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicNoAdsOfferMessageBox();

    /// Closed without the buy button.
    bool isCancelled() const { return _isCancelled; }

private:
    void onPreBuildButtons() override;
    void onBuy();

    Ref<Sprite> _buyButton;
    bool _isCancelled = true;
};

}
