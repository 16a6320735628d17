#pragma once

#include "domain/store/MobileBuyableItemInfo.h"
#include "domain/store/PromoDataModel.h"

/// Looks up the promotions of the calendar for those who show them. A display promotion is a sale's popup: display
/// type "mbox", content type "-1".
namespace quarrow::inline domain::PromoDisplayHelper {

/// The first display promotion that has started and not yet ended, both strictly.
Ref<PromoData> getCurrentPromoDisplayInfo();
/// The display promotion that starts first after the current one's end, or after now without one.
Ref<PromoData> getNextPromoDisplayInfo();
/// The first display promotion that starts at that second.
Ref<PromoData> getPromoDisplayInfoFromTs(double ts);
/// The first promotion of any kind that runs now, both bounds strict.
Ref<PromoData> getCurrentPromoData();
/// The price ratio to print on a gem offer: its discount percentage, else its promotion's ratio, else 1.
double mbiiToPriceRatio(MobileBuyableItemInfo& offer);
/// The price ratio of the content promotion that is running for a good; 1 when there is none.
double VgToPriceRatio(int vgType, int itemId = PromoFilter::ANY_ITEM);

}

namespace quarrow::inline domain {

/// Whether the current sale's popup is due in this run.
bool hasMobilePromoToDisplay();
/// The start, in seconds, of the next sale whose popup will be due; -1 for none.
double hasNextMobilePromoAvailable();

/// Tags the last three gem offers of a line-up with the silent promotion types. Only the web layout's bank uses it.
class SilentPromoHelper final : public Object {
public:
    bool isActive() const { return true; }
    /// True when it tagged any; offers with a promotion keep their type.
    bool udpateOffers(const BuyableList& offers) const;
};

}
