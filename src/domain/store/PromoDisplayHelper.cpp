#include "domain/store/PromoDisplayHelper.h"

#include "domain/gamedata/StaticData.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"

#include <fmt/format.h>

namespace quarrow::inline domain::PromoDisplayHelper {

double VgToPriceRatio(int vgType, int itemId) {
    PromoFilter running;
    running.itemType = itemId;
    running.now = Time::universal();
    running.isNotDisplayType = PromoDisplayData::TYPE_MB;
    const auto found = StaticData::instance().promoData()->filter(vgType, running);
    if (found.size() > 1) {
        warning(fmt::format("Found more than one promo data for vg [ {} ], item [ {} ]", vgType, itemId));
    }
    return !found.empty() && found.front()->contentData ? found.front()->contentData->priceRatio : 1;
}

}
