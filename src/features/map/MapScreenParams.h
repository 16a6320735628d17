#pragma once

#include "platform/core/Object.h"

#include <string>

namespace quarrow::inline features {

/// What the menu bar needs to know of the screen beneath it: a map, or a bonus page.
class MapMenuParams : public Object {
public:
    explicit MapMenuParams(int saga, bool withGallery = true, std::string pack = {})
        : packageId(std::move(pack)), sagaId(saga), hasTreasureGallery(withGallery) {}

    /// The map's texture pack; empty over a bonus page.
    const std::string packageId;
    const int sagaId;
    const bool hasTreasureGallery;
};

class MapScreenParams final : public MapMenuParams {
public:
    static constexpr int NO_STEP = -1;

    MapScreenParams(std::string pack, bool unlockedStep, int saga, int step = NO_STEP, bool fromGrid = false)
        : MapMenuParams(saga, true, std::move(pack)), landingStep(step), ads(fromGrid), hasUnlockedStep(unlockedStep) {}

    /// Is started once the map has arrived.
    const int landingStep;
    /// The map is entered from a grid.
    const bool ads;
    const bool hasUnlockedStep;
};

}
