#pragma once

#include "platform/core/Json.h"

#include <memory>
#include <string_view>

namespace quarrow::inline domain {

/// Reads the promotions calendar: a line of column keys, a line for its editors, and then one sale a line, where a
/// line that starts with "x" is a comment. A sale gives one promotion for its popup and one for each gem multiplier.
class PromoCSVToJSONObject {
public:
    static constexpr std::string_view CSV_SEPARATOR = ",";

    explicit PromoCSVToJSONObject(std::string_view calendar);
    ~PromoCSVToJSONObject();

    /// The promotions by id, with their texts in the current language.
    const Json& obj() const { return *_promotions; }

private:
    std::unique_ptr<Json> _promotions;
};

}
