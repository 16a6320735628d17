/*
 * Declares a price built from component prices and its two kinds, one that demands them all and
 * one that demands the selected one. The shared base owns the list, the joined texts and the
 * cloning; the subclasses supply the joining word and decide which components are checked, charged
 * for or searched. The list is fixed at construction, but its components are shared references
 * whose own state, such as errors, can still change.
 */
#pragma once

#include "domain/economy/Price.h"

#include <functional>

namespace quarrow::inline domain {

/// Several prices joined by "and" or by "or". It has no value and no currency of its own: asking for them throws.
class CompositePrice : public Price {
public:
    [[nodiscard]] int numPrices() const { return static_cast<int>(_prices.size()); }
    // Checked access: a negative index turns into a huge unsigned one and throws std::out_of_range
    // like one past the end.
    [[nodiscard]] const Ref<Price>& at(int index) const { return _prices.at(static_cast<std::size_t>(index)); }
    /// The translated word between the components.
    [[nodiscard]] virtual std::string conditionName() const = 0;

    // Final, so no subclass can give a sum that would mix different currencies.
    [[nodiscard]] int value() const final;
    void resetErrors() override;

    [[nodiscard]] std::string label() const override;
    [[nodiscard]] std::string currencyName() const override;
    [[nodiscard]] std::string singularCurrencyName() const override;
    [[nodiscard]] std::string pluralCurrencyName() const override;
    // Not const, because the components' own versions are called on a mutable Price.
    [[nodiscard]] std::string getLowCurrencyLabel(const IUserInfoProxy& user) override;
    [[nodiscard]] std::string getLowCurrencyName(const IUserInfoProxy& user) override;

protected:
    explicit CompositePrice(std::vector<Ref<Price>> prices);

    // The list can't be altered through this, but the prices in it can.
    [[nodiscard]] const std::vector<Ref<Price>>& prices() const { return _prices; }
    // Clones each component, so that a cloned composite shares no component with its source and
    // errors or changes in one don't reach the other.
    [[nodiscard]] std::vector<Ref<Price>> clonePrices() const;

private:
    // Visits the components in list order, which is therefore the order of the shown text.
    [[nodiscard]] std::string joinTexts(const std::function<std::string(Price&)>& textOf) const;

    std::vector<Ref<Price>> _prices;
};

/// All of the components have to be paid.
class ConjunctivePrice : public CompositePrice {
public:
    explicit ConjunctivePrice(std::vector<Ref<Price>> prices) : CompositePrice(std::move(prices)) {}

    [[nodiscard]] std::string conditionName() const override;
    bool checkCurrency(const IUserInfoProxy& user, bool logError) override;
    [[nodiscard]] std::vector<std::string> priceErrors() const override;
    void invokeAddCurrency(IUserInfoProxy& user) override;
    [[nodiscard]] Ref<Price> ofType(std::string_view type) override;
    [[nodiscard]] Json toObject() const override;
    // Goes through clonePrices; copying the list alone would leave both prices holding the same
    // components.
    [[nodiscard]] Ref<Price> clone() const override { return make<ConjunctivePrice>(clonePrices()); }
};

/// One of the components, the selected one, has to be paid.
class DisjunctivePrice : public CompositePrice {
public:
    explicit DisjunctivePrice(std::vector<Ref<Price>> prices) : CompositePrice(std::move(prices)) {}

    [[nodiscard]] int selectedCondition() const { return _selectedCondition; }
    // Doesn't check the index; a bad one shows up later, when at() throws in checkCurrency,
    // priceErrors or similar.
    void setSelectedCondition(int index) { _selectedCondition = index; }

    [[nodiscard]] std::string conditionName() const override;
    bool checkCurrency(const IUserInfoProxy& user, bool logError) override;
    [[nodiscard]] std::vector<std::string> priceErrors() const override;
    void invokeAddCurrency(IUserInfoProxy& user) override;
    [[nodiscard]] Ref<Price> ofType(std::string_view type) override;
    [[nodiscard]] Json toObject() const override;
    [[nodiscard]] Ref<Price> clone() const override { return make<DisjunctivePrice>(clonePrices()); }

private:
    // Starts at the first alternative, so a new price can be used before anyone has chosen.
    int _selectedCondition = 0;
};

}
