#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace quarrow::inline domain {

class MobileReward;

/// A persisted model that can apply a reward and undo it. Both answer whether the reward was one for this model.
class ICacheRewardable {
public:
    virtual ~ICacheRewardable() = default;
    virtual bool doReward(const MobileReward& reward) = 0;
    virtual bool rollback(const MobileReward& reward) = 0;
    /// Keeps a reward paid for that the model cannot apply yet, to apply it once it can.
    virtual bool keep(const MobileReward&) { return false; }
};

/// The reward registry: offers a reward to the models in order of registration, until one takes it.
class Cache {
public:
    static Cache& instance();

    void registerModel(const Ref<ICacheRewardable>& model) { _models.emplace_back(model); }

    /// False when no model took the reward.
    bool reward(const MobileReward& reward) { return offer(&ICacheRewardable::doReward, reward); }
    bool rollback(const MobileReward& reward) { return offer(&ICacheRewardable::rollback, reward); }
    /// For a reward paid for that no model took: false when none keeps it either.
    bool keep(const MobileReward& reward) { return offer(&ICacheRewardable::keep, reward); }

private:
    friend Maker;
    Cache() = default;

    bool offer(bool (ICacheRewardable::*take)(const MobileReward&), const MobileReward& reward);

    std::vector<Weak<ICacheRewardable>> _models;
};

}
