/*
 * Builds promotion objects from JSON. PromoData::fromObject() reads the outer fields and leaves
 * the two nested parts to their own fromObject(), each of which answers an empty optional for
 * null. Missing texts become empty and missing numbers NaN, so a partly filled record still yields
 * an object.
 */
#include "domain/store/PromoData.h"

#include "lumo/errors/Warning.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

std::string textAt(const Json& object, std::string_view key) {
    return json::text(json::field(object, key)).value_or("");
}

double numberAt(const Json& object, std::string_view key) {
    // Comparisons with NaN are false, so a promotion lacking either date never passes runsAt().
    return json::number(json::field(object, key)).value_or(std::numeric_limits<double>::quiet_NaN());
}

}

std::optional<PromoDisplayData> PromoDisplayData::fromObject(const Json& object) {
    if (object.is_null()) {
        return std::nullopt;
    }
    return PromoDisplayData{.type = textAt(object, FIELD_TYPE),
                            .title = textAt(object, FIELD_TITLE),
                            .description = textAt(object, FIELD_DESC),
                            .picturePath = textAt(object, FIELD_PATH)};
}

std::optional<PromoContentData> PromoContentData::fromObject(const Json& object) {
    if (object.is_null()) {
        return std::nullopt;
    }
    // A missing ratio becomes NaN here and does not fall back to the member's default of 1.
    PromoContentData content{.type = textAt(object, FIELD_TYPE), .priceRatio = numberAt(object, FIELD_PRICE_RATIO)};
    for (const Json& offerId : json::field(object, FIELD_OFFERS)) {
        // An unreadable id is kept as 0, so the list retains its length.
        content.offerIds.push_back(json::integer(offerId).value_or(0));
    }
    return content;
}

Ref<PromoData> PromoData::fromObject(const Json& object) {
    if (object.is_null()) {
        return nullptr;
    }
    auto promo = make<PromoData>();
    promo->id = json::integer(json::field(object, FIELD_ID)).value_or(0);
    promo->displayData = PromoDisplayData::fromObject(json::field(object, FIELD_DISPLAY_CONTENT));
    promo->contentData = PromoContentData::fromObject(json::field(object, FIELD_PARAMS_CONTENT));
    promo->startDate = numberAt(object, FIELD_START_DATE);
    promo->expirationDate = numberAt(object, FIELD_EXPIRATION_DATE);
    // Only reported: the promotion is still returned, and its users must expect either part to be
    // empty.
    if (!promo->displayData) {
        warning("Attempting to use a promop without displayData!");
    }
    if (!promo->contentData) {
        warning("Attempting to use a promop without contentData!");
    }
    return promo;
}

void PromoData::forceUpdateDates(double start, double end) {
    // Each date is tested by itself, so one can be moved without the other.
    if (start != NO_DATE) {
        startDate = start;
    }
    if (end != NO_DATE) {
        expirationDate = end;
    }
}

}
