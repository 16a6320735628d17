#pragma once

#include "domain/economy/Price.h"

#include <map>

namespace quarrow::inline domain {

/// Reads prices from JSON: `{"pp": 5}` is a simple price, an object with several currencies is all of them, and a list
/// is one of its elements. The currencies are registered at start-up.
class PriceFactory {
public:
    static PriceFactory& instance();

    template <class Kind>
    void registerSimplePrice(std::string_view key, std::string iconClass = {}) {
        add(key, {classNameOf(typeid(Kind)), [](int value) -> Ref<Price> { return make<Kind>(value); },
                  std::move(iconClass)});
    }

    [[nodiscard]] bool isValidPriceType(std::string_view key) const { return _kinds.contains(key); }
    /// The icon's symbol name; empty for none.
    [[nodiscard]] std::string priceAssetFromType(std::string_view key) const;
    /// Empty for a single currency that is not registered; anything else that is not a price throws.
    [[nodiscard]] Ref<Price> parseJsonObj(const Json& value) const;

private:
    friend Maker;

    struct Registration {
        std::string className;
        Ref<Price> (*create)(int value);
        std::string iconClass;
    };

    PriceFactory() = default;

    void add(std::string_view key, Registration kind);
    [[nodiscard]] Ref<Price> parseOneOf(const Json& list) const;
    [[nodiscard]] Ref<Price> parseAllOf(const Json& object, const std::vector<std::string>& keys) const;
    [[nodiscard]] Ref<Price> parseSimple(const Json& object, std::string_view key) const;

    std::map<std::string, Registration, std::less<>> _kinds;
};

}
