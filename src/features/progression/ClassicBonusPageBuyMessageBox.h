#pragma once

#include "features/progression/GemPurchaseMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class BonusPageModel;
}

namespace quarrow::inline features {

/// The words for a bonus page that is still locked.
class PageBuyFormater final : public PictoLoaderFormater {
public:
    explicit PageBuyFormater(const BonusPageModel& page);
};

/// Sells a locked bonus page for gems. Its opener reads buySuccess once it has hidden.
class ClassicBonusPageBuyMessageBox final : public GemPurchaseMessageBox {
public:
    explicit ClassicBonusPageBuyMessageBox(const Ref<BonusPageModel>& page);

    /// The popup for the page; none, with a warning, when the price table sells no page.
    static Ref<ClassicBonusPageBuyMessageBox> forPage(const Ref<BonusPageModel>& page);

    bool buySuccess() const { return _buySuccess; }

private:
    void onPostBuildButtons() override;
    void onBought();

    Ref<BonusPageModel> _page;
    bool _buySuccess = false;
};

}
