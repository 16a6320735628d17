#pragma once

#include "domain/persistence/Cache.h"
#include "domain/persistence/MobileCachable.h"
#include "platform/inject/Bindable.h"

namespace quarrow::inline domain {

/// The player's lives. They come back one period at a time, counted from a stored time stamp whenever update() is
/// called; the model has no timer of its own.
class HpModel : public MobileCachable, public ICacheRewardable {
public:
    /// From the game data.
    struct Rules {
        /// Seconds a period.
        int moreInGD;
        /// Lives a period.
        int moreInIncGD;
        int hpInitGD;
        int hpMaxGD;
        int startGameHpDecGD;
    };

    /// What all lives models share.
    struct Statics {
        /// The lives as of the last save.
        int staticHp = 0;
        /// Developer hooks: endless lives, and unless 0 the seconds of a period.
        bool INFINITE_HP_OVERRIDE = false;
        int MORE_IN_OVERRIDE = 0;
    };
    static Statics& statics();

    HpModel(const Rules& rules, const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer), _rules(rules) {}

    int hp() const { return statics().INFINITE_HP_OVERRIDE ? hpMaxGD() : _hp.get(); }
    const Bindable<int>& hpBinding() const { return _hp; }
    int hpMaxGD() const { return _rules.hpMaxGD; }
    /// The lives that a refill gives.
    int missingHp() const { return hpMaxGD() - hp(); }
    int hpInitGD() const { return _rules.hpInitGD; }
    /// The lives that a start takes.
    int startGameHpDecGD() const { return _rules.startGameHpDecGD; }
    int moreInGD() const;

    /// Grants the lives that have come back. True when there were any.
    bool update();
    /// Seconds until the next life, and until the last.
    int nextHpIncr();
    int nextFullHp();

    /// Reserves the cost of a start without taking it. False when too few lives are left or a cost is reserved already.
    bool creditGame();
    bool hasCreditedGame() const { return _currentGameProvision > 0; }
    void confirmGame() { _currentGameProvision = 0; }
    void cancelGame() { _currentGameProvision = 0; }

    /// Takes the cost of a start. False, and takes nothing, when no life is left.
    bool startGame();
    bool canStartGame() const { return hp() > 0; }
    void winHp(int lives);

    bool doReward(const MobileReward& reward) override;
    bool rollback(const MobileReward& reward) override;

    void init() override;
    std::string key() const override { return "user_hp"; }
    void fromObject(const Json& record) override;
    void fromAdmin(const Json& record) override;
    Json toObject() const override;

protected:
    /// Every change of the lives, but for the one that fills them by regeneration.
    virtual void incHpMobile(int change);
    virtual void onRegeneratedFully() {}

private:
    void construct() override;
    static constexpr double NO_PERIOD = -1;

    void preSave() override;
    void doSave();
    void setHp(int lives);
    void startPeriod();
    bool lacksPeriod() const { return hp() < hpMaxGD() && _moreInAt == NO_PERIOD; }
    double elapsedSeconds();

    Rules _rules;
    Bindable<int> _hp;
    /// The epoch second at which the running period began.
    double _moreInAt = NO_PERIOD;
    int _currentGameProvision = 0;
};

}
