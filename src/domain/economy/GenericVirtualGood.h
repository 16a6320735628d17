#pragma once

#include "domain/economy/ItemPrice.h"

namespace quarrow::inline domain {

/// A good that is being bought.
class IBuyable {
public:
    virtual ~IBuyable() = default;

    /// A copy of the price, set to one unit; empty for a good without one.
    [[nodiscard]] virtual Ref<ItemPrice> itemPriceClone() const = 0;
    /// Whether the price in force asks for coins, gems or lives.
    [[nodiscard]] virtual bool useGP() const = 0;
    [[nodiscard]] virtual bool usePP() const = 0;
    [[nodiscard]] virtual bool useHP() const = 0;
    [[nodiscard]] virtual bool isPromo() const = 0;
    [[nodiscard]] virtual bool isHPPromo() const = 0;
    [[nodiscard]] virtual int hpGain() const = 0;
    [[nodiscard]] virtual int levelLimit() const = 0;
    [[nodiscard]] virtual std::string type() const = 0;
    [[nodiscard]] virtual int itemId() const = 0;
    [[nodiscard]] virtual std::string label() const = 0;
    [[nodiscard]] virtual std::string name() const = 0;
    [[nodiscard]] virtual int amount() const = 0;
    [[nodiscard]] virtual int virtualGoodType() const = 0;
};

/// One unit of a good paid with gems, as the gem shop and the logs get to see it.
class GenericVirtualGood : public Object, public IBuyable {
public:
    GenericVirtualGood(int virtualGoodType, const Ref<ItemPrice>& itemPrice, std::string label, int itemId = 1,
                       bool bypassInGameCurrency = false);

    [[nodiscard]] Ref<ItemPrice> itemPriceClone() const override;
    [[nodiscard]] bool useGP() const override;
    [[nodiscard]] bool usePP() const override;
    [[nodiscard]] bool useHP() const override;
    [[nodiscard]] bool isPromo() const override { return _itemPrice && _itemPrice->isPromo(); }
    [[nodiscard]] bool isHPPromo() const override { return false; }
    [[nodiscard]] double promoHPRatio() const { return 0; }
    [[nodiscard]] int hpGain() const override { return 0; }
    [[nodiscard]] int levelLimit() const override { return 0; }
    [[nodiscard]] std::string type() const override { return ""; }
    [[nodiscard]] int itemId() const override { return _itemId; }
    [[nodiscard]] std::string label() const override { return _label; }
    [[nodiscard]] std::string name() const override { return ""; }
    [[nodiscard]] int amount() const override { return 1; }
    [[nodiscard]] int virtualGoodType() const override { return _virtualGoodType; }
    [[nodiscard]] bool bypassInGameCurrency() const { return _bypassInGameCurrency; }

private:
    [[nodiscard]] bool uses(std::string_view currency) const;

    int _virtualGoodType;
    Ref<ItemPrice> _itemPrice;
    std::string _label;
    int _itemId;
    bool _bypassInGameCurrency;
};

}
