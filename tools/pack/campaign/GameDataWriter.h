#pragma once

#include "pack/campaign/description/Campaign.h"
#include "pack/draw/Illustrations.h"
#include "platform/core/Json.h"

#include <functional>

namespace quarrow::pack {

/// The game data file in English.
Json writeGameData(const Campaign& campaign, const Illustrations& illustrations);

/// Visits every text of a game data file that players read.
void forEachText(Json& file, const std::function<void(std::string&)>& visit);

}
