/*
 * Defines the prices in one currency and the free price. Each currency class fixes its key, its
 * shortage code and its default bulk ratio, while the check itself is shared in `SimplePrice`. The
 * ratio decides whether `setAmountToBuy` can scale a price.
 */
#pragma once

#include "domain/economy/Price.h"

#include <limits>

namespace quarrow::inline domain {

// Marks a price that cannot be scaled to several units. Test for it with `std::isnan`, because
// this value is unequal even to itself.
inline constexpr double NO_UNIT_RATIO = std::numeric_limits<double>::quiet_NaN();

/// A price in one currency.
class SimplePrice : public Price {
public:
    bool checkCurrency(const IUserInfoProxy& user, bool logError) override;
    [[nodiscard]] Json toObject() const override;

protected:
    SimplePrice(std::string_view type, std::string_view errorLow, int value, double ratio)
        : Price(type, value, ratio), _errorLow(errorLow) {}

private:
    // Does not own its text, so it has to point to something that outlives the price, such as the
    // `ERROR_LOW` constants.
    std::string_view _errorLow;
};

/// Gems.
class PpPrice : public SimplePrice {
public:
    static constexpr std::string_view ERROR_LOW = "pplow";

    // The default ratio of 1 scales without a discount: three units at 10 gems cost 30.
    explicit PpPrice(int value, double ratio = 1) : SimplePrice(PP_PRICE_NAME, ERROR_LOW, value, ratio) {}
    static Ref<PpPrice> extractPpPrice(const Ref<Price>& price);

    // Uses the unit value, so a price scaled from 10 to 30 is cloned as 10, with the amount unset
    // but the ratio kept.
    [[nodiscard]] Ref<Price> clone() const override { return make<PpPrice>(unitValue(), unitValueRatio()); }
    [[nodiscard]] std::string currencyName() const override;
    [[nodiscard]] std::string singularCurrencyName() const override;
    [[nodiscard]] std::string pluralCurrencyName() const override;
};

/// Lives.
class HpPrice : public SimplePrice {
public:
    static constexpr std::string_view FIELD_NAME = "hp";
    static constexpr std::string_view ERROR_LOW = "hplow";

    // Without an explicit ratio, an amount above 1 only causes a warning and the value stays that
    // of one unit.
    explicit HpPrice(int value, double ratio = NO_UNIT_RATIO) : SimplePrice(FIELD_NAME, ERROR_LOW, value, ratio) {}
    static Ref<HpPrice> extractHpPrice(const Ref<Price>& price);

    [[nodiscard]] Ref<Price> clone() const override { return make<HpPrice>(unitValue(), unitValueRatio()); }
    [[nodiscard]] std::string currencyName() const override;
    [[nodiscard]] std::string singularCurrencyName() const override;
    [[nodiscard]] std::string pluralCurrencyName() const override;
};

/// Coins.
class GpPrice : public SimplePrice {
public:
    static constexpr std::string_view ERROR_LOW = "gplow";

    // Coins are not scalable by default either; passing a ratio makes them so.
    explicit GpPrice(int value, double ratio = NO_UNIT_RATIO) : SimplePrice(GP_PRICE_NAME, ERROR_LOW, value, ratio) {}
    static Ref<GpPrice> extractGpPrice(const Ref<Price>& price);

    [[nodiscard]] Ref<Price> clone() const override { return make<GpPrice>(unitValue(), unitValueRatio()); }
    [[nodiscard]] std::string currencyName() const override;
    [[nodiscard]] std::string singularCurrencyName() const override;
    [[nodiscard]] std::string pluralCurrencyName() const override;
};

/// Nothing to pay.
class FreePrice : public Price {
public:
    static constexpr std::string_view FIELD_NAME = FREE_PRICE_NAME;

    // The ignored parameter gives this class the constructor that `registerSimplePrice` calls for
    // each kind, so `{"free": 5}` still costs nothing.
    explicit FreePrice(int /*value*/ = 0) : Price(FIELD_NAME, 0, NO_UNIT_RATIO) {}

    [[nodiscard]] int value() const override { return 0; }
    // Does not look at the player's holdings and never adds an error, whatever `logError` says.
    bool checkCurrency(const IUserInfoProxy& /*user*/, bool /*logError*/) override { return true; }
    [[nodiscard]] Json toObject() const override;
    [[nodiscard]] Ref<Price> clone() const override { return make<FreePrice>(); }
    // An empty name is enough, as `label()` and `longLabel()` return empty text for a value of 0
    // anyway.
    [[nodiscard]] std::string currencyName() const override { return ""; }
    [[nodiscard]] std::string singularCurrencyName() const override { return ""; }
    [[nodiscard]] std::string pluralCurrencyName() const override { return ""; }
};

}
