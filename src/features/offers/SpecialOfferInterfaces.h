#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline domain {
class BuyableProduct;
}

namespace quarrow::inline ui {
class ClassicInfoMessageBox;
class ClassicMbButton;
}

namespace quarrow::inline features {

/// The player's answer to an offer.
class ISpecialOfferPurchase {
public:
    virtual ~ISpecialOfferPurchase() = default;

    /// Sends the purchase; false when the offer has nothing to sell.
    virtual bool processBuy() = 0;
    /// The player turned the offer down.
    virtual void processDecline() = 0;
    /// The player took the offer.
    virtual void processSuccess() = 0;
};

/// What an offer's popup asks of it.
class ISpecialOfferUI : public ISpecialOfferPurchase {
public:
    /// The popup, not shown yet. The context is the "purchase_context" of the purchase that may follow.
    virtual Ref<ClassicInfoMessageBox> createMB(int context) = 0;
    /// Closing the popup must be confirmed first, with this question.
    virtual bool requiresConfirmMB() const = 0;
    virtual std::string confirmMBTitle() const = 0;
    /// The buy button that the popup places among its own; may be empty.
    virtual Ref<ClassicMbButton> purchaseButtonInstance() = 0;
    /// The store product that processBuy() buys, whose outcome alone concerns the popup; may be empty.
    virtual Ref<BuyableProduct> offerProduct() const = 0;
};

/// What an offer is asked.
class ISpecialOfferCondition {
public:
    virtual ~ISpecialOfferCondition() = default;

    virtual void init() = 0;
    virtual void refresh() = 0;
    virtual void reroll() = 0;
    /// The offer could be sold now.
    virtual bool isAvailable(int context = 0) = 0;
    /// The offer may open its popup now.
    virtual bool isDisplayable(int context = 0) = 0;
};

}
