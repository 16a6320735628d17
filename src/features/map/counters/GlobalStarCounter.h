#pragma once

#include "features/map/counters/BaseBarCounter.h"

namespace quarrow::inline features {

/// The stars won in a quest's season and on its bonus box. It never counts up.
class GlobalStarCounter final : public BaseBarCounter {
public:
    static constexpr int GLOBAL_STAR_COUNTER_OLD_VALUE = NOT_SHOWN_YET;

    explicit GlobalStarCounter(bool isMainQuest, const Ref<Sprite>& classicContainer = nullptr)
        : BaseBarCounter({.icon = isMainQuest ? "icon/icon_map_star_global_main" : "icon/icon_map_star_global_hard",
                          .iconYOffset = 12,
                          .minWidth = 72,
                          .tooltipType = T_GSTAR,
                          .rightMargin = 12,
                          .topMargin = 1},
                         classicContainer) {}

private:
    int oldValue() const override { return GLOBAL_STAR_COUNTER_OLD_VALUE; }
};

}
