/*
 * Decides which special offers may be put before the player. refresh() turns the player's state
 * into weights, and the constructor calls it once; later changes in that state count only after
 * another refresh(). The choosing methods lay the weights end to end and see in which stretch a
 * random draw falls, so repeated calls may answer differently. The tutorial, the platform and the
 * test letters can settle an answer before any draw.
 */
#include "features/offers/OffersCondition.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/progress/ProgressController.h"
#include "domain/store/PromoDataModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/offers/SponsorshipState.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/TamselRandTest.h"
#include "lumo/time/Time.h"
#include "platform/core/RandomSource.h"

namespace quarrow::inline features {
namespace {

constexpr int NPP_WEIGHT = 30;
constexpr int OFFER_WEIGHT = 10;

/// The weight of no offer, by the gems bought on the web.
int noOfferWeight(int gemsBought) {
    // The steps run from high to low and the comparison is strict, so the first match is the right
    // one: 1001 gems give 50, 1000 give 40, 60 give 30 and 5 give 25. With 0 gems no step matches
    // and OFFER_WEIGHT, 10, is returned.
    constexpr std::array<std::pair<int, int>, 5> steps{{{1000, 50}, {100, 40}, {50, 30}, {10, 27}, {0, 25}}};
    for (const auto& [above, weight] : steps) {
        if (gemsBought > above) {
            return weight;
        }
    }
    return OFFER_WEIGHT;
}

bool isLetter(const char* key, const char* letter) {
    return TamselRandTest::instance().getVal(key) == letter;
}

}

OffersCondition::OffersCondition(const Ref<SponsorshipState>& sponsorship, const Ref<CanvasUserInfo>& userInfo,
                                 const Ref<ProgressController>& progress)
    : _sponsorship(sponsorship), _userInfo(userInfo), _progress(progress) {
    refresh();
}

void OffersCondition::refresh() {
    _aw = 0;
    const Ref<GameModel> gameModel = _progress ? _progress->igameModel() : nullptr;
    // gameModel is tested first: it is non-null only when _progress is, so the later uses of
    // _progress are covered by the same test.
    _bw = gameModel && StarterPackPurchaseHelper::isStarterPackAvailable(_userInfo, *gameModel, _progress->season(),
                                                                         &_progress->bonusbox())
              ? OFFER_WEIGHT
              : 0;
    _dw = _sponsorship && _sponsorship->usePackNormal() ? OFFER_WEIGHT : 0;
    // A negative count leaves _ew as it was, which is 0 after construction.
    if (_userInfo && _userInfo->ppBoughtFb >= 0) {
        _ew = noOfferWeight(_userInfo->ppBoughtFb);
    }
}

int OffersCondition::StarterPackOrNPP() const {
    if (!TutorialState::ppTutoDone()) {
        return OFFER_NONE;
    }
    const int npp = hasOfferOfType(OFFER_NPP) ? NPP_WEIGHT : 0;
    // No offer has no share in this draw. With npp at 0 and _bw at 10, a random value of 0.7 gives
    // 7, which is below 10, so the starter pack is chosen; with both at 0 the answer is
    // OFFER_NONE.
    const double draw = RandomSource::instance().next() * (npp + _bw);
    if (npp > 0 && draw < npp) {
        return OFFER_NPP;
    }
    return _bw > 0 && draw < npp + _bw ? OFFER_START_PACK : OFFER_NONE;
}

bool OffersCondition::hasNoAdsIcon() const {
    return TamselABTests::showNoAdsIcon() && RemoveAdsVGHelper::isRemoveAdsBuyable();
}

bool OffersCondition::isStarterPackDisplayable() const {
    const Ref<GameModel> gameModel = _progress ? _progress->igameModel() : nullptr;
    return gameModel &&
           StarterPackPurchaseHelper::isStarterPackDisplayable(_userInfo, *gameModel, _progress->season(), nullptr);
}

int OffersCondition::getOfferType() const {
    // Letter "c" is tested first, so it wins over the tutorial and platform checks below.
    if (isLetter("bank_special_offer", "c")) {
        return OFFER_SPONSORSHIP_PACK;
    }
    if (isLetter("bank_special_offer", "d") || !TutorialState::EoFUE() || TamselConfig::instance().isMobile()) {
        return OFFER_NONE;
    }
    // Here _ew is the stretch for no offer. With _aw 0, _bw 10 and _ew 30, a random value of 0.2
    // gives 8 and the starter pack, while 0.5 gives 20 and no offer.
    const double draw = RandomSource::instance().next() * (_aw + _bw + _ew);
    if (_aw > 0 && draw < _aw) {
        return OFFER_NPP;
    }
    return _bw > 0 && draw < _aw + _bw ? OFFER_START_PACK : OFFER_NONE;
}

bool OffersCondition::hasOfferOfType(int type) const {
    if (!TutorialState::ppTutoDone() || TamselConfig::instance().isMobile()) {
        return false;
    }
    switch (type) {
    case OFFER_START_PACK:
        return _bw > 0;
    case OFFER_SPONSORSHIP_PACK:
        // Letter "c" of bank_special_offer is enough by itself. Otherwise _dw must be above 0, the
        // landing letter must not be "b", and either the 0.05 chance comes up or the landing
        // letter is "c".
        return (_dw > 0 &&
                (RandomSource::instance().next() < LANDING_POPUP_OFFER_PROBA ||
                 isLetter("landing_special_offer", "c")) &&
                !isLetter("landing_special_offer", "b")) ||
               isLetter("bank_special_offer", "c");
    default:
        return false;
    }
}

bool OffersCondition::hasPromoIcon() {
    if (!TutorialState::ppTutoDone() || TamselConfig::instance().isMobile()) {
        return false;
    }
    // One reading of the clock serves the whole loop, so the promotions are all judged at the same
    // moment.
    const double now = Time::universal();
    bool hasGemContent = false;
    bool hasPopup = false;
    for (const Ref<PromoData>& promo : StaticData::instance().promoData()->promotions()) {
        if (promo->runsAt(now)) {
            // The flags gather over all running promotions, so one may bring the gem content and
            // another the popup.
            hasGemContent = hasGemContent || (promo->contentData && promo->contentData->type == "8");
            hasPopup = hasPopup || (promo->displayData && promo->displayData->type == PromoDisplayData::TYPE_MB);
        }
    }
    return hasGemContent && hasPopup;
}

}
