#pragma once

#include "features/shop/bank/TabContentProviders.h"
#include "features/shop/bank/WebOfferLineup.h"
#include "lumo/time/OneShotTimer.h"

namespace quarrow::inline domain {
class CanvasUserInfo;
class MobileBuyableItemInfo;
class PpModel;
class ProgressController;
class SessionModel;
class SilentPromoHelper;
}

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

class BaseRow;
class OffersCondition;
class ClassicRow;
class SpecialRow;
class PpTutoHelper;
class StarterPackOfferHelper;

/// What the bank was opened with.
struct BankOpening {
    unsigned context = 1;
    bool isGridMode = false;
    int curPp = 0;
    int requiredPp = 0;
};

/// The rows of the bank's tab: a special row on top (the gems tutorial's gift, or a starter offer), then gem packs.
/// This base performs a gem row's purchase, and its own line-up is the web layout's, by payer profile.
class PpOfferProvider : public EmptyTabContentProvider {
public:
    PpOfferProvider(BankOpening opening, const Ref<SessionModel>& sessionModel,
                    const Ref<ProgressController>& progressController, const Ref<PpModel>& ppCache,
                    const Ref<EventDispatcher>& globalDispatcher, const Ref<ScreenController>& screenController);

    /// The web layout's line-up.
    void refresh() override;
    int numOffersDisplayed() const { return _numOffersDisplayed; }
    bool hasTutoRow() const override { return bool(tutoRow); }
    void dispose() override;

    Ref<SpecialRow> tutoRow;
    Ref<BaseRow> starterGemRow;
    unsigned lineupType = 0;
    unsigned payerProfile = 0;
    unsigned boPromoApplied = 0;
    unsigned silentPromoApplied = 0;

    static constexpr int WHALE_LIMIT = WebOfferLineup::WHALE_LIMIT;
    static constexpr int MEGA_WHALE_LIMIT = WebOfferLineup::MEGA_WHALE_LIMIT;
    static constexpr int ULTRA_WHALE_LIMIT = WebOfferLineup::ULTRA_WHALE_LIMIT;

    /// 1 to 4, from the gems bought on the web and the average purchase; used by the web layout's line-up only.
    static unsigned userInfoToPayerProfile(const CanvasUserInfo& userInfo, bool isItemOffer);

protected:
    void construct() override;

    /// Chooses the special row, or none; the first rule that holds wins.
    Ref<BaseRow> createSpecialRow();
    /// The purchase of the gem pack of the row.
    void onBuy(const Ref<ClassicRow>& row);
    /// Returns the y of the next row.
    double addRow(const Ref<BaseRow>& row, double y);
    /// Adds the special row, if any, at the top, and returns the y of the first gem row.
    double addSpecialRow(const Ref<BaseRow>& special);
    /// Adds a row for each good, their pack-size pictures stepping by `pictureStep` from `firstPicture`.
    void addGemRows(const BuyableList& goods, int firstPicture, int pictureStep,
                    const Ref<MobileBuyableItemInfo>& bestValue, double y);
    /// Opened for gems alone: from the map, a grid or a step's start, rather than for an item.
    bool isBasicOffer() const;
    /// Someone who has bought gems, on the web or on this device.
    bool isPayer() const;
    /// Drops the helpers of the previous rows.
    void releaseHelpers();

    BankOpening _opening;
    Ref<SessionModel> _sessionModel;
    Ref<ProgressController> _progressController;
    Ref<PpModel> _ppCache;
    Weak<EventDispatcher> _dispatcher;
    Weak<ScreenController> _screenController;
    Ref<SilentPromoHelper> _silentPromoHelper;
    Ref<OffersCondition> _offersCondition;
    Ref<PpTutoHelper> _ppTutoHelper;
    Ref<StarterPackOfferHelper> _starterHelper;
    int _numOffersDisplayed = 0;

private:
    void onTutoGiftTaken();
    void onStarterPackSent();
    void startStarterGemsHint();
};

/// The line-up of the tablet layout.
class MobileOffersProvider final : public PpOfferProvider {
public:
    using PpOfferProvider::PpOfferProvider;

    void refresh() override;
};

}
