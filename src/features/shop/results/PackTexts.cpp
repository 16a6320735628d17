/*
 * Finds a pack by id. The ordinary packs are searched first, so they win over a reward pack with
 * the same id.
 */
#include "features/shop/results/PackTexts.h"

#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"

namespace quarrow::inline features::PackTexts {

Ref<BoPack> packOf(int id) {
    const StaticData& data = StaticData::instance();
    const Ref<BoPack> pack = data.packs().getPackById(id);
    return pack ? pack : data.rewardPacks().getPackById(id);
}

}
