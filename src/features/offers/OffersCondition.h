#pragma once

#include "platform/core/Object.h"

#include <limits>

namespace quarrow::inline domain {
class CanvasUserInfo;
class ProgressController;
}

namespace quarrow::inline features {

class SponsorshipState;

/// Weighs the special offers against each other and against no offer at all, for the map's side icons and the bank.
/// On the tablet only the starter pack and the removal of ads are live; the other questions answer no.
class OffersCondition : public Object {
public:
    static constexpr int OFFER_NONE = 0;
    static constexpr int OFFER_NPP = 1;
    static constexpr int OFFER_START_PACK = 2;
    static constexpr int OFFER_VIDEO = 3;
    static constexpr int OFFER_SPONSORSHIP_PACK = 4;
    static constexpr int OFFER_NOADS = 5;
    static constexpr int OFFER_ICON_PROMO = std::numeric_limits<int>::max();
    static constexpr double LANDING_POPUP_OFFER_PROBA = 0.05;

    /// Computes the weights.
    OffersCondition(const Ref<SponsorshipState>& sponsorship, const Ref<CanvasUserInfo>& userInfo,
                    const Ref<ProgressController>& progress);

    /// Computes the weights again.
    void refresh();

    /// OFFER_START_PACK when the starter pack was available at the last computation, once the gems lesson is done.
    int StarterPackOrNPP() const;
    bool hasNoAdsIcon() const;
    /// Steps the starter pack's display counter.
    bool isStarterPackDisplayable() const;
    int getOfferType() const;
    bool hasOfferOfType(int type) const;
    static bool hasPromoIcon();

    int aw() const { return _aw; }
    int bw() const { return _bw; }
    int dw() const { return _dw; }
    int ew() const { return _ew; }

private:
    Ref<SponsorshipState> _sponsorship;
    Ref<CanvasUserInfo> _userInfo;
    Ref<ProgressController> _progress;
    int _aw = 0;
    int _bw = 0;
    int _dw = 0;
    int _ew = 0;
};

}
