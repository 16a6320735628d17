/*
 * Lays out a price from left to right: the struck original price during a promotion, then the
 * amount, then the gem. Each x follows from the measured width of what stands before it, so texts
 * are set before widths are read. The background is sized last, and its width is what refWidth()
 * reports to the button.
 */
#include "ui/popups/buttons/CurrencyGroupContainer.h"

#include "domain/economy/ItemPrice.h"
#include "lumo/loader/Classes.h"
#include "ui/popups/formaters/MobileContentFormater.h"

namespace quarrow::inline ui {
namespace {

constexpr double BORDER_OFFSET = 5;
constexpr double ICON_OFFSET = -1;
/// After the strike.
constexpr double E_SPACING = -1;
constexpr double FIELD_SLACK = 6;
/// By which the strike is longer than the original price, at each end.
constexpr double STRIKE_OVERHANG = 5;

double rightOf(const DisplayObject& object) {
    return object.x() + object.width();
}

}

CurrencyGroupContainer::CurrencyGroupContainer(const Ref<ItemPrice>& price, const std::string& overrideText,
                                               bool isStoreCurrency) {
    const bool promo = price && price->isPromo();
    _content = Classes::getClip(promo ? "currency.CurrencyPromoGroup" : "currency.CurrencyGroup");
    const auto background = _content->child("_bg");
    const auto amount = _content->child<TextField>("_currencyTf");
    const auto icon = MobileContentFormater::formatButtonCurrency(amount, background, _content->child("_icon"));

    // A null price also rules out the promotion layout, so the original price is never read from
    // it.
    const std::string text = price ? price->price()->strValue() : overrideText;
    if (isStoreCurrency) {
        amount->setHtmlText(text);
        amount->setFormat({.align = TextAlign::Center});
        icon->removeFromParent();
    } else {
        amount->setText(text);
    }
    amount->setX(promo ? layOutOriginalPrice(price->OriginalPrice()->strValue()) : BORDER_OFFSET);
    amount->setWidth(amount->textWidth() + FIELD_SLACK);
    icon->setX(rightOf(*amount) + ICON_OFFSET);
    // An amount with a text width of 40 spans 5 to 51. A gem 20 wide then stands at 50, and the
    // background is 70 - 1 + 5 = 74 wide; for a store's price, without the gem, it is 56.
    background->setWidth((isStoreCurrency ? rightOf(*amount) : rightOf(*icon) + ICON_OFFSET) + BORDER_OFFSET);
}

// A text 40 wide gives a field from 10 to 56 and a strike from 5 to 61, so the amount follows at
// 60.
double CurrencyGroupContainer::layOutOriginalPrice(const std::string& text) {
    const auto original = _content->child<TextField>("_promoTf");
    original->setText(text);
    original->setWidth(original->textWidth() + FIELD_SLACK);
    original->setX(BORDER_OFFSET + STRIKE_OVERHANG);

    const auto strike = _content->child("_strike");
    strike->setWidth(original->width() + 2 * STRIKE_OVERHANG);
    strike->setX(BORDER_OFFSET);
    return rightOf(*strike) + E_SPACING;
}

}
