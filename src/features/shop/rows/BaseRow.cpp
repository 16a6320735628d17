/*
 * Builds a row of the gem bank in fixed steps, leaving the pictures and the text clip to virtual
 * methods of the subclass. construct() first settles the price ratio and the background, because
 * texts, tags and strike depend on them. Vertical positions are reckoned from the bar at the
 * bottom of the background, so a taller background moves the contents down with it. A row without
 * an item gets blank amount and price texts, which a subclass may fill once construct() has
 * returned.
 */
#include "features/shop/rows/BaseRow.h"

#include "domain/economy/CurrencyHelper.h"
#include "domain/gamedata/StaticData.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "domain/store/PromoDisplayHelper.h"
#include "lumo/context/LumoasConfig.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"

namespace quarrow::inline features {
namespace {

constexpr double BUTTON_RIGHT_INSET = 13;
constexpr Point QUANTITY_CENTRE{48, 39};
constexpr Point FIRST_ICON_CENTRE{172, 2};
constexpr Point SECOND_ICON_CENTRE{354, 2};
constexpr Point PROMO_TAG_CENTRE{86, 14};
constexpr double PROMO_TAG_SCALE = 0.72;

// Puts an empty sprite in place of a missing picture, so that placeDecorations() can position and
// scale the result without testing for null.
Ref<DisplayObject> orEmpty(const Ref<DisplayObject>& object) {
    return object ? object : make<Sprite>();
}

}

BaseRow::BaseRow(const Ref<MobileBuyableItemInfo>& itemInfo, std::string_view buttonStyle, int buttonType,
                 std::string buttonLabel, int quantity, int firstIcoType, int secondIcoType)
    : _itemInfo(itemInfo),
      _buttonStyle(buttonStyle),
      _buttonType(buttonType),
      _buttonLabel(std::move(buttonLabel)),
      _quantity(quantity),
      _firstIcoType(firstIcoType),
      _secondIcoType(secondIcoType) {
    // _btn is still null here; the button itself is made in construct().
    expose("_btn", _btn);
}

// The virtual methods are called from here because a call from the constructor would not reach the
// subclass's versions. The order matters: the ratio decides whether the old price and the tag
// appear, the background gives the measures, and setupStrike() comes last because it needs texts
// that are already filled and fitted.
void BaseRow::construct() {
    Sprite::construct();
    if (_itemInfo) {
        _priceRatio = PromoDisplayHelper::mbiiToPriceRatio(*_itemInfo);
    }
    _bg = addChild(createBgClass());
    _btn = make<ClassicMbButton>(_buttonStyle, _buttonType, _buttonLabel);
    _btn->setPosition(_bg->width() - BUTTON_RIGHT_INSET - _btn->width(), barMiddle() - _btn->height() / 2);
    addChild(_btn);
    buildTexts();
    placeDecorations();
    setupStrike();
}

void BaseRow::buildTexts() {
    // A subclass that keeps the default textClass() has no fields at all: the four pointers stay
    // null, and its later code must not use them.
    const Ref<Clip> texts = textClass();
    if (!texts) {
        return;
    }
    _amountTf = texts->child<TextField>("_amount");
    _forTf = texts->child<TextField>("_for");
    _priceTf = texts->child<TextField>("_price");
    // The old price is optional in the clip, so it is looked up separately and tested for null
    // wherever it is used; the other three fields must exist.
    _oldPriceTf = texts->findChild<TextField>("_oldPrice");
    // The clip's coordinates start at the top of the bar. On a background 100 high the bar of 78
    // begins at 22, so each field moves down by 22 as it passes from the clip to the row.
    const double top = _bg->height() - BAR_HEIGHT;
    for (const Ref<TextField>& field : {_amountTf, _forTf, _priceTf}) {
        field->setY(field->y() + top);
        addChild(field);
    }
    _forTf->setText(_("for"));
    // At a ratio of 1 the old price stays out of the row, although its text is still set below.
    if (_oldPriceTf && _priceRatio != 1) {
        _oldPriceTf->setY(_oldPriceTf->y() + top);
        addChild(_oldPriceTf);
    }

    const BuyableProduct* product = _itemInfo ? _itemInfo->buyableProduct().get() : nullptr;
    _amountTf->setText(product ? product->displayAmount.value_or("") : "");
    std::optional<std::string> price;
    if (product) {
        // Without a promotion the original price is preferred where there is one. At a ratio of
        // 0.8, say, the current price is shown here and the original goes to the old price field.
        price = _priceRatio == 1 && product->originalPrice ? product->originalPrice : product->price;
        // The product id is the promotion type and the base item id joined by an underscore: type
        // 3 and item 12 look up "3_12". If nothing is found, the price chosen above stands.
        if (_itemInfo->PromoVgType != 0 && product->hasBaseItemId()) {
            // A silent promotion sells the same gems under another product.
            if (const auto silent = StaticData::instance().buyableModule()->getBuyableInfoByProductId(
                    std::to_string(_itemInfo->PromoVgType) + "_" + std::to_string(product->baseItemId()))) {
                price = silent->pricingLabel();
            }
        }
    }
    _priceTf->setHtmlText(price ? bankPrice(*price) : "");
    if (_oldPriceTf) {
        _oldPriceTf->setText(product && product->originalPrice ? bankPrice(*product->originalPrice) : "");
    }
    for (const Ref<TextField>& field : {_amountTf, _forTf, _priceTf, _oldPriceTf}) {
        fit(field);
    }
}

void BaseRow::placeDecorations() {
    const double top = _bg->height() - BAR_HEIGHT;
    // The pictures of the library have their origin in their corner.
    _quantityPicto = addChild(orEmpty(setupQuantityPicto(_quantity)));
    // With a picture 40 wide and 30 high on a background 100 high, x is 48 - 20 = 28 and y is 39 +
    // 22 - 15 = 46.
    _quantityPicto->setPosition(QUANTITY_CENTRE.x - _quantityPicto->width() / 2,
                                QUANTITY_CENTRE.y + top - _quantityPicto->height() / 2);
    _firstIco = addChild(orEmpty(createFirstIco(_firstIcoType)));
    _firstIco->setPosition(FIRST_ICON_CENTRE.x, FIRST_ICON_CENTRE.y + top);
    _secondIco = addChild(orEmpty(createSecondIco(_secondIcoType)));
    _secondIco->setPosition(SECOND_ICON_CENTRE.x, SECOND_ICON_CENTRE.y + top);
    _promoTag = addChild(orEmpty(createPromoTag()));
    _promoTag->setPosition(PROMO_TAG_CENTRE.x, PROMO_TAG_CENTRE.y + top);
    _promoTag->setScale(PROMO_TAG_SCALE);
}

// 0 is the free picture and 1 to 5 are the pack sizes. Other numbers, -1 included, give null,
// which orEmpty() turns into an empty sprite.
Ref<DisplayObject> BaseRow::setupQuantityPicto(int quantity) {
    if (quantity == 0) {
        return Classes::getInstance("bank.QuantityFree").as<DisplayObject>();
    }
    if (quantity >= 1 && quantity <= 5) {
        return Classes::getInstance("bank.Quantity" + std::to_string(quantity)).as<DisplayObject>();
    }
    return nullptr;
}

// On a background 100 high this is 100 - 39 = 61.
double BaseRow::barMiddle() const {
    return _bg->height() - BAR_HEIGHT / 2;
}

// Null and empty fields are passed over, so a subclass that writes its text later has to call this
// again.
void BaseRow::fit(const Ref<TextField>& field) {
    if (field && !field->text().empty()) {
        TextFieldManager::instance().fitText(field);
    }
}

std::string BaseRow::bankPrice(const std::string& price) {
    return CurrencyHelper::formatBankRow(price, LumoasConfig::instance().isoCode());
}

}
