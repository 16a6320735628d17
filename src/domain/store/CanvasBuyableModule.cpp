/*
 * Turns the price table into goods, filed by type and product id in a BuyableTable. Initializing
 * unwraps the table if it comes as text, then walks its types; each type may have single items,
 * one family entry and currency packs, and each kind has its own reader. The readers share one
 * step that builds the good and copies its price label to the product.
 */
#include "domain/store/CanvasBuyableModule.h"

#include "domain/economy/ItemPrice.h"
#include "domain/economy/ProductId.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

using Good = MobileBuyableItemInfo;

constexpr const char* MOST_POPULAR = "most_popular";

// A key that does not start with a number becomes 0.
int idOf(std::string_view key) {
    return static_cast<int>(parseLeadingInteger(key).value_or(0));
}

Ref<ItemPrice> pricingOf(const Json& entry) {
    const bool priced = json::has(entry, ItemPrice::FIELD_PRICING);
    return priced ? ItemPrice::fromObject(json::field(entry, ItemPrice::FIELD_PRICING)) : nullptr;
}

// Without a label the good's own label is empty text, while the product's price stays unset.
Ref<Good> labelledGood(Good::Terms terms, const Json& entry) {
    const auto label = json::text(json::field(entry, "pricing_label"));
    terms.pricingLabel = label.value_or("");
    auto good = make<Good>(std::move(terms));
    good->buyableProduct()->price = label;
    return good;
}

Ref<Good> readItem(int type, int id, const Json& entry) {
    return labelledGood({.type = type,
                         .productId = createProductId(type, id),
                         .rewards = Good::mainRewardOf(entry),
                         .pricing = pricingOf(entry),
                         .bypassInGameCurrency = !json::has(entry, ItemPrice::FIELD_PRICING)},
                        entry);
}

// One product stands for the whole type, under the family id in place of an item's number, and it
// is given no rewards here.
Ref<Good> readFamily(int type, const Json& entry) {
    return labelledGood({.type = type, .productId = createProductId(type, FAMILY_ITEM_ID), .pricing = pricingOf(entry)},
                        entry);
}

Ref<Good> readCurrency(int type, int id, const Json& entry) {
    auto good = labelledGood({.type = type,
                              .productId = createProductId(type, id),
                              .rewards = Good::mainRewardOf(entry),
                              .bypassInGameCurrency = true,
                              .displayAmount = json::text(json::field(entry, "amount"))},
                             entry);
    BuyableProduct& product = *good->buyableProduct();
    product.originalPrice = json::text(json::field(entry, "pricing_label_original"));
    // Keeps the product's default, NaN, when the entry has no dollar price.
    product.usdPrice = json::number(json::field(entry, "usd_pricing")).value_or(product.usdPrice);
    // The property is set only if the entry has it, so a missing flag can be told from a false
    // one.
    if (json::has(entry, MOST_POPULAR)) {
        product.vgProps[MOST_POPULAR] = json::truthy(json::field(entry, MOST_POPULAR));
    }
    return good;
}

}

void CanvasBuyableModule::initialize(const Json& data) {
    if (isParsable(data)) {
        // Text that does not parse becomes null, which has no items to walk, so the goods stay as
        // they were.
        readTable(json::parse(json::text(parseObject(data)).value_or("")).value_or(nullptr));
    } else {
        readTable(data);
    }
}

void CanvasBuyableModule::readTable(const Json& table) {
    for (const auto& [key, sections] : table.items()) {
        const int type = idOf(key);
        // Comes before the goods are added: it empties the list of an earlier reading, and makes a
        // type without goods known to hasType.
        _goods.startType(type);
        for (const auto& [id, entry] : json::field(sections, "item_data").items()) {
            _goods.add(readItem(type, idOf(id), entry));
        }
        if (const Json& family = json::field(sections, "family_data"); !family.is_null()) {
            _goods.add(readFamily(type, family));
        }
        for (const auto& [id, entry] : json::field(sections, "currency_data").items()) {
            _goods.add(readCurrency(type, idOf(id), entry));
        }
    }
}

Json CanvasBuyableModule::value() const {
    return _goods.toObject();
}

}
