#pragma once

#include "features/map/counters/BaseBarCounter.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline features {

/// The treasures found, out of those that there are.
class TreasureCounter final : public BaseBarCounter {
public:
    explicit TreasureCounter(const Ref<Sprite>& classicContainer = nullptr)
        : BaseBarCounter(
              {.icon = "icon/icon_map_treasure", .iconYOffset = 13, .tooltipType = T_TREASURE, .rightMargin = 15},
              classicContainer) {}

    /// The map writes it after each update, and the episode selector resets it.
    static int& TREASURE_COUNTER_OLD_VALUE() { return Runtime::get<LastShown>().count; }

private:
    struct LastShown {
        int count = NOT_SHOWN_YET;
    };

    int oldValue() const override { return TREASURE_COUNTER_OLD_VALUE(); }
};

}
