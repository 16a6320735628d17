#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <map>

namespace quarrow::inline domain {

/// A reward that a server event carries.
class IReward : public Object {
public:
    virtual void fromObject(const Json& object) = 0;
};

class NumericReward : public IReward {
public:
    /// Throws for a range whose ends differ.
    void fromObject(const Json& object) override;

    int value = 0;
};

/// Lives, coins and experience.
class HpReward final : public NumericReward {};
class GpReward final : public NumericReward {};
class XpReward final : public NumericReward {};

/// A reward as the game data describes it.
class BoReward : public IReward {
public:
    void fromObject(const Json& object) override;

    unsigned type = 0;
};

class BoNumericReward final : public BoReward {
public:
    explicit BoNumericReward(unsigned least = 0, unsigned most = 0) : min(least), max(most) {}

    void fromObject(const Json& object) override;

    unsigned min;
    unsigned max;
};

/// Makes rewards from their JSON form, by the number in its "type".
class GenericRewardFactory {
public:
    static constexpr int REWARD_HP = 0;
    static constexpr int REWARD_GP = 1;
    static constexpr int REWARD_XP = 9;
    static constexpr const char* FROM_BO_SUFFIX = "fromBo";

    static GenericRewardFactory& instance();

    /// Throws when the key is taken.
    template <class Reward>
    void registerReward(const std::string& key) {
        add(key, {classNameOf(typeid(Reward)), []() -> Ref<IReward> { return make<Reward>(); }});
    }

    /// Empty for a type that is not registered.
    Ref<IReward> rewardFromJsonObject(const Json& object, const std::string& keySuffix = "") const;
    Ref<IReward> createReward(const Json& object, bool fromBo) const {
        return rewardFromJsonObject(object, fromBo ? FROM_BO_SUFFIX : "");
    }

private:
    friend Maker;

    struct Registration {
        std::string className;
        Ref<IReward> (*create)();
    };

    GenericRewardFactory();
    void add(const std::string& key, Registration&& kind);

    std::map<std::string, Registration> _kinds;
};

}
