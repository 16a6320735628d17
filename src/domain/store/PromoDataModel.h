#pragma once

#include "domain/store/PromoData.h"

namespace quarrow::inline domain {

/// What a promotion has to be, besides being about a virtual-good type. Whatever is left out does not matter.
struct PromoFilter {
    static constexpr int ANY_ITEM = -1;
    static constexpr double ANY_TIME = -1;

    int itemType = ANY_ITEM;
    double now = ANY_TIME;
    std::optional<std::string_view> isDisplayType;
    std::optional<std::string_view> isContentType;
    std::optional<std::string_view> isNotDisplayType;
    std::optional<std::string_view> isNotContentType;
};

/// The promotions of the calendar; the game's are in `StaticData::instance().promoData()`.
class PromoDataModel : public Object {
public:
    using Promotions = std::vector<Ref<PromoData>>;

    /// Both add to what the model holds. The calendar's offers are looked up in the game's catalogue.
    void initFromCSV(std::string_view calendar);
    void init(const Json& promotions);

    const Promotions& promotions() const { return _promotions; }
    Ref<PromoData> byId(int id) const;
    Promotions filter(int vgType, const PromoFilter& conditions = {}) const;
    Promotions timeFilter(double now) const;

private:
    Promotions _promotions;
};

}
