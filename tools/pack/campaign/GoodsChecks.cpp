/*
 * Compares the goods in loaded game data with the ids, kinds and amounts that the constants here
 * fix. Each mismatch goes to the findings and the checks carry on, so one run reports as many as
 * it can. Items are looked at by id and class; packs first pass a common check of price and
 * rewards, and those with fixed contents are then compared by amount.
 */
#include "pack/campaign/CampaignChecks.h"
#include "platform/core/Strings.h"

#include <ranges>

namespace quarrow::pack {
namespace {

constexpr int HP_MAX = 5;
constexpr int STARTER_PACK_ID = 1;
constexpr int STARTER_GEMS_ID = 25;
/// A starter pack can be offered as soon as this many boosters are unlocked; bonus levels can then lead to any of them.
constexpr int BOOSTERS_FOR_STARTER_PACKS = 4;
constexpr int ALL_BOOSTERS = 7;

struct Booster {
    int id;
    int category;
    /// 0 where the value is free to choose.
    int selector = 0;
};

constexpr std::array<Booster, ALL_BOOSTERS> BOOSTERS{{
    {15, BoBooster::CATEGORY_REFILL},
    {16, BoBooster::CATEGORY_SOLVER},
    {78, BoBooster::CATEGORY_SELECTOR, BoBooster::ACTION_SELECTOR_BLOC},
    {74, BoBooster::CATEGORY_SELECTOR, BoBooster::ACTION_SELECTOR_HORIZONTAL},
    {13, BoBooster::CATEGORY_FREEZE},
    {77, BoBooster::CATEGORY_SELECTOR, BoBooster::ACTION_SELECTOR_VERTICAL},
    {76, BoBooster::CATEGORY_SHIELD},
}};

/// The ids under which the store knows their prices. The kits give five lives down to one.
constexpr std::array HEALTH_KITS{57, 286, 287, 288, 289};
const std::map<int, std::vector<int>> CONTINUES{{BoContinue::CATEGORY_OUT_OF_DP, {58, 190, 191, 192, 193}},
                                                {BoContinue::CATEGORY_OUT_OF_TIME, {59, 194, 195, 196, 197}}};

constexpr std::array STARTER_PACKS{1, 18, 19, 20, 21, 22, 23, 24};

/// A pack whose content the store's product fixes.
struct StorePack {
    int id;
    int gems;
    int boosters;
};

constexpr std::array<StorePack, 6> STORE_PACKS{
    {{STARTER_GEMS_ID, 14, 0}, {9, 100, 8}, {11, 1001, 0}, {14, 500, 0}, {15, 250, 7}, {17, 54, 0}}};

void checkItems(const BoItemInfos& items, Findings& findings) {
    for (const auto& [id, category, selector] : BOOSTERS) {
        // An item of another class comes back empty, so a missing booster and one of the wrong
        // class lead to the same finding, and the conditions after the first are not evaluated.
        const auto booster = items.getItemById(id).as<BoBooster>();
        findings.expect(booster && booster->category() == category && booster->amount() > 0 &&
                            (selector == 0 || booster->value() == selector),
                        "booster {} is missing or of the wrong kind", id);
    }
    // The order of the ids matters: 57 must give 5 lives, 286 must give 4, and so on down to 289
    // with 1. The list is as long as HP_MAX.
    for (int lives = HP_MAX; const int id : HEALTH_KITS) {
        const auto kit = items.getItemById(id).as<BoHealthKit>();
        findings.expect(kit && kit->hpGain() == lives, "health kit {} must give {} lives", id, lives);
        --lives;
    }
    for (const auto& [category, ids] : CONTINUES) {
        for (const int id : ids) {
            const auto item = items.getItemById(id).as<BoContinue>();
            findings.expect(item && item->category() == category, "continue {} must be of category {}", id, category);
        }
    }
}

/// Gives the pack when it is there, with a price and with gems first.
Ref<BoPack> checkPack(const BoPacks& packs, int id, int boostersUnlocked, Findings& findings) {
    Ref<BoPack> pack = packs.getPackById(id);
    // The order of the conditions counts: the pack must be there before its price is read, and its
    // rewards must not be empty before the first is looked at.
    if (!findings.expect(pack && pack->currencyPrice().hasCurrency(CurrencyPrice::C_USD) && !pack->rewards().empty() &&
                             pack->rewards().front().type() == MobileReward::TYPE_PP,
                         "pack {} needs a price in dollars and gems as its first reward", id)) {
        return nullptr;
    }
    // The table must have at least this many entries, as first does not check the count.
    const auto unlocked = StaticGameData::boosterUnlockByLevel().first(static_cast<std::size_t>(boostersUnlocked));
    // The gems in front were checked above. A booster may appear more than once, and in pack 9 it
    // has to, with 8 boosters out of 7 unlocked.
    for (const MobileReward& reward : pack->rewards() | std::views::drop(1)) {
        findings.expect(reward.type() == MobileReward::TYPE_ITEM &&
                            std::ranges::count(unlocked, reward.value(), &BoosterUnlock::itemId) > 0,
                        "pack {} sells {}, which is not a booster unlocked by then", id, reward.toString());
    }
    // Given back even when a booster was found wrong, so that the caller still compares the
    // amounts.
    return pack;
}

void checkPacks(const BoPacks& packs, Findings& findings) {
    for (const int id : STARTER_PACKS) {
        checkPack(packs, id, BOOSTERS_FOR_STARTER_PACKS, findings);
    }
    for (const auto& [id, gems, boosters] : STORE_PACKS) {
        // A null pack has already been reported and is passed over.
        if (const Ref<BoPack> pack = checkPack(packs, id, ALL_BOOSTERS, findings)) {
            // Pack 9 must start with 100 gems and hold 1 + 8 = 9 rewards.
            findings.expect(pack->rewards().front().value() == gems && std::ssize(pack->rewards()) == 1 + boosters,
                            "pack {} must hold {} gems and {} boosters", id, gems, boosters);
        }
    }
    // Takes the first match in the order of the packs, whatever the case of the letters. Another
    // pack with both words in its name must therefore come after pack 25.
    const auto starterGems = std::ranges::find_if(packs.packs(), [](const Ref<BoPack>& pack) {
        const std::string name = asciiLower(pack->packName());
        return containsText(name, "starter") && containsText(name, "gem");
    });
    // The test against the end guards the dereference after it.
    findings.expect(starterGems != packs.packs().end() && (*starterGems)->id() == STARTER_GEMS_ID,
                    "pack {} must be the first whose name holds \"starter\" and \"gem\"", STARTER_GEMS_ID);
}

}

void checkGoods(const StaticData& data, Findings& findings) {
    const StaticGameData& global = data.global();
    // The messages here spell the numbers out, so whoever changes one of these constants has to
    // change the text with it.
    findings.expect(global.hpMax() == HP_MAX && global.hpStartGameDec() == 1,
                    "hp.max must be 5 and hp.start_game_dec 1");
    findings.expect(global.starterPackId() == STARTER_PACK_ID && global.starterGemsId() == STARTER_GEMS_ID,
                    "packs.starter must be 1 and packs.starter_gems 25");
    // Looked up among the reward packs, a list apart from the packs that checkPacks goes through.
    findings.expect(data.rewardPacks().getPackById(global.sponsorshipRewardPackId()) != nullptr,
                    "sponsor_reward.pack_id names no reward pack");
    checkItems(data.itemInfos(), findings);
    checkPacks(data.packs(), findings);
}

}
