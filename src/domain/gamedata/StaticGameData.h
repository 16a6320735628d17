#pragma once

#include "domain/gamedata/IStaticDataModule.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace quarrow::inline domain {

/// The step level at which a booster becomes available.
struct BoosterUnlock {
    int level;
    int itemId;
};

/// The global tuning values, addressed in the file by dotted keys such as "hp.max".
class StaticGameData : public IStaticDataModule {
public:
    static constexpr std::string_view ALTERED_PP_OFFER_BASIC_WHALE = "bw";
    static constexpr std::string_view ALTERED_PP_OFFER_BASIC_WHALE_SLOT = "bws";
    static constexpr std::string_view ALTERED_PP_OFFER_ITEM_WHALE = "iw";
    static constexpr std::string_view ALTERED_PP_OFFER_ITEM_WHALE_SLOT = "iws";
    static constexpr std::string_view ALTERED_PP_OFFER_BASIC_MEGA_WHALE = "bm";
    static constexpr std::string_view ALTERED_PP_OFFER_BASIC_MEGA_WHALE_SLOT = "bms";
    static constexpr std::string_view ALTERED_PP_OFFER_ITEM_MEGA_WHALE = "im";
    static constexpr std::string_view ALTERED_PP_OFFER_ITEM_MEGA_WHALE_SLOT = "ims";
    static constexpr std::string_view ALTERED_PP_OFFER_BASIC_ULTRA_WHALE = "bu";
    static constexpr std::string_view ALTERED_PP_OFFER_BASIC_ULTRA_WHALE_SLOT = "bus";
    static constexpr std::string_view ALTERED_PP_OFFER_ITEM_ULTRA_WHALE = "iu";
    static constexpr std::string_view ALTERED_PP_OFFER_ITEM_ULTRA_WHALE_SLOT = "ius";

    [[nodiscard]] std::string_view field() const override { return "global"; }
    void initialize(const Json& value) override;

    /// The key's value, unwrapped when it is a typed one; null when a key that is not mandatory is missing.
    [[nodiscard]] Json getProperty(std::string_view key, bool mandatory = true) const;

    /// Seconds between two regenerations, and the lives that each one adds.
    [[nodiscard]] int hpMoreIn() const { return _hpMoreIn; }
    [[nodiscard]] int hpMoreInInc() const { return _hpMoreInInc; }
    [[nodiscard]] int hpMax() const { return _hpMax; }
    [[nodiscard]] int hpStartGameDec() const { return _hpStartGameDec; }
    /// The lives of a new player, which an A/B test decides.
    [[nodiscard]] static int hpInit();

    [[nodiscard]] int dpHit() const { return _dpHit; }
    [[nodiscard]] double trapDensity() const { return _trapDensity; }
    [[nodiscard]] double trapRatio() const { return _trapRatio; }
    [[nodiscard]] double bonusDpDensity() const { return _bonusDpDensity; }
    [[nodiscard]] double bonusDpRatio() const { return _bonusDpRatio; }
    [[nodiscard]] double bonusTimeDensity() const { return _bonusTimeDensity; }
    [[nodiscard]] double bonusTimeRatio() const { return _bonusTimeRatio; }
    /// The health with which a grid starts. In the phone layout it is drawn anew whenever its refresh flag is up.
    [[nodiscard]] static int gridInitDp(int width, int height);
    /// The same for a whole step of that many cells.
    [[nodiscard]] static int stepInitDp(int cells);
    /// The reference time of a size class (5, 10, 15 or 20), in seconds.
    [[nodiscard]] int gridInitTime(int size5) const;
    /// The health from which a grid's trap damage is worked out.
    [[nodiscard]] int trapBaseDp(int width, int height) const;

    [[nodiscard]] int hardcoreUnlockSagaId() const { return _hardcoreUnlockSagaId; }
    [[nodiscard]] int hardcoreUnlockLevel() const { return _hardcoreUnlockLevel; }
    [[nodiscard]] static std::span<const BoosterUnlock> boosterUnlockByLevel() { return BOOSTER_UNLOCKS; }
    [[nodiscard]] static int totalBoosterUnlockable() { return static_cast<int>(BOOSTER_UNLOCKS.size()); }

    [[nodiscard]] int endStepMaxPublish() const { return _endStepMaxPublish; }
    [[nodiscard]] int passedFriendMaxPublish() const { return _passedFriendMaxPublish; }
    [[nodiscard]] int friendsMaxRequests() const { return _friendsMaxRequests; }
    [[nodiscard]] int friendsMaxPictures() const { return _friendsMaxPictures; }

    /// The gems of a new player, those given by the gems tutorial, and the bank's free gift.
    [[nodiscard]] static int ppInit() { return 0; }
    [[nodiscard]] int userInit() const { return _userInit; }
    [[nodiscard]] int userReward() const { return _userReward; }
    /// The money value of one gem.
    [[nodiscard]] double ppExchangeRate() const { return _ppExchangeRate; }
    [[nodiscard]] const std::vector<int>& defaultPpOfferIds() const { return _defaultPpOfferIds; }
    [[nodiscard]] const std::vector<int>& defaultItemPpOfferIds() const { return _defaultItemPpOfferIds; }
    /// The line-up of one of the ALTERED_PP_OFFER codes.
    [[nodiscard]] std::optional<std::vector<int>> getAlteredPpOffer(std::string_view code) const;
    [[nodiscard]] int silentVgFiveId() const { return _silentVgFiveId; }
    [[nodiscard]] int silentVgTenId() const { return _silentVgTenId; }
    [[nodiscard]] int silentVgTwelveId() const { return _silentVgTwelveId; }
    [[nodiscard]] bool isPpOfferPromoVg(int virtualGoodType) const;

    [[nodiscard]] int sponsorshipRewardPackId() const { return _sponsorshipRewardPackId; }
    [[nodiscard]] int starterPackId() const { return _starterPackId; }
    [[nodiscard]] int starterGemsId() const { return _starterGemsId; }
    [[nodiscard]] int oneChanceOfferPackId() const { return _oneChanceOfferPackId; }

private:
    static constexpr std::array<BoosterUnlock, 7> BOOSTER_UNLOCKS{
        {{6, 15}, {11, 16}, {17, 78}, {20, 74}, {24, 13}, {28, 77}, {33, 76}}};

    [[nodiscard]] int integerAt(std::string_view key) const;
    [[nodiscard]] double numberAt(std::string_view key) const;
    void readPlayValues();
    void readSocialValues();
    void readShopValues();

    std::shared_ptr<const Json> _source;
    int _hpMoreIn = 0;
    int _hpMoreInInc = 0;
    int _hpMax = 0;
    int _hpStartGameDec = 0;
    int _dpHit = 0;
    double _trapDensity = 0;
    double _trapRatio = 0;
    double _bonusDpDensity = 0;
    double _bonusDpRatio = 0;
    double _bonusTimeDensity = 0;
    double _bonusTimeRatio = 0;
    int _hardcoreUnlockSagaId = 0;
    int _hardcoreUnlockLevel = 0;
    int _endStepMaxPublish = 0;
    int _passedFriendMaxPublish = 0;
    int _friendsMaxRequests = 0;
    int _friendsMaxPictures = 0;
    int _userInit = 0;
    int _userReward = 0;
    double _ppExchangeRate = 0;
    std::vector<int> _defaultPpOfferIds;
    std::vector<int> _defaultItemPpOfferIds;
    std::map<std::string_view, std::vector<int>> _alteredPpOffers;
    int _silentVgFiveId = 0;
    int _silentVgTenId = 0;
    int _silentVgTwelveId = 0;
    int _sponsorshipRewardPackId = 0;
    int _starterPackId = 0;
    int _starterGemsId = 0;
    int _oneChanceOfferPackId = 0;
};

}
