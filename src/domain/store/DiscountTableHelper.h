#pragma once

#include "domain/store/PromoData.h"

namespace quarrow::inline domain {

/// Says how much cheaper a gem is in one pack than in the dearest one. Every pack is registered before any is asked
/// about.
namespace DiscountTableHelper {

void registerPack(double price, double value);
/// The percentage; 0 when it is below 4.
int apply(double price, double value);
/// A promotion with that price ratio; empty when the discount is too small to mention.
Ref<PromoData> buildPromo(double price, double value);

}

}
