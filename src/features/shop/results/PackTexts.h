#pragma once

#include "platform/core/Object.h"

#include <string>

namespace quarrow::inline domain {
class BoPack;
class MobileBuyableItemInfo;
}

namespace quarrow::inline features {

/// What the result popups say about packs.
namespace PackTexts {

/// The pack of the game data with that id, else the reward pack; empty for neither.
Ref<BoPack> packOf(int id);
int packToBoosterCount(const BoPack& pack);
/// The gems of its first gem reward, 0 without one.
int packToGemCount(const BoPack& pack);
/// "60 Gems", "1 Gem", or empty without gems.
std::string packToGemString(const BoPack& pack);
/// "60 Gems + 1 x Health Kit + 1 x Row Solver".
std::string packToString(const BoPack& pack);
/// The starter pack being bought, and a good bought with the starter gems.
Ref<BoPack> currentStarterPack();
Ref<MobileBuyableItemInfo> currentStarterItem();

}

}
