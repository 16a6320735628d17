/*
 * Picks the gem packs that the bank lists, their order and the first row's picture. payerProfile()
 * grades the player, alteredCode() turns the grade, the kind of offer and the special row into a
 * key, and choose() looks it up in the tables that fromGameData() filled. Without an entry the
 * default ids serve. Reversal comes last, since the trimming before it works on packs listed from
 * small to large. Nothing is kept between calls.
 */
#include "features/shop/bank/WebOfferLineup.h"

#include "domain/gamedata/StaticGameData.h"

#include <algorithm>
#include <array>

namespace quarrow::inline features::WebOfferLineup {
namespace {

using Game = StaticGameData;

/// The least gems bought, or average purchase, of each profile from the top; an item offer has lower averages.
struct ProfileLimit {
    unsigned profile;
    int ppBought;
    double arpt;
    double itemArpt;
};
// Highest profile first, because payerProfile() returns the first entry that matches.
constexpr std::array<ProfileLimit, 3> PROFILE_LIMITS{{
    {4, ULTRA_WHALE_LIMIT, 30, 30},
    {3, MEGA_WHALE_LIMIT, 10, 5},
    {2, WHALE_LIMIT, 5, 3},
}};

/// By profile 4, 3 and 2: the basic and the item line-ups, each without and with a special row.
struct Codes {
    std::string_view basic, basicSlot, item, itemSlot;
};
// The order must stay 4, 3, 2: alteredCode() indexes it by TOP_PROFILE - payerProfile, so profile
// 3 reads entry 1.
constexpr std::array<Codes, 3> CODES{{
    {Game::ALTERED_PP_OFFER_BASIC_ULTRA_WHALE, Game::ALTERED_PP_OFFER_BASIC_ULTRA_WHALE_SLOT,
     Game::ALTERED_PP_OFFER_ITEM_ULTRA_WHALE, Game::ALTERED_PP_OFFER_ITEM_ULTRA_WHALE_SLOT},
    {Game::ALTERED_PP_OFFER_BASIC_MEGA_WHALE, Game::ALTERED_PP_OFFER_BASIC_MEGA_WHALE_SLOT,
     Game::ALTERED_PP_OFFER_ITEM_MEGA_WHALE, Game::ALTERED_PP_OFFER_ITEM_MEGA_WHALE_SLOT},
    {Game::ALTERED_PP_OFFER_BASIC_WHALE, Game::ALTERED_PP_OFFER_BASIC_WHALE_SLOT, Game::ALTERED_PP_OFFER_ITEM_WHALE,
     Game::ALTERED_PP_OFFER_ITEM_WHALE_SLOT},
}};

constexpr unsigned TOP_PROFILE = 4;
constexpr int FIRST_PICTURE = 1;
constexpr int FIRST_PICTURE_REVERSED = 5;
// The three types are added together, so each must keep its own bit.
constexpr unsigned TYPE_REVERSED = 4;
constexpr unsigned TYPE_ITEM_OFFER = 2;
constexpr unsigned TYPE_SPECIAL_ROW = 1;

int amountOf(const Ref<MobileBuyableItemInfo>& good) {
    return good->buyableProduct()->displayAmountInt();
}

Ref<MobileBuyableItemInfo> packOf(const BuyableList& gems, int id) {
    const auto found = std::ranges::find_if(gems, [id](const Ref<MobileBuyableItemInfo>& good) {
        // baseItemId() is asked only of products that have one; the others never match.
        const BuyableProduct& product = *good->buyableProduct();
        return product.hasBaseItemId() && product.baseItemId() == id;
    });
    return found == gems.end() ? nullptr : *found;
}

/// The rows that the bank would show: the goods and the special row, if any.
std::size_t rowsWith(const BuyableList& goods, const Request& request) {
    return goods.size() + (request.hasSpecialRow ? 1 : 0);
}

BuyableList basicGoods(const Request& request, const std::vector<int>& ids, const BuyableList& gems) {
    BuyableList goods = offersObjToVector(ids, gems);
    // Drops packs that would lift the balance above the maximum. With 900 gems and a maximum of
    // 1000, a pack of 200 goes and one of 100 stays. The loop stops at the first pack that fits,
    // so it counts on the largest being last.
    while (!goods.empty() && amountOf(goods.back()) + request.curPp > request.ppMax) {
        goods.pop_back();
    }
    // Then the front gives way: five packs and a special row make six rows, so the first pack is
    // dropped.
    while (!goods.empty() && rowsWith(goods, request) > MAX_ROWS) {
        goods.erase(goods.begin());
    }
    return goods;
}

/// The default line-up of an item offer, made of packs that each give enough gems for the item.
BuyableList defaultItemGoods(const Request& request, std::vector<int> ids, const BuyableList& gems) {
    // The special row takes the place of the first listed pack. The ids are a copy, so the tables
    // stay unchanged.
    if (request.hasSpecialRow && !ids.empty()) {
        ids.erase(ids.begin());
    }
    const auto tooSmall = [&](const Ref<MobileBuyableItemInfo>& good) {
        return amountOf(good) + request.curPp < request.requiredPp;
    };
    BuyableList goods = offersObjToVector(ids, gems);
    // Cuts the leading packs only, up to the first that is big enough. With 30 gems and 100
    // required, a pack of 50 gives 80 and goes, while one of 80 gives 110 and stays.
    goods.erase(goods.begin(), std::ranges::find_if_not(goods, tooSmall));
    // Fills the free rows from the catalogue with packs that are big enough and not yet listed.
    for (const auto& good : gems) {
        if (rowsWith(goods, request) >= MAX_ROWS) {
            break;
        }
        if (!tooSmall(good) && std::ranges::find(goods, good) == goods.end()) {
            goods.push_back(good);
        }
    }
    // The packs just added may be smaller than the listed ones, so the whole is sorted by amount.
    std::ranges::stable_sort(goods, {}, amountOf);
    return goods;
}

}

Tables Tables::fromGameData(const StaticGameData& global) {
    Tables tables{.basic = global.defaultPpOfferIds(), .item = global.defaultItemPpOfferIds()};
    for (const Codes& codes : CODES) {
        for (const std::string_view code : {codes.basic, codes.basicSlot, codes.item, codes.itemSlot}) {
            // A code without a line-up gets no entry, which makes choose() fall back to the
            // defaults.
            if (auto ids = global.getAlteredPpOffer(code)) {
                tables.altered.emplace(code, std::move(*ids));
            }
        }
    }
    return tables;
}

unsigned payerProfile(int ppBoughtFb, double arpt, bool isItemOffer) {
    for (const ProfileLimit& limit : PROFILE_LIMITS) {
        // One criterion is enough. With 600 gems bought and an average of 6, a basic offer gives
        // profile 2 through the gems, while an item offer gives 3, as 6 reaches its lower limit of
        // 5.
        if (ppBoughtFb >= limit.ppBought || arpt >= limit.arpt || (isItemOffer && arpt >= limit.itemArpt)) {
            return limit.profile;
        }
    }
    return 1;
}

std::string alteredCode(bool isItemOffer, unsigned payerProfile, bool hasSpecialRow) {
    if (payerProfile < 2 || payerProfile > TOP_PROFILE) {
        return {};
    }
    const Codes& codes = CODES.at(TOP_PROFILE - payerProfile);
    if (isItemOffer) {
        return std::string(hasSpecialRow ? codes.itemSlot : codes.item);
    }
    return std::string(hasSpecialRow ? codes.basicSlot : codes.basic);
}

BuyableList offersObjToVector(const std::vector<int>& ids, const BuyableList& gems) {
    BuyableList goods;
    for (const int id : ids) {
        // Ids with no pack in the catalogue are skipped, so the result can be shorter than the
        // list, or empty.
        if (auto pack = packOf(gems, id)) {
            goods.push_back(std::move(pack));
        }
    }
    return goods;
}

Lineup choose(const Request& request, const Tables& tables, const BuyableList& gems) {
    const auto altered =
        tables.altered.find(alteredCode(request.isItemOffer, request.payerProfile, request.hasSpecialRow));
    const bool hasAltered = altered != tables.altered.end();
    Lineup lineup;
    if (!request.isItemOffer) {
        lineup.goods = basicGoods(request, hasAltered ? altered->second : tables.basic, gems);
    } else if (hasAltered) {
        // Taken as listed: neither the required gems nor the row limit is applied here.
        lineup.goods = offersObjToVector(altered->second, gems);
    } else {
        lineup.goods = defaultItemGoods(request, tables.item, gems);
    }
    lineup.reversed = request.isPayer && request.reverseForPayers;
    if (lineup.reversed) {
        std::ranges::reverse(lineup.goods);
    }
    // A reversed item offer with a special row gives 4 + 2 + 1 = 7.
    lineup.lineupType = (lineup.reversed ? TYPE_REVERSED : 0) + (request.isItemOffer ? TYPE_ITEM_OFFER : 0) +
                        (request.hasSpecialRow ? TYPE_SPECIAL_ROW : 0);
    // In rising order a special row moves the first picture from 1 to 2; a reversed line-up starts
    // at 5 either way.
    lineup.firstPicture = lineup.reversed ? FIRST_PICTURE_REVERSED : FIRST_PICTURE + (request.hasSpecialRow ? 1 : 0);
    return lineup;
}

}
