#pragma once

#include "ui/popups/buttons/ClassicButtonHelper.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline features {

class BaseRow;
class StarterPackPurchaseHelper;

/// Ties a starter pack or starter gem row of the bank to its purchase helper. Disposed of with the rows; a helper
/// whose purchase has been sent stays until the store has answered, so that the purchase still delivers its good.
class StarterPackOfferHelper final : public Object {
public:
    StarterPackOfferHelper(const Ref<ClassicButtonHelper>& buttonHelper,
                           const Ref<StarterPackPurchaseHelper>& purchaseHelper, const Callback<>& triggerCallback);

    /// The starter gems may be offered, and a good waits for them.
    static bool isStarterGemOfferDue(const Ref<SessionModel>& sessionModel);
    static Ref<StarterPackOfferHelper> forStarterGems(const Ref<ClassicButtonHelper>& buttonHelper,
                                                      const Ref<EventDispatcher>& dispatcher,
                                                      const Ref<SessionModel>& sessionModel);

    /// Empty without a pack.
    const Ref<BaseRow>& row() const { return _row; }
    const Ref<StarterPackPurchaseHelper>& purchaseHelper() const { return _purchaseHelper; }
    void dispose() override;

private:
    void construct() override;
    void trigger();
    void onAnswered();
    void release();

    Ref<ClassicButtonHelper> _buttonHelper;
    Ref<StarterPackPurchaseHelper> _purchaseHelper;
    Callback<> _triggerCallback;
    Ref<BaseRow> _row;
    bool _purchaseUnderWay = false;
    bool _disposeWhenAnswered = false;
};

}
