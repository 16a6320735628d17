/*
 * Builds the table of money products in code, as the JSON rows that
 * MobileBuyableItemInfo::fromObject() reads. One product list yields a tablet and a phone variant,
 * and each variant fills both an Android and an iOS list. data() and removeProduct() work on the
 * same ProductTable, so a removal shows in later reads, while records already made from the rows
 * keep their values.
 */
#include "domain/store/InAppData.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/store/MobileBuyableMobule.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

using Row = MobileBuyableItemInfo;
using VirtualGoodTypes::P_PACK;
using VirtualGoodTypes::PP_OFFER;

enum class Layout { Tablet, Phone };

struct GemProduct {
    /// The id without its prefix.
    std::string_view name;
    int type;
    // In hundredths, so 499 stands for 4.99.
    int bill;
    // Serves both as the amount shown and as the gems credited.
    int gems;
    // One entry for each piece handed out, so a number listed twice is given twice. Empty means
    // that the gems are the only reward.
    std::vector<int> boosters = {};
};

constexpr int NO_ADS_BILL = 400;

std::vector<GemProduct> gemProducts(Layout layout) {
    return {
        {"10", PP_OFFER, 99, 10},
        {"50", PP_OFFER, 499, 50},
        {"100", PP_OFFER, 899, 100},
        {"500", PP_OFFER, 4299, 500},
        {"1000", PP_OFFER, 7999, 1000},
        {"starter_1", P_PACK, 499, 50},
        {"starter_gems_25", P_PACK, 99, 14},
        {"one_chance_9", P_PACK, 899, 100, {15, 15, 16, 16, 78, 78, 74, 74}},
        {"one_chance_11", P_PACK, 6000, 1001},
        {"one_chance_14", P_PACK, 3500, 500},
        {"one_chance_15", P_PACK, 2500, 250, {15, 16, 77, 74, 78, 76, layout == Layout::Phone ? 15 : 13}},
        {"one_chance_17", P_PACK, 400, 54},
    };
}

Json rewardOf(std::string_view type, int value) {
    return {{MobileReward::FIELD_TYPE, type}, {MobileReward::FIELD_VALUE, value}};
}

Json bareRow(std::string_view productId, int type, int bill, int displayAmount) {
    return {{Row::FIELD_PRODUCT_ID, productId},
            {Row::FIELD_TYPE, type},
            {Row::FIELD_BILL, bill},
            {Row::FIELD_DISPLAY_AMOUNT, displayAmount}};
}

// The layout decides the id: the product "10" becomes "pp_10" on tablets and "pps_10" on phones.
Json gemRow(const GemProduct& product, Layout layout) {
    const std::string id = fmt::format("{}_{}", layout == Layout::Phone ? "pps" : "pp", product.name);
    Json row = bareRow(id, product.type, product.bill, product.gems);
    if (product.boosters.empty()) {
        row[Row::FIELD_REWARD] = rewardOf(MobileReward::TYPE_PP, product.gems);
        return row;
    }
    Json& rewards = row[Row::FIELD_REWARDS];
    // The gems must come first, because a promotion raises only the first reward of a record.
    rewards["0"] = rewardOf(MobileReward::TYPE_PP, product.gems);
    for (const int booster : product.boosters) {
        // The size before the insertion is the next free key: eight boosters take "1" to "8"
        // behind the gems at "0".
        rewards.emplace(std::to_string(rewards.size()), rewardOf(MobileReward::TYPE_ITEM, booster));
    }
    return row;
}

Json noAdsRow(Layout layout) {
    const auto id = layout == Layout::Phone ? InAppData::PHONE_NO_ADS_ID : InAppData::NO_ADS_ID;
    Json row = bareRow(id, VirtualGoodTypes::NO_ADS, NO_ADS_BILL, 0);
    // Has to be written out, since a row without this field is read as consumable.
    row[Row::FIELD_CONSUMABLE] = false;
    row[Row::FIELD_REWARD] = rewardOf(MobileReward::TYPE_AD, 1);
    return row;
}

Json rowsOf(Layout layout) {
    Json rows = Json::array();
    for (const GemProduct& product : gemProducts(layout)) {
        rows.push_back(gemRow(product, layout));
    }
    rows.push_back(noAdsRow(layout));
    return rows;
}

struct ProductTable {
    ProductTable() {
        const Json tablet = rowsOf(Layout::Tablet);
        const Json phone = rowsOf(Layout::Phone);
        // Each list holds its own copy of the rows, so taking a product off one leaves the other
        // three as they are.
        data[InAppData::FIELD] = {{MobileBuyableMobule::FIELD_ANDROID, tablet},
                                  {MobileBuyableMobule::FIELD_IOS, tablet},
                                  {MobileBuyableMobule::FIELD_ANDROID_PHONE, phone},
                                  {MobileBuyableMobule::FIELD_IPHONE, phone}};
    }

    Json data;
};

}

const Json& InAppData::data() {
    return Runtime::get<ProductTable>().data;
}

// The list must be one of the four names in the table, as at() throws for an unknown one. An id
// that is not in the list changes nothing.
void InAppData::removeProduct(std::string_view list, std::string_view productId) {
    std::erase_if(Runtime::get<ProductTable>().data.at(FIELD).at(list).get_ref<Json::array_t&>(),
                  [&](const Json& row) { return json::text(json::field(row, Row::FIELD_PRODUCT_ID)) == productId; });
}

}
