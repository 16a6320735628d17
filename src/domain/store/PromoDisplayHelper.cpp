/*
 * Answers which sale is on, which comes next and what price ratio to print, by scanning the game
 * data's promotions against the universal time. The popup checks combine these lookups with one
 * shared test of whether the popup is due. The silent offers work the other way round: they write
 * a promotion type into the offers passed in.
 */
#include "domain/store/PromoDisplayHelper.h"

#include "domain/gamedata/StaticData.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "domain/tutorial/TutorialState.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"

#include <fmt/format.h>

namespace quarrow::inline domain {
namespace {

constexpr double NO_START = -1;

const PromoDataModel::Promotions& promotions() {
    return StaticData::instance().promoData()->promotions();
}

bool isDisplayPromo(const PromoData& promo) {
    return promo.displayData && promo.displayData->type == PromoDisplayData::TYPE_MB && promo.contentData &&
           promo.contentData->type == PromoContentData::TYPE_NONE;
}

bool runsStrictly(const PromoData& promo, double now) {
    return promo.startDate < now && now < promo.expirationDate;
}

/// Not yet shown in this run, and for a player who knows what gems are.
bool isDue(const Ref<PromoData>& promo) {
    // The null test comes first because both callers pass on a lookup that may have found nothing.
    return promo && promo->id != settingsContext().currentMobilePromoId && promo->displayData &&
           TutorialState::ppTutoDone();
}

}

Ref<PromoData> PromoDisplayHelper::getCurrentPromoDisplayInfo() {
    const double now = Time::universal();
    for (const Ref<PromoData>& promo : promotions()) {
        if (isDisplayPromo(*promo) && runsStrictly(*promo, now)) {
            return promo;
        }
    }
    return nullptr;
}

Ref<PromoData> PromoDisplayHelper::getNextPromoDisplayInfo() {
    const Ref<PromoData> current = getCurrentPromoDisplayInfo();
    // Counts from the end of the current sale, so one that overlaps it is passed over. With an end
    // at 200 and starts at 150, 300 and 250, the answer is the one at 250; of equal starts, the
    // first in the list stays.
    const double threshold = current ? current->expirationDate : Time::universal();
    Ref<PromoData> next;
    for (const Ref<PromoData>& promo : promotions()) {
        if (isDisplayPromo(*promo) && promo->startDate > threshold && (!next || promo->startDate < next->startDate)) {
            next = promo;
        }
    }
    return next;
}

Ref<PromoData> PromoDisplayHelper::getPromoDisplayInfoFromTs(double ts) {
    for (const Ref<PromoData>& promo : promotions()) {
        if (isDisplayPromo(*promo) && promo->startDate == ts) {
            return promo;
        }
    }
    return nullptr;
}

Ref<PromoData> PromoDisplayHelper::getCurrentPromoData() {
    const double now = Time::universal();
    for (const Ref<PromoData>& promo : promotions()) {
        if (runsStrictly(*promo, now)) {
            return promo;
        }
    }
    return nullptr;
}

double PromoDisplayHelper::mbiiToPriceRatio(MobileBuyableItemInfo& offer) {
    // On mobile a positive discount on the offer itself takes precedence, and its promotion is
    // then not looked at.
    if (TamselConfig::instance().isMobile() && offer.mobilePromoDisplay > 0) {
        return 1 - offer.mobilePromoDisplay / 100;
    }
    const Ref<PromoData>& promo = offer.promoData();
    return promo ? promo->priceRatio() : 1;
}

double PromoDisplayHelper::VgToPriceRatio(int vgType, int itemId) {
    PromoFilter running;
    running.itemType = itemId;
    running.now = Time::universal();
    // A promotion of the popup's display type sets no price here, even when its content names this
    // good.
    running.isNotDisplayType = PromoDisplayData::TYPE_MB;
    const auto found = StaticData::instance().promoData()->filter(vgType, running);
    if (found.size() > 1) {
        warning(fmt::format("Found more than one promo data for vg [ {} ], item [ {} ]", vgType, itemId));
    }
    // Several matches lead to no more than the warning; the first in calendar order sets the
    // price.
    return found.empty() ? 1 : found.front()->priceRatio();
}

bool hasMobilePromoToDisplay() {
    return !TamselConfig::instance().isCanvas() && isDue(PromoDisplayHelper::getCurrentPromoDisplayInfo());
}

double hasNextMobilePromoAvailable() {
    if (TamselConfig::instance().isCanvas()) {
        return NO_START;
    }
    const Ref<PromoData> next = PromoDisplayHelper::getNextPromoDisplayInfo();
    // A next sale that is not due counts as none; the search does not go on to later ones.
    return isDue(next) ? next->startDate : NO_START;
}

bool SilentPromoHelper::udpateOffers(const BuyableList& offers) const {
    if (!isActive()) {
        return false;
    }
    const StaticGameData& global = StaticData::instance().global();
    const int types[] = {global.silentVgTwelveId(), global.silentVgTenId(), global.silentVgFiveId()};
    bool tagged = false;
    // Walks backwards from the last offer: with five offers, indices 4, 3 and 2 take the three
    // types in turn. The second bound keeps the unsigned subtraction from wrapping when there are
    // fewer than three offers.
    for (std::size_t k = 0; k < std::size(types) && k < offers.size(); ++k) {
        MobileBuyableItemInfo& offer = *offers[offers.size() - 1 - k];
        if (!offer.promoData()) {
            offer.PromoVgType = types[k];
            tagged = true;
        }
    }
    return tagged;
}

}
