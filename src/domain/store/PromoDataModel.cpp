/*
 * Keeps the promotions in the order they were added and answers queries by scanning them from the
 * front. Calendar text is first turned into JSON objects and then takes the same path as
 * ready-made JSON. The list queries return new lists in that order, which share the promotions
 * with the model.
 */
#include "domain/store/PromoDataModel.h"

#include "domain/store/PromoCSVToJSONObject.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// An absent condition passes: an empty optional never equals a present type, so a missing
// exclusion rejects nothing.
bool matchesType(std::string_view type, std::optional<std::string_view> is, std::optional<std::string_view> isNot) {
    return (!is || is == type) && isNot != type;
}

// An empty offer list stands for the whole type, so such a promotion covers any item.
bool coversItem(const PromoContentData& content, int itemType) {
    return itemType == PromoFilter::ANY_ITEM || content.offerIds.empty() ||
           std::ranges::count(content.offerIds, itemType) > 0;
}

bool passes(const PromoData& promo, std::string_view vgType, const PromoFilter& filter) {
    if ((filter.now != PromoFilter::ANY_TIME && !promo.runsAt(filter.now)) || !promo.contentData) {
        return false;
    }
    const PromoContentData& content = *promo.contentData;
    return matchesType(promo.displayData ? promo.displayData->type : "", filter.isDisplayType,
                       filter.isNotDisplayType) &&
           matchesType(content.type, filter.isContentType, filter.isNotContentType) && content.type == vgType &&
           coversItem(content, filter.itemType);
}

}

void PromoDataModel::initFromCSV(std::string_view calendar) {
    init(PromoCSVToJSONObject(calendar).obj());
}

void PromoDataModel::init(const Json& promotions) {
    for (const Json& object : promotions) {
        // Records that fromObject() turns down are skipped, so the queries can dereference each
        // entry without a null test.
        if (const auto promo = PromoData::fromObject(object)) {
            _promotions.push_back(promo);
        }
    }
}

Ref<PromoData> PromoDataModel::byId(int id) const {
    const auto found = std::ranges::find_if(_promotions, [&](const auto& promo) { return promo->id == id; });
    return found == _promotions.end() ? nullptr : *found;
}

PromoDataModel::Promotions PromoDataModel::filter(int vgType, const PromoFilter& conditions) const {
    Promotions found;
    // Content types are text, so the number is converted once, in the capture: 7 is compared as
    // "7".
    std::ranges::copy_if(_promotions, std::back_inserter(found), [&, type = std::to_string(vgType)](const auto& promo) {
        return passes(*promo, type, conditions);
    });
    return found;
}

PromoDataModel::Promotions PromoDataModel::timeFilter(double now) const {
    Promotions found;
    std::ranges::copy_if(_promotions, std::back_inserter(found), [&](const auto& promo) { return promo->runsAt(now); });
    return found;
}

}
