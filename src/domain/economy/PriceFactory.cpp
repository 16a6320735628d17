/*
 * Builds price objects from JSON with the help of a registry that maps a currency key to a
 * creating function and an icon. `parseJsonObj` chooses by shape: a list goes to `parseOneOf`, an
 * object with several keys to `parseAllOf`, and a single key to `parseSimple`, where the two
 * others end up as well. Prices look up their icon in the same registry.
 */
#include "domain/economy/PriceFactory.h"

#include "domain/economy/CompositePrice.h"
#include "domain/economy/SimplePrice.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// Cleans from the inside out, so a list that holds only empty lists disappears too: `[[[]], {"pp":
// 5}]` becomes `[{"pp": 5}]`. Works on a copy.
Json withoutEmptyLists(const Json& list) {
    Json cleaned = Json::array();
    for (const Json& element : list) {
        Json kept = element.is_array() ? withoutEmptyLists(element) : element;
        if (!kept.is_array() || !kept.empty()) {
            cleaned.push_back(std::move(kept));
        }
    }
    return cleaned;
}

/// The keys that can stand for a currency: those whose value is not itself a list or a composite price.
std::vector<std::string> currencyKeys(const Json& value) {
    std::vector<std::string> keys;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // A scalar has size 1 and passes, as does an object with at most one member. In
            // `{"pp": 5, "gp": [1]}` only "pp" remains.
            if (!member.is_array() && member.size() < 2) {
                keys.push_back(key);
            }
        }
    }
    return keys;
}

}

PriceFactory& PriceFactory::instance() {
    return Runtime::get<PriceFactory>();
}

void PriceFactory::add(std::string_view key, Registration kind) {
    // A second registration throws instead of replacing the first, so prices of one key cannot
    // change their class midway.
    if (isValidPriceType(key)) {
        throw std::logic_error(fmt::format("class {} already registered at key {}", kind.className, key));
    }
    _kinds.emplace(key, std::move(kind));
}

// An unknown key gives no icon rather than an error, since the constructor of `Price` asks for any
// type, including the empty one of composite prices.
std::string PriceFactory::priceAssetFromType(std::string_view key) const {
    const auto kind = _kinds.find(key);
    return kind == _kinds.end() ? "" : kind->second.iconClass;
}

Ref<Price> PriceFactory::parseJsonObj(const Json& value) const {
    if (value.is_null()) {
        throw std::invalid_argument("Attempting to build price object with invalid data!");
    }
    // Lists are cleaned before they are counted, because the count decides between free, a single
    // price and a choice.
    if (value.is_array()) {
        return parseOneOf(withoutEmptyLists(value));
    }

    const auto keys = currencyKeys(value);
    if (keys.empty()) {
        throw std::invalid_argument("parseJsonObj at first level: unknown price condition!");
    }
    if (keys.size() > 1) {
        return parseAllOf(value, keys);
    }
    // Checked here because `parseSimple` throws for an unknown key, whereas a lone unknown
    // currency has to give null, which `ItemPrice::fromObject` tests for.
    return isValidPriceType(keys.front()) ? parseSimple(value, keys.front()) : nullptr;
}

Ref<Price> PriceFactory::parseOneOf(const Json& list) const {
    if (list.empty()) {
        return make<FreePrice>();
    }
    // A choice of one is no choice: the element is parsed as if it stood alone, so it may be a
    // list itself or give null.
    if (list.size() == 1) {
        return parseJsonObj(list.front());
    }

    // With two or more elements, `[{"pp": 5}, {"gp": 100}]` becomes a choice of 5 gems or 100
    // coins. An unknown currency throws here instead of giving null.
    std::vector<Ref<Price>> alternatives;
    for (const Json& element : list) {
        const auto keys = currencyKeys(element);
        alternatives.push_back(keys.size() > 1 ? parseAllOf(element, keys)
                                               : parseSimple(element, keys.empty() ? "" : keys.front()));
    }
    return make<DisjunctivePrice>(std::move(alternatives));
}

Ref<Price> PriceFactory::parseAllOf(const Json& object, const std::vector<std::string>& keys) const {
    std::vector<Ref<Price>> components;
    for (const std::string& key : keys) {
        // Other keys are skipped without an error, so an object may carry additional members
        // beside its currencies.
        if (key == Price::PP_PRICE_NAME || key == Price::GP_PRICE_NAME || key == Price::FREE_PRICE_NAME) {
            components.push_back(parseSimple(object, key));
        }
    }
    return make<ConjunctivePrice>(std::move(components));
}

Ref<Price> PriceFactory::parseSimple(const Json& object, std::string_view key) const {
    const auto kind = _kinds.find(key);
    if (kind == _kinds.end()) {
        throw std::invalid_argument("Unknown price type!");
    }
    // A negative amount reads as more than anyone can pay, never as a refund.
    const auto amount = static_cast<std::uint32_t>(json::integer(json::field(object, key)).value_or(0));
    // -1 turns into 4294967295 as an unsigned number and is then cut to 2147483647, the largest
    // int.
    return kind->second.create(static_cast<int>(std::min<std::uint32_t>(amount, std::numeric_limits<int>::max())));
}

}
