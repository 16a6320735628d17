/*
 * Supplies the two concrete rows: a pack described by a store item, and a free gift that has no
 * item and writes its own amount and price. Both answer the factory calls of BaseRow::construct()
 * with pictures from the bank library. They strike out a price at different moments: ClassicRow in
 * setupStrike(), during the base construction, and SpecialRow after it, since its price text
 * exists only then.
 */
#include "features/shop/rows/ClassicRow.h"

#include "domain/economy/CurrencyHelper.h"
#include "lumo/context/LumoasConfig.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr double STRIKE_OVERHANG = 10;
constexpr double BIG_STRIKE_DROP = 5;
constexpr double TEXT_GUTTER = 2;

Ref<DisplayObject> instance(std::string_view name) {
    return Classes::getInstance(name).as<DisplayObject>();
}

Ref<DisplayObject> localized(std::string_view name) {
    return Classes::getLocalizedInstance(name).as<DisplayObject>();
}

/// Stretched over the text of the field, and centred on it.
Ref<DisplayObject> strikeOver(std::string_view name, const TextField& field, double dy) {
    Ref<DisplayObject> strike = instance(name);
    // The width is set first because the position below is computed from it. For a text 60 wide in
    // a field at x 100, the strike is 70 wide, the centre is 100 + 2 + 30 = 132 and x is 97, so
    // the line sticks out 5 on either side of the text.
    strike->setWidth(field.textWidth() + STRIKE_OVERHANG);
    // The fields of the rows are aligned left, within the field's gutter.
    const double centre = field.x() + TEXT_GUTTER + field.textWidth() / 2;
    strike->setPosition(centre - strike->width() / 2, field.y() + dy);
    return strike;
}

}

// Each text is set before it is fitted, as fitting works on the text that the field holds.
Ref<Clip> makePromoTag(int percent) {
    Ref<Clip> tag = Classes::getClip("bank.TagPromo");
    const auto percentTf = tag->child<TextField>("_percent");
    percentTf->setSelectable(false);
    percentTf->setText(Z_("%1%", percent));
    tag->child<TextField>("_off")->setText(_("Off"));
    TextFieldManager::instance().fitText(percentTf);
    TextFieldManager::instance().fitText(tag->child<TextField>("_off"));
    return tag;
}

// The flags travel as icon types, 1 for shown and 0 for none, and come back as the arguments of
// createFirstIco() and createSecondIco().
ClassicRow::ClassicRow(const Ref<MobileBuyableItemInfo>& itemInfo, int quantityIndex, bool hasMostPopular,
                       bool hasBestValue)
    : BaseRow(itemInfo, Mb::S_MSG_CENTER, Mb::T_MINI_BLUE, _("Buy"), quantityIndex, hasMostPopular ? 1 : 0,
              hasBestValue ? 1 : 0) {}

Ref<DisplayObject> ClassicRow::createBgClass() {
    return instance("bank.BarClassic");
}

Ref<Clip> ClassicRow::textClass() {
    return Classes::getClip("bank.ClassicText");
}

Ref<DisplayObject> ClassicRow::createFirstIco(int icoType) {
    return icoType > 0 ? localized("bank.IcoMostPopular") : nullptr;
}

Ref<DisplayObject> ClassicRow::createSecondIco(int icoType) {
    return icoType > 0 ? localized("bank.IcoBestValue") : nullptr;
}

Ref<DisplayObject> ClassicRow::createPromoTag() {
    if (_priceRatio == 1) {
        return nullptr;
    }
    // A ratio of 0.7 gives 30; rounding removes the tiny remainder that floating-point subtraction
    // can leave.
    return makePromoTag(std::abs(roundToInt(100 * (1 - _priceRatio))));
}

void ClassicRow::setupStrike() {
    // The ratio is tested as well as the text, because at a ratio of 1 the old price field may
    // hold a text without being on the row, and the strike would cross nothing.
    if (_priceRatio != 1 && _oldPriceTf && !_oldPriceTf->text().empty()) {
        _strike = addChild(strikeOver("bank.StrikeSmall", *_oldPriceTf, 0));
    }
}

// The null item leaves the price ratio at 1 and the base's amount and price blank, and the
// quantity 0 selects the free picture.
SpecialRow::SpecialRow(int amountValue, double originalPriceValue, int firstIcoType)
    : BaseRow(nullptr, Mb::S_MSG_CENTER, Mb::T_MINI_GREEN, _("Free"), 0, firstIcoType),
      _amountValue(amountValue),
      _originalPriceValue(originalPriceValue) {}

// The base must run first, since it creates the fields and the button used here. It left the
// amount and price empty and therefore unfitted, so both are fitted again once they are written.
void SpecialRow::construct() {
    BaseRow::construct();
    const LumoasConfig& config = LumoasConfig::instance();
    const double value = config.exchangeInverse() * _originalPriceValue;
    _amountTf->setText(std::to_string(_amountValue));
    // With an inverse rate of 0.9, an original price of 10 and an offset of 2, the text is "9.00"
    // followed by the symbol. The offset is raised to at least 0 because fmt rejects a negative
    // precision.
    if (config.userCurrencyAvailable()) {
        std::string price =
            fmt::format("{:.{}f} {}", value, std::max(config.currencyOffset(), 0), config.currencySymbol());
        // Euro prices take a decimal comma, so "9.00" becomes "9,00"; a text without a dot is left
        // alone.
        if (config.isoCode() == "eur") {
            if (const auto dot = price.find('.'); dot != std::string::npos) {
                price[dot] = ',';
            }
        }
        _priceTf->setText(price);
    } else {
        // Without a currency of the player's, the value is in the US dollars of the store's prices, and is written
        // as the other rows write theirs.
        _priceTf->setHtmlText(CurrencyHelper::formatCurrency(value, "USD", true).value_or(""));
    }
    fit(_amountTf);
    fit(_priceTf);
    // Drawn only after fit(), so that it is measured on the price as finally displayed.
    if (!_strike) {
        _strike = addChild(strikeOver("bank.StrikeBig", *_priceTf, BIG_STRIKE_DROP));
    }
    // Revealed by the gems tutorial when it points at it.
    _btn->setAlpha(0);
    // Being transparent does not by itself keep a button from being pressed, so the mouse is shut
    // off for it and its children. Whatever reveals the button has to undo all three settings.
    _btn->setMouseEnabled(false);
    _btn->setMouseChildren(false);
}

Ref<DisplayObject> SpecialRow::createBgClass() {
    return instance("bank.BarSpecial");
}

Ref<Clip> SpecialRow::textClass() {
    return Classes::getClip("bank.SpecialText");
}

// T_NONE and unknown types give null, and the row gets an empty sprite instead.
Ref<DisplayObject> SpecialRow::createFirstIco(int icoType) {
    if (icoType == T_LIMITED_OFFER) {
        return localized("bank.IcoTimeLimited");
    }
    return icoType == T_FREE_GIFT ? localized("bank.IcoFreeGift") : nullptr;
}

// Unlike ClassicRow's, this tag does not depend on the price ratio, which is 1 for a row without
// an item.
Ref<DisplayObject> SpecialRow::createPromoTag() {
    return localized("bank.TagFree");
}

}
