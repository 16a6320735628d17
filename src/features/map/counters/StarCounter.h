#pragma once

#include "features/map/counters/BaseBarCounter.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline features {

/// The stars won on a map or page, out of those that it offers.
class StarCounter final : public BaseBarCounter {
public:
    explicit StarCounter(const Ref<Sprite>& classicContainer = nullptr)
        : BaseBarCounter({.icon = "icon/icon_map_star",
                          .iconYOffset = 11,
                          .minWidth = 81,
                          .tooltipType = T_STAR,
                          .rightMargin = 7,
                          .topMargin = 2},
                         classicContainer) {}

    /// The map writes it after each update, and the episode selector resets it.
    static int& STAR_COUNTER_OLD_VALUE() { return Runtime::get<LastShown>().count; }

private:
    struct LastShown {
        int count = NOT_SHOWN_YET;
    };

    int oldValue() const override { return STAR_COUNTER_OLD_VALUE(); }
};

}
