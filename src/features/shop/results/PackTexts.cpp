#include "features/shop/results/PackTexts.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "lumo/i18n/Translate.h"

#include <map>

namespace quarrow::inline features::PackTexts {

Ref<BoPack> packOf(int id) {
    const StaticData& data = StaticData::instance();
    const Ref<BoPack> pack = data.packs().getPackById(id);
    return pack ? pack : data.rewardPacks().getPackById(id);
}

int packToBoosterCount(const BoPack& pack) {
    return int(std::ranges::count(pack.rewards(), MobileReward::TYPE_ITEM, &MobileReward::type));
}

int packToGemCount(const BoPack& pack) {
    const auto gems = std::ranges::find(pack.rewards(), MobileReward::TYPE_PP, &MobileReward::type);
    return gems != pack.rewards().end() ? gems->value() : 0;
}

std::string packToGemString(const BoPack& pack) {
    const auto gems = std::ranges::find(pack.rewards(), MobileReward::TYPE_PP, &MobileReward::type);
    if (gems == pack.rewards().end()) {
        return "";
    }
    return gems->value() > 1 ? Z_("%1 Gems", gems->value()) : Z_("%1 Gem", gems->value());
}

std::string packToString(const BoPack& pack) {
    std::string text = packToGemString(pack);
    // Each booster once, in the order in which the pack first names it.
    std::vector<int> order;
    std::map<int, int> counts;
    for (const MobileReward& reward : pack.rewards()) {
        if (reward.type() == MobileReward::TYPE_ITEM && counts[reward.value()]++ == 0) {
            order.push_back(reward.value());
        }
    }
    for (const int id : order) {
        const auto item = StaticData::instance().itemInfos().getItemById(id);
        text += " + " + std::to_string(counts[id]) + " x " + (item ? item->label() : "");
    }
    return text;
}

Ref<BoPack> currentStarterPack() {
    return nullptr;
}

Ref<MobileBuyableItemInfo> currentStarterItem() {
    return nullptr;
}

}
