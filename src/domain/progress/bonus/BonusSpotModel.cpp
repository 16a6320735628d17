/*
 * Numbers a spot across the pages of its box: spot index 3 on page index 2 is level 34.
 */
#include "domain/progress/bonus/BonusSpotModel.h"

#include "domain/progress/bonus/BonusPageModel.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline domain {

int BonusSpotModel::level() const {
    return _page->pageIdx() * BonusPageModel::MAX_SPOT_PER_PAGE + _spotIdx + 1;
}

std::string BonusSpotModel::label() const {
    return Z_("Bonus Level\u00A0#%1", level());
}

}
