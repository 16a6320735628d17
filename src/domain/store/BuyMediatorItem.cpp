/*
 * Notes in the request's purchase context the screen that ShopFront reports.
 */
#include "domain/store/BuyMediatorItem.h"

#include "domain/store/ShopFront.h"

namespace quarrow::inline domain {

void BuyMediatorItem::setScreenContext() {
    context().during_grid = ShopFront::instance().screenContext();
}

}
