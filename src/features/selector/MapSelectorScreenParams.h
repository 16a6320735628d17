#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <limits>

namespace quarrow::inline features {

/// What the episode selector shows, and on which card it opens.
class MapSelectorScreenParams : public Object {
public:
    static constexpr int NO_PREFERENCE = std::numeric_limits<int>::max();

    MapSelectorScreenParams(bool hard, int season, bool unlocked, int preferred = NO_PREFERENCE, bool refresh = false)
        : preferredMapId(preferred), unlockedMap(unlocked), isHardSaga(hard), seasonId(season), isRefresh(refresh) {}

    /// A map's id, -1 for the last card or -2 for the bonus card.
    int preferredMapId;
    /// The newest card is unlocked before the player's eyes.
    bool unlockedMap;
    bool isHardSaga;
    int seasonId;
    /// The selector is being rebuilt in place.
    bool isRefresh;
};

/// For a selector that takes the place of another without a fade, and calls back once it is there.
class MapSelectorScreenSwapParams final : public MapSelectorScreenParams {
public:
    MapSelectorScreenSwapParams(bool hard, int season, bool unlocked, int preferred = NO_PREFERENCE,
                                const Callback<>& onShown = {}, bool refresh = true)
        : MapSelectorScreenParams(hard, season, unlocked, preferred, refresh), callback(onShown.retained()) {}

    Callback<> callback;
};

}
