#pragma once

#include "domain/economy/MobileReward.h"
#include "platform/core/Callback.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline domain {
class BoPack;
class BonusBoxState;
class CanvasUserInfo;
class GameModel;
class MobileBuyableItemInfo;
class PpModel;
class SeasonState;
class SessionModel;
}

namespace quarrow::inline features {

/// The starter pack: the rules of when it may be offered, how its pack reads, and, as an object made for one popup,
/// the pack chosen for the player's progress and its purchase. The pack grows with the progress, while the store sells
/// one product at one price whose rewards are replaced by the pack's.
class StarterPackPurchaseHelper : public Object {
public:
    /// Where the offer is made, carried by the purchase as "purchase_context".
    static constexpr int CONTEXT_LANDING = 0;
    static constexpr int CONTEXT_ICON = 1;
    static constexpr int CONTEXT_BANK = 2;

    /// Read at one index: the progress index below which each pack is chosen, its id and its discount.
    static constexpr std::array SP_ALT_LVL{45, 60, 90, 120, 150, 210, 270, 330};
    static constexpr std::array SP_ALTERNATE{1, 18, 19, 20, 21, 22, 23, 24};
    static constexpr std::array SP_PERCENT{40, 50, 60, 70, 75, 80, 85, 90};

    /// Made for each helper with the reset option.
    static constexpr int DISPLAY_COUNTDOWN = 5;

    StarterPackPurchaseHelper(const Ref<EventDispatcher>& dispatcher, const Ref<SessionModel>& sessionModel,
                              int context, bool autoResetDisplayCounter = true);

    // The rules.

    /// The pack could be sold now. Asks for the store's details when they are missing, and answers false meanwhile. The
    /// web edition asks instead that no gems were bought on the web and that every booster that unlocks is unlocked.
    static bool isStarterPackAvailable(const Ref<CanvasUserInfo>& userInfo, const GameModel& gameModel,
                                       const SeasonState& season, const BonusBoxState* bonus);
    /// The pack may open its popup now. Steps the display counter whenever the pack is available.
    static bool isStarterPackDisplayable(const Ref<CanvasUserInfo>& userInfo, const GameModel& gameModel,
                                         const SeasonState& season, const BonusBoxState* bonus);
    /// The next available check will show the pack.
    static bool willTrigger();
    /// No gems were bought on this device (in the web edition, on the web), so the starter gems may be offered.
    static bool isStartGemsAvailable(const SeasonState& season, const BonusBoxState* bonus,
                                     const Ref<CanvasUserInfo>& userInfo = {});
    /// The player is short of gems for a price, and the starter gems would help.
    static bool isCustomStarterVGDisplay(const SeasonState& season, const BonusBoxState* bonus, int price,
                                         const PpModel& gems, const Ref<CanvasUserInfo>& userInfo = {});
    /// The levels reached in both quests, and with a bonus state the bonus spots of each quest plus 1 each.
    static int computeCurrentProgressIndex(const SeasonState& season, const BonusBoxState* bonus);

    /// "pp_starter_" and the game data's starter pack; empty when the store has none.
    static Ref<MobileBuyableItemInfo> StarterPackRegular();
    /// "pp_starter_gems_" and the game data's starter gems.
    static Ref<MobileBuyableItemInfo> StarterPackRegular25();

    // The texts of a pack.

    static std::string packToString(const Ref<BoPack>& pack);
    static std::string packToGemString(const Ref<BoPack>& pack);
    static int packToGemCount(const Ref<BoPack>& pack);
    static std::string packToBoosterString(const Ref<BoPack>& pack);
    static int packToBoosterCount(const Ref<BoPack>& pack);
    /// The same texts for the gems and boosters among rewards.
    static std::string rewardsToString(const std::vector<MobileReward>& rewards);
    static std::string rewardsToGemString(const std::vector<MobileReward>& rewards);
    static std::string rewardsToBoosterString(const std::vector<MobileReward>& rewards);

    /// What the purchase in progress is about, for the success popup. The factory clears both at each result.
    static Ref<BoPack>& currentStarterPack();
    static Ref<MobileBuyableItemInfo>& currentStarterItem();

    // One offer.

    const Ref<BoPack>& pack() const { return _pack; }
    int percentOff() const;
    /// The pack of the first line of the progress tables.
    bool isOriginal() const;
    /// The web edition's record of the pack, under the pack's own product; empty without a pack or such a product.
    Ref<MobileBuyableItemInfo> packMobileBuyableItemInfo() const;
    int context() const { return _starterPackContext; }
    /// Sends the purchase, if there is a pack.
    virtual void triggerPurchase();
    void dispose() override {}

    /// Set by the popup to its close action; the success callback of the purchase.
    Callback<> closeStarterPackMb;

protected:
    static int progressToPackIndex(int progressIndex);
    int currentPackIndex() const;
    virtual void refreshPack();
    /// Sends "buy_event" for the good with the pack's rewards, and with what else the sale owes.
    void sendPurchase(const Ref<MobileBuyableItemInfo>& good, std::vector<MobileReward> alsoOwed = {});

    Weak<EventDispatcher> _dispatcher;
    Ref<SessionModel> _sessionModel;
    Ref<CanvasUserInfo> _userInfos;
    int _starterPackContext;
    Ref<BoPack> _pack;

    void construct() override;
};

}
