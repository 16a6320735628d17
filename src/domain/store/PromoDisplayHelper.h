#pragma once

#include "domain/store/PromoDataModel.h"

/// Looks up the promotions of the calendar for those who show them.
namespace quarrow::inline domain::PromoDisplayHelper {

/// The price ratio of the content promotion that is running for a good; 1 when there is none.
double VgToPriceRatio(int vgType, int itemId = PromoFilter::ANY_ITEM);

}
