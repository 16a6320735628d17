#pragma once

#include "domain/gamedata/StaticData.h"
#include "domain/store/CanvasBuyableModule.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {

/// The web catalogue's gem packs, and the same packs under the three silent promotions' types.
inline Json webCatalogue() {
    const auto pack = [](std::string_view amount, std::string_view price) {
        return Json{{"amount", amount}, {"pricing_label", price}};
    };
    return {{"8",
             {{"currency_data",
               {{"1", pack("10", "$0.99")},
                {"2", pack("50", "$4.99")},
                {"3", pack("100", "$8.99")},
                {"4", pack("500", "$42.99")},
                {"5", pack("1000", "$79.99")}}}}},
            {"34", {{"currency_data", {{"2", pack("50", "$4.39")}}}}},
            {"33", {{"currency_data", {{"3", pack("100", "$8.09")}}}}},
            {"32", {{"currency_data", {{"4", pack("500", "$40.84")}}}}}};
}

/// Sells the web catalogue's goods in place of the device's.
inline void useWebCatalogue() {
    const auto catalogue = make<CanvasBuyableModule>();
    catalogue->initialize(webCatalogue());
    StaticData::instance().setBuyableModule(catalogue);
}

}
