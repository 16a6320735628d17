#pragma once

#include "domain/store/ShopFront.h"
#include "features/shop/results/PurchaseSuccessFormater.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// What the result popups share: they stand above the bank, and keep a throbber of their own queue out of sight.
class PurchaseResultMessageBox : public ClassicInfoMessageBox {
public:
    /// Always on the queue above the shop's.
    bool display(int queueId = 0) override;
    bool hide() override;

    /// It answers another sale than the one that the please-wait popup waits for, which shows again once it hides.
    bool keepsTheWait = false;

protected:
    using ClassicInfoMessageBox::ClassicInfoMessageBox;
    void onPostBuildButtons() override;
};

/// Says that a purchase has been credited, or begun.
class ClassicPurchaseSuccessMessageBox final : public PurchaseResultMessageBox {
public:
    explicit ClassicPurchaseSuccessMessageBox(const Ref<MobileBuyableItemInfo>& info,
                                              int ppTutoValueOverride = PurchaseSuccessFormater::NO_OVERRIDE,
                                              const Ref<VirtualGoodBought>& vgBought = nullptr, bool isNPP = false);
};

/// A purchase that was not made, and why: what the popup factory is asked for with "tpfailed".
class PurchaseFailure final : public Object {
public:
    PurchaseFailure(const Ref<MobileBuyableItemInfo>& good, NoSale why, std::uint64_t sale = 0)
        : good(good), why(why), sale(sale) {}

    const Ref<MobileBuyableItemInfo> good;
    const NoSale why;
    /// The sale's number in this run, when the store has not answered it.
    const std::uint64_t sale;
};

/// The words and picture of a store purchase that was not made.
class PurchaseFailFormater final : public PictoLoaderFormater {
public:
    explicit PurchaseFailFormater(const Ref<MobileBuyableItemInfo>& info, NoSale why = NoSale::Refused);
};

/// Says that a store purchase was not made, and why when it was not the store's refusal.
class ClassicPurchaseFailMessageBox final : public PurchaseResultMessageBox {
public:
    explicit ClassicPurchaseFailMessageBox(const Ref<MobileBuyableItemInfo>& info, NoSale why = NoSale::Refused,
                                           std::uint64_t sale = 0);

    /// Whether it says that the store has not answered that sale.
    bool awaits(std::uint64_t sale) const { return _why == NoSale::Unanswered && sale != 0 && _sale == sale; }

private:
    /// Goes once the gems that it names have changed, as when those on their way come: it would tell of gems that are
    /// no longer there, or of a cap that the purchase no longer passes.
    void followTheFigures();

    NoSale _why;
    std::uint64_t _sale;
    /// What it says of the gems against the cap.
    std::string _figures;
};

}
