/*
 * Builds a purchase button whose label must leave room for a price group at the right end. The
 * base constructor already wants the final size, the banner and the width of that group, so a
 * Parts object works these out first and a private constructor hands them on. The group joins the
 * content in construct() and is placed at geometry updates.
 */
#include "ui/popups/buttons/ClassicCurrencyButton.h"

#include "domain/economy/ItemPrice.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "ui/popups/buttons/ClassicPromoFactory.h"
#include "ui/popups/buttons/CurrencyGroupContainer.h"

namespace quarrow::inline ui {
namespace {

// ABSENT stands both for no good and for a good without a base item id.
int itemIdOf(const Ref<MobileBuyableItemInfo>& item) {
    const bool known = item && item->buyableProduct()->hasBaseItemId();
    return known ? item->buyableProduct()->baseItemId() : ClassicPromoFactory::ABSENT;
}

}

/// What has to be known before the base is built.
struct ClassicCurrencyButton::Parts {
    Parts(const Ref<MobileBuyableItemInfo>& item, std::string_view askedSize, const std::string& priceOverride,
          bool isStoreCurrency)
        : price(item ? item->pricing() : nullptr),
          promo(price && price->isPromo()),
          size(promo ? Mb::S_LARGEST : askedSize),
          group(make<CurrencyGroupContainer>(price, priceOverride, isStoreCurrency)),
          banner(make<ClassicPromoFactory>(price, Mb::sizeStrToInt(size),
                                           item ? item->type() : ClassicPromoFactory::ABSENT, itemIdOf(item))) {}

    // Members are initialised in the order of declaration, and the later ones read the earlier:
    // size needs promo, the banner needs price and size. Keep this order.
    Ref<ItemPrice> price;
    bool promo;
    std::string_view size;
    Ref<CurrencyGroupContainer> group;
    Ref<ClassicPromoFactory> banner;
};

ClassicCurrencyButton::ClassicCurrencyButton(std::string label, const Ref<MobileBuyableItemInfo>& item,
                                             std::string_view size, Mb::AutoAdjust adjust,
                                             const std::string& priceOverride, bool isStoreCurrency)
    : ClassicCurrencyButton(std::move(label), adjust, Parts(item, size, priceOverride, isStoreCurrency)) {}

ClassicCurrencyButton::ClassicCurrencyButton(std::string label, Mb::AutoAdjust adjust, const Parts& parts)
    : ClassicDecoratedButton(parts.size, Mb::T_BLUE, std::move(label), parts.banner, adjust, parts.group->refWidth()),
      _group(parts.group),
      _promo(parts.promo) {}

void ClassicCurrencyButton::construct() {
    ClassicDecoratedButton::construct();
    contentRoot()->addChild(_group->content());
}

void ClassicCurrencyButton::onGeometryUpdate() {
    // The group's right edge stays TF_H_MARGIN from that of the button: at size 286 and a group 60
    // wide, x is 286 - 19 - 60 = 207.
    _group->content()->setPosition(size() - Mb::TF_H_MARGIN - _group->refWidth(), CurrencyGroupContainer::ySpacing);
}

}
