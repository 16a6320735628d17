#pragma once

#include "lumo/i18n/Translate.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Thanks the player for the item of that name.
class PurchaseCompleteContentFormater : public BaseContentFormater {
public:
    explicit PurchaseCompleteContentFormater(std::string itemName)
        : BaseContentFormater({.title = _("Thank you!")}), purchasedItemName(std::move(itemName)) {}

    std::string description() const override { return Z_("%1 added to your inventory!", purchasedItemName); }

    const std::string purchasedItemName;
};

/// The same for early access to the map of that name.
class EarlyUnlockCompleteContentFormater final : public PurchaseCompleteContentFormater {
public:
    using PurchaseCompleteContentFormater::PurchaseCompleteContentFormater;

    std::string description() const override { return Z_("%1 unlocked!", purchasedItemName); }
};

/// Confirms a purchase, without a picture.
class ClassicPurchaseCompleteMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicPurchaseCompleteMessageBox(const Ref<PurchaseCompleteContentFormater>& formater)
        : ClassicInfoMessageBox(formater) {
        addButton(okButtonLabel(), {}, ButtonParams{.size = Mb::S_SMALLEST});
    }
};

}
