#pragma once

#include "features/map/MapScreenParams.h"

namespace quarrow::inline features {

/// The route to a bonus page: the quest and season of its box, the page to show first, and whether that page is to
/// break its padlock on arrival. The menu bar over the page shows no gallery button.
class PageScreenParams final : public MapMenuParams {
public:
    PageScreenParams(int saga, int season, int page = 0, bool unlock = false)
        : MapMenuParams(saga, false), seasonId(season), pageIndex(page), unlockMode(unlock) {}

    const int seasonId;
    const int pageIndex;
    /// The page clears it once it has asked its padlock to open.
    bool unlockMode;
};

}
