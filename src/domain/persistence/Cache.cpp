/*
 * Finds the one model that takes a reward, skipping those already destroyed.
 */
#include "domain/persistence/Cache.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace quarrow::inline domain {

Cache& Cache::instance() {
    return Runtime::get<Cache>();
}

bool Cache::offer(bool (ICacheRewardable::*take)(const MobileReward&), const MobileReward& reward) {
    // Iterates over a copy, so a model may register another meanwhile.
    const auto models = _models;
    return std::ranges::any_of(models, [&](const auto& model) { return model && (*model.*take)(reward); });
}

}
