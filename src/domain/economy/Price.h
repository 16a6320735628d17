#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <vector>

namespace quarrow::inline domain {

class Price;

/// The player's side of a currency check.
class IUserInfoProxy {
public:
    virtual ~IUserInfoProxy() = default;

    /// How much of the price's currency the player holds.
    [[nodiscard]] virtual int valueFromPrice(const Price& price) const = 0;
    /// Offers the player more of the price's currency.
    virtual void invokeAddCurrency(const Price& price) = 0;
};

/// The texts and the icon with which a price is shown.
class IPriceViewInfoProvider {
public:
    virtual ~IPriceViewInfoProvider() = default;

    [[nodiscard]] virtual std::string strValue() const = 0;
    [[nodiscard]] virtual std::string strUnitValue() const = 0;
    /// Empty when the player can pay.
    [[nodiscard]] virtual std::string getLowCurrencyName(const IUserInfoProxy& user) = 0;
    [[nodiscard]] virtual std::string currencyName() const = 0;
    [[nodiscard]] virtual std::string longCurrencyName() const = 0;
    [[nodiscard]] virtual std::string getCurrencyName(int amount) const = 0;
    [[nodiscard]] virtual std::string singularCurrencyName() const = 0;
    [[nodiscard]] virtual std::string pluralCurrencyName() const = 0;
    [[nodiscard]] virtual std::string label() const = 0;
    [[nodiscard]] virtual std::string longLabel() const = 0;
    /// The name of the icon's symbol; empty for none.
    [[nodiscard]] virtual std::string currencyIconClass() const = 0;
};

/// What a good costs in the game's own currencies.
class Price : public Object, public IPriceViewInfoProvider {
public:
    static constexpr std::string_view PP_PRICE_NAME = "pp";
    static constexpr std::string_view GP_PRICE_NAME = "gp";
    static constexpr std::string_view FREE_PRICE_NAME = "free";
    /// A longer currency name is set off from the amount by a blank.
    static constexpr std::size_t LONGEST_SHORT_UNIT = 3;

    /// The currency key; empty for a composite price.
    [[nodiscard]] const std::string& type() const { return _type; }
    /// What the current amount costs.
    [[nodiscard]] virtual int value() const { return _value; }
    [[nodiscard]] int unitValue() const { return _unitValue; }
    /// A factor on the price of several units; not a number when they cannot be bought together.
    [[nodiscard]] double unitValueRatio() const { return _unitValueRatio; }
    void setUnitValueRatio(double ratio) { _unitValueRatio = ratio; }
    [[nodiscard]] int amountToBuy() const { return _amountToBuy; }
    /// Only an amount above 1 changes the value.
    void setAmountToBuy(int amount);

    /// Whether the player can pay; with `logError`, a shortage is added to `priceErrors`.
    virtual bool checkCurrency(const IUserInfoProxy& user, bool logError) = 0;
    [[nodiscard]] virtual std::vector<std::string> priceErrors() const { return _priceErrors; }
    virtual void resetErrors() { _priceErrors.clear(); }
    [[nodiscard]] int valueFromUserInfo(const IUserInfoProxy& user) const { return user.valueFromPrice(*this); }
    virtual void invokeAddCurrency(IUserInfoProxy& user) { user.invokeAddCurrency(*this); }

    /// The price, or its component, in one currency; empty when there is none.
    [[nodiscard]] virtual Ref<Price> ofType(std::string_view type);
    [[nodiscard]] virtual Json toObject() const = 0;
    /// A fresh price of one unit.
    [[nodiscard]] virtual Ref<Price> clone() const = 0;

    [[nodiscard]] std::string strValue() const override { return std::to_string(value()); }
    [[nodiscard]] std::string strUnitValue() const override { return std::to_string(_unitValue); }
    [[nodiscard]] std::string getLowCurrencyName(const IUserInfoProxy& user) override;
    [[nodiscard]] std::string longCurrencyName() const override { return getCurrencyName(value()); }
    [[nodiscard]] std::string getCurrencyName(int amount) const override;
    [[nodiscard]] std::string label() const override;
    [[nodiscard]] std::string longLabel() const override;
    [[nodiscard]] std::string currencyIconClass() const override { return _iconClass; }
    /// Says what is missing; empty when the player can pay.
    [[nodiscard]] virtual std::string getLowCurrencyLabel(const IUserInfoProxy& user);

protected:
    /// Without an icon of its own, the price takes the one registered for its type.
    Price(std::string_view type, int value, double unitValueRatio, std::string iconClass = {});

    void addError(std::string_view code) { _priceErrors.emplace_back(code); }

private:
    std::string _type;
    int _value;
    int _unitValue;
    double _unitValueRatio;
    int _amountToBuy = 0;
    std::string _iconClass;
    std::vector<std::string> _priceErrors;
};

}
