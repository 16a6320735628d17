#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline domain {

/// What a promotion shows.
struct PromoDisplayData {
    static constexpr std::string_view TYPE_MB = "mbox";
    static constexpr std::string_view TYPE_NONE = "-1";

    static constexpr std::string_view FIELD_TYPE = "type";
    static constexpr std::string_view FIELD_TITLE = "title";
    static constexpr std::string_view FIELD_DESC = "name";
    static constexpr std::string_view FIELD_PATH = "image";

    static std::optional<PromoDisplayData> fromObject(const Json& object);

    std::string type;
    std::string title;
    std::string description;
    std::string picturePath;
};

/// What a promotion changes.
struct PromoContentData {
    static constexpr std::string_view TYPE_NONE = "-1";

    static constexpr std::string_view FIELD_TYPE = "type";
    static constexpr std::string_view FIELD_PRICE_RATIO = "price_ratio";
    static constexpr std::string_view FIELD_OFFERS = "offer_ids";

    static std::optional<PromoContentData> fromObject(const Json& object);

    /// The virtual-good type, written out.
    std::string type;
    /// Above 1 a factor on the gems, below 1 a factor on the price.
    double priceRatio = 1;
    /// The base item ids of the offers; none means all of the type.
    std::vector<int> offerIds;
};

/// One promotion: the popup of a sale, or one of its gem multipliers.
class PromoData : public Object {
public:
    static constexpr std::string_view FIELD_ID = "id";
    static constexpr std::string_view FIELD_DISPLAY_CONTENT = "display_content";
    static constexpr std::string_view FIELD_PARAMS_CONTENT = "params_content";
    static constexpr std::string_view FIELD_START_DATE = "start_date";
    static constexpr std::string_view FIELD_EXPIRATION_DATE = "expiration_date";

    static constexpr int NO_ID = -1;
    static constexpr double NO_DATE = -1;

    /// Empty for null.
    static Ref<PromoData> fromObject(const Json& object);

    bool runsAt(double now) const { return startDate <= now && now < expirationDate; }
    /// The multiplier of the price or of the gems; 1 without content.
    double priceRatio() const { return contentData ? contentData->priceRatio : 1; }
    /// For the developer tools. NO_DATE leaves that date as it is.
    void forceUpdateDates(double start = NO_DATE, double end = NO_DATE);

    int id = NO_ID;
    std::optional<PromoDisplayData> displayData;
    std::optional<PromoContentData> contentData;
    /// Seconds since the epoch; not a number when the calendar gave none.
    double startDate = NO_DATE;
    double expirationDate = NO_DATE;
};

}
