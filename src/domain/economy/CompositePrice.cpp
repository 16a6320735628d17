/*
 * Implements prices made of other prices. The base passes resets on to the components and joins
 * their texts with a translated word. ConjunctivePrice combines the answers of its components,
 * while DisjunctivePrice passes payment questions to the selected one. Questions that make sense
 * for a single currency alone throw std::logic_error, so callers should go through ofType or at.
 */
#include "domain/economy/CompositePrice.h"

#include "domain/economy/SimplePrice.h"
#include "lumo/i18n/Translate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline domain {

// The base class gets placeholders, since the real amounts live in the components.
CompositePrice::CompositePrice(std::vector<Ref<Price>> prices)
    : Price("", 0, NO_UNIT_RATIO), _prices(std::move(prices)) {}

int CompositePrice::value() const {
    throw std::logic_error(
        "The value of a CompositePrice has no meaning!\nGet values of individual price components instead.");
}

void CompositePrice::resetErrors() {
    // Both levels are needed: the base part has its own state, and components record errors
    // separately.
    Price::resetErrors();
    for (const Ref<Price>& price : _prices) {
        price->resetErrors();
    }
}

std::string CompositePrice::label() const {
    return joinTexts(&Price::label);
}

std::string CompositePrice::currencyName() const {
    return joinTexts(&Price::currencyName);
}

std::string CompositePrice::singularCurrencyName() const {
    throw std::logic_error("singularCurrencyName method is abstract, you have to override it!");
}

std::string CompositePrice::pluralCurrencyName() const {
    throw std::logic_error("pluralCurrencyName method is abstract, you have to override it!");
}

std::string CompositePrice::getLowCurrencyLabel(const IUserInfoProxy& user) {
    return joinTexts([&](Price& price) { return price.getLowCurrencyLabel(user); });
}

std::string CompositePrice::getLowCurrencyName(const IUserInfoProxy& user) {
    return joinTexts([&](Price& price) { return price.getLowCurrencyName(user); });
}

std::vector<Ref<Price>> CompositePrice::clonePrices() const {
    std::vector<Ref<Price>> clones;
    std::ranges::transform(_prices, std::back_inserter(clones), &Price::clone);
    return clones;
}

// Puts the word only between two neighbouring texts that aren't empty: "5 a" and "3 b" under "and"
// give "5 a and 3 b", while an empty first text leaves just "3 b".
std::string CompositePrice::joinTexts(const std::function<std::string(Price&)>& textOf) const {
    std::string joined;
    bool previousHadText = false;
    for (const Ref<Price>& price : _prices) {
        const std::string text = textOf(*price);
        if (previousHadText && !text.empty()) {
            joined += " " + conditionName() + " ";
        }
        joined += text;
        previousHadText = !text.empty();
    }
    return joined;
}

std::string ConjunctivePrice::conditionName() const {
    return _("and");
}

bool ConjunctivePrice::checkCurrency(const IUserInfoProxy& user, bool logError) {
    // Stops at the first component that can't be paid, so with `logError` later ones are not asked
    // and log nothing in that call. Without components the result is true.
    return std::ranges::all_of(prices(), [&](const Ref<Price>& price) { return price->checkCurrency(user, logError); });
}

std::vector<std::string> ConjunctivePrice::priceErrors() const {
    std::vector<std::string> errors;
    for (const Ref<Price>& price : prices()) {
        std::ranges::copy(price->priceErrors(), std::back_inserter(errors));
    }
    return errors;
}

void ConjunctivePrice::invokeAddCurrency(IUserInfoProxy& user) {
    for (const Ref<Price>& price : prices()) {
        // Asks only for currencies that fall short; passing false keeps this test from being
        // logged as an error. Several requests can follow from one call.
        if (!price->checkCurrency(user, false)) {
            price->invokeAddCurrency(user);
        }
    }
}

Ref<Price> ConjunctivePrice::ofType(std::string_view type) {
    // Compares the type of the direct components and returns the first match, itself and not a
    // copy, or null when none matches.
    const auto found = std::ranges::find(prices(), type, &Price::type);
    return found == prices().end() ? nullptr : *found;
}

Json ConjunctivePrice::toObject() const {
    Json object = Json::object();
    for (const Ref<Price>& price : prices()) {
        // Keyed by type, so a second component of the same type overwrites the first. A component
        // that is itself composite makes this throw, because value() does.
        object[price->type()] = price->value();
    }
    return object;
}

std::string DisjunctivePrice::conditionName() const {
    return _("or");
}

bool DisjunctivePrice::checkCurrency(const IUserInfoProxy& user, bool logError) {
    // at() checks the range, so an empty price or a selection outside it throws std::out_of_range
    // here.
    return at(_selectedCondition)->checkCurrency(user, logError);
}

std::vector<std::string> DisjunctivePrice::priceErrors() const {
    return at(_selectedCondition)->priceErrors();
}

void DisjunctivePrice::invokeAddCurrency(IUserInfoProxy& user) {
    if (!checkCurrency(user, false)) {
        at(_selectedCondition)->invokeAddCurrency(user);
    }
}

Ref<Price> DisjunctivePrice::ofType(std::string_view type) {
    // Tests for an empty price first, unlike the other methods, so asking for a type gives null
    // instead of throwing. Alternatives that aren't selected are not searched.
    return prices().empty() ? nullptr : at(_selectedCondition)->ofType(type);
}

Json DisjunctivePrice::toObject() const {
    Json object = Json::object();
    for (int index = 0; index < numPrices(); ++index) {
        // Writes every alternative under its position, as in {"0": {...}, "1": {...}}, because two
        // alternatives may share a currency type. The selection itself is not written.
        object[std::to_string(index)] = at(index)->toObject();
    }
    return object;
}

}
