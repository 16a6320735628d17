#pragma once

#include "domain/persistence/DataStore.h"
#include "domain/persistence/datastore/TamselDataState.h"

namespace quarrow::inline domain {

/// The game's data store, with an accessor and a save rule for each value. A value that only grows or only shrinks
/// ignores a write the other way. Whoever changes a node that is handed out calls save() themselves.
class TamselDataStore : public DataStore {
public:
    /// Stages of the bonus content's tutorial; -1 before it begins.
    static constexpr int BT_STEP_MB = 0;
    static constexpr int BT_STEP_CARD = 1;
    static constexpr int BT_STEP_SPOT = 2;
    static constexpr int BT_STEP_LOCK = 3;
    static constexpr int BT_STEP_COUNTER = 4;
    static constexpr int BT_STEP_COMPLETE = 5;

    /// The store made last. Throws EmptyPointerError before there is one.
    static TamselDataStore& instance();
    /// Whether there is a store yet, with its values loaded.
    static bool ready();

    explicit TamselDataStore(const Ref<CacheSerizalizer>& serializer) : DataStore(serializer) {}

    TamselDataState& tamselState() const { return static_cast<TamselDataState&>(state()); }

    /// Turns true for good, and is saved, on the first read more than six hours after the installation.
    bool fuePeriodExpired();
    int ppTutoState() const { return tamselState().ppTutoState.value(); }
    void setPpTutoState(int stage);
    int bonusTutoStage() const { return tamselState().bonusTutoStage.value(); }
    void setBonusTutoStage(int stage);
    int legendaryTutoCount() const { return tamselState().legendaryTutoCount.value(); }
    void setLegendaryTutoCount(int count);
    int legendaryTutoMapOffset() const { return tamselState().legendaryTutoMapOffset.value(); }
    void setLegendaryTutoMapOffset(int offset);
    bool tutoEnd() const { return tamselState().tutoEnd.value(); }
    void setTutoEnd(bool done);
    bool tutoHeavy() const { return tamselState().tutoHeavy.value(); }
    void setTutoHeavy(bool done);
    bool tutoTrap() const { return tamselState().tutoTrap.value(); }
    void setTutoTrap(bool done);
    bool tutoPoison() const { return tamselState().tutoPoison && tamselState().tutoPoison->value(); }
    void setTutoPoison(bool done);
    bool tutoDoober() const { return tamselState().tutoDoober.value(); }
    void setTutoDoober(bool done);
    bool tutoSwipe() const { return tamselState().tutoSwipe.value(); }
    void setTutoSwipe(bool done);
    bool hintCrossToolDone() const { return tamselState().hintCrossToolDone.value(); }
    void setHintCrossToolDone(bool done);

    int ipadPpBought() const { return tamselState().ipadPpBought.value(); }
    void setIpadPpBought(int gems);
    bool starterPackAvailable() const { return tamselState().starterPackAvailable.value(); }
    void setStarterPackAvailable(bool available);
    DataMaxInt& periodicOfferIdObject() const;
    int periodicOfferId() const { return periodicOfferIdObject().value(); }
    void setPeriodicOfferId(int id);
    int nppDisplayCount() const { return tamselState().nppDisplayCount.value(); }
    void setNppDisplayCount(int count);

    bool boughtVGNoAds() const { return tamselState().boughtVGNoAds.value(); }
    void setBoughtVGNoAds(bool bought);
    int adsDisplayCount() const { return tamselState().adsDisplayCount.value(); }
    bool hasSeenAds() const { return adsDisplayCount() > 0; }
    void incrementAdsDisplayCount();

    const std::optional<std::string>& mobileVersion() const { return tamselState().mobileVersion.value(); }
    void setMobileVersion(const std::string& version);
    DataUnsigned& mobileGatingNotifTs() const { return tamselState().mobileGatingNotifTs; }
    DataInt& mobileGatingNotifId() const { return tamselState().mobileGatingNotifId; }
    LandingUids& reengagedUids() const { return tamselState().reengagedUids; }

    AccuracyInfo& mainAccuracy() const { return tamselState().skills.main; }
    AccuracyInfo& legendaryAccuracy() const { return tamselState().skills.legend; }
    VelocityInfo& velocity() const { return tamselState().velocity.overall; }
    VelocityInfo& velocityTimed() const { return tamselState().velocity.timed; }
    VelocityInfo& velocityStars() const { return tamselState().velocity.stars; }
    VelocityInfo& velocityTimedStars() const { return tamselState().velocity.timedStars; }
    VelocityInfo& velocityPreliminary() const { return tamselState().velocity.preliminary; }
    VelocityInfo& velocityBonusStars() const { return tamselState().velocity.bonusStars; }
    VelocityInfo& velocityBonus() const { return tamselState().velocity.bonus; }

private:
    /// AtOnce, for a value that must reach the disk with what was written just before it.
    enum class Written { AtNextSyncPoint, WithinASecond, AtOnce };

    void construct() override;
    std::unique_ptr<DataState> createState() const override;

    template <class T>
    void write(DataValue<T>& node, const std::type_identity_t<T>& value, Written when);
    template <class T>
    void writeIfDifferent(DataValue<T>& node, const std::type_identity_t<T>& value, Written when);
};

}
