/*
 * Builds two bank rows: one for a starter pack and one that sells starter gems together with an
 * item. In both, createBgClass() loads the clip and keeps it in _bar, and construct() then writes
 * its text fields by name, so BaseRow::construct() has to run first. The offer row's top line is
 * also rebuilt later: wire() binds it to the life count when the item is of type HK, and
 * showTopText() joins boughtText() with the gem count that construct() left in _gems.
 */
#include "features/shop/rows/StarterRows.h"

#include "domain/economy/ItemPrice.h"
#include "domain/economy/Price.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/HpModel.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/shop/rows/ClassicRow.h"
#include "features/shop/rows/MessageViewFactory.h"
#include "lumo/context/LumoasConfig.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {
namespace {

constexpr double BUTTON_SHIFT = 5;
constexpr double STARTER_TAG_SCALE = 0.8;
constexpr double STARTER_TAG_DROP = 12;
constexpr double ITEM_PICTURE_SIZE = 70;
/// The starter gems' tag: 1 − 10 / (price + 14).
constexpr double TAG_GEMS = 10;
constexpr double TAG_OFFSET = 14;

// A field that the clip lacks is passed over. Fitting comes after the text is set, because it
// depends on what the field holds, and is left out for an empty field.
void fill(const Clip& bar, std::string_view name, const std::string& text, bool markup = false) {
    if (const auto field = bar.findChild<TextField>(name)) {
        markup ? field->setHtmlText(text) : field->setText(text);
        if (!field->text().empty()) {
            TextFieldManager::instance().fitText(field);
        }
    }
}

void hide(const Clip& bar, std::string_view name) {
    if (const auto child = bar.findChild(name)) {
        child->setVisible(false);
    }
}

}

// The format arrives untranslated, marked with N_, and Z_ translates it here while filling in %1
// and %2. With "3 Scatter Solvers" and "25", the offer row's sentence reads "Buy 3 Scatter Solvers
// and get 25 Free Gems!", its last three words at size 16 in light green. The result is markup, so
// fill() needs its markup flag set.
std::string starterTopText(std::string_view format, const std::string& what, const std::string& count) {
    return "<p align=\"center\">" +
           Z_(format, what, count,
              NamedArgs{{"hl_begin", "<font size=\"16\" color=\"#C3FBB9\">"}, {"hl_end", "</font>"}}) +
           "</p>";
}

StarterPackRow::StarterPackRow(const Ref<BoPack>& pack)
    : BaseRow(nullptr, Mb::S_MSG_CENTER, Mb::T_MINI_BLUE, _("Buy")), _pack(pack) {}

Ref<DisplayObject> StarterPackRow::createBgClass() {
    _bar = Classes::getClip("bank.BarStarterPack");
    return _bar;
}

void StarterPackRow::construct() {
    BaseRow::construct();
    const int boosters = StarterPackPurchaseHelper::packToBoosterCount(_pack);
    const std::string gems = StarterPackPurchaseHelper::packToGemString(_pack);
    // Without boosters there is no free part to highlight, so the centred paragraph is put
    // together here instead of in starterTopText().
    const std::string top = boosters > 0
                                ? starterTopText(N_("Buy %1 and get %{hl_begin}%2\u00A0Free Boosters!%{hl_end}"), gems,
                                                 std::to_string(boosters))
                                : "<p align=\"center\">" + Z_("Buy %1", gems) + "</p>";
    fill(*_bar, "_tf", _("Starter pack!"));
    fill(*_bar, "_tfFriend", std::to_string(StarterPackPurchaseHelper::packToGemCount(_pack)));
    if (boosters > 0) {
        fill(*_bar, "_tfRewardLeft", std::to_string(boosters));
    } else {
        hide(*_bar, "_tfRewardLeft");
        hide(*_bar, "_plus");
        hide(*_bar, "_boosterPicto");
    }
    // Blank when the price yields no string for the configured code.
    fill(*_bar, "_tfRewardRight", _pack->currencyPrice().strFrom(LumoasConfig::instance().isoCode()).value_or(""),
         true);
    fill(*_bar, "_tfTop", top, true);
    _btn->setPosition(_btn->x() - BUTTON_SHIFT, _btn->y() + BUTTON_SHIFT);
}

StarterOfferRow::StarterOfferRow(const Ref<BoPack>& pack, const Ref<MobileBuyableItemInfo>& itemInfo)
    : BaseRow(itemInfo, Mb::S_MSG_CENTER, Mb::T_MINI_BLUE, _("Buy")), _pack(pack) {}

Ref<DisplayObject> StarterOfferRow::createBgClass() {
    _bar = Classes::getClip("bank.BarStarterGem");
    return _bar;
}

Ref<DisplayObject> StarterOfferRow::createPromoTag() {
    const auto& pricing = _itemInfo->pricing();
    // A missing price counts as 0, which gives 10 / 14 = 0.714 and, by the formula above, a tag of
    // 29; a price of 6 gives 10 / 20 = 0.5 and a tag of 50. The ratio has to be stored before
    // promoRatio() is read.
    const double price = pricing && pricing->price() ? pricing->price()->value() : 0;
    _priceRatio = TAG_GEMS / (price + TAG_OFFSET);
    const auto tag = makePromoTag(roundToInt(100 * promoRatio()));
    return tag;
}

void StarterOfferRow::construct() {
    BaseRow::construct();
    _promoTag->setScale(STARTER_TAG_SCALE);
    _promoTag->setY(_promoTag->y() + STARTER_TAG_DROP);
    // Wrapping is switched on before the field is filled, so that the text is fitted over several
    // lines.
    _bar->child<TextField>("_tfFriend")->setMultiline(true);
    _bar->child<TextField>("_tfFriend")->setWordWrap(true);
    showItemPicture();

    // With several rewards of this type the last one wins, and with none _gems stays empty. The
    // loop has to run before showTopText() reads the count.
    for (const MobileReward& reward : _pack->rewards()) {
        if (reward.type() == MobileReward::TYPE_PP) {
            _gems = std::to_string(reward.value());
        }
    }
    fill(*_bar, "_tf", _("Starter pack!"));
    fill(*_bar, "_tfFriend", secondLine());
    fill(*_bar, "_tfRewardLeft", _gems);
    const auto starter = StarterPackPurchaseHelper::StarterPackRegular25();
    // The price label comes from the pack that StarterPackRegular25() returns, not from _pack;
    // without that pack the field is blank.
    fill(*_bar, "_tfRewardRight", starter ? starter->pricingLabel() : "", true);
    showTopText();
    _btn->setPosition(_btn->x() - BUTTON_SHIFT, _btn->y() + BUTTON_SHIFT);
}

// Needs the clip and _gems from construct(), because it rewrites the top line. For a type other
// than HK, _lives stays empty and boughtText() keeps to the item's own record.
void StarterOfferRow::wire(Wiring& wiring) {
    BaseRow::wire(wiring);
    if (_itemInfo->type() != VirtualGoodTypes::HK) {
        return;
    }
    // A life that comes back or goes while the bank shows changes what the purchase fills.
    wiring.inject(_lives, "hpModel");
    wiring.bind(_lives->hpBinding(), [this](int) { showTopText(); });
    // construct() wrote this line while _lives was still empty; now it can name the kit for the
    // missing lives.
    showTopText();
}

void StarterOfferRow::showTopText() {
    fill(*_bar, "_tfTop",
         starterTopText(N_("Buy %1 and get %{hl_begin}%2\u00A0Free Gems!%{hl_end}"), boughtText(), _gems), true);
}

// What sits at index 0 of the slot is replaced only once a picture has been found, so an unknown
// record or an HK item leaves it in place. The new picture takes the same index and stays below
// the slot's other children.
void StarterOfferRow::showItemPicture() {
    const auto slot = _bar->child<Sprite>("_item");
    const auto record = StaticData::instance().itemInfos().getItemById(_itemInfo->buyableProduct()->baseItemId());
    if (!record) {
        return;
    }
    Ref<DisplayObject> picture;
    if (_itemInfo->type() == VirtualGoodTypes::CONTINUE) {
        picture = record->getPictureLoader(ITEM_PICTURE_SIZE, ITEM_PICTURE_SIZE, settingsContext().throbberClass());
        // The loader's box is 70 by 70, so -35 on both axes centres it on the slot's origin. The
        // booster's picture below is centred by its measured size instead.
        picture->setPosition(-ITEM_PICTURE_SIZE / 2, -ITEM_PICTURE_SIZE / 2);
    } else if (const auto booster = record.as<BoBooster>();
               booster && _itemInfo->type() == VirtualGoodTypes::INVENTORY_ITEM) {
        picture = MessageViewFactory::boosterToMsgCenterPicto(*booster);
        if (!picture) {
            // Sonar and tutor have no picture of the message centre: their own one stands in.
            picture = record->getPictureLoader(ITEM_PICTURE_SIZE, ITEM_PICTURE_SIZE, settingsContext().throbberClass());
        }
        picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    }
    if (picture) {
        slot->removeChildAt(0);
        slot->addChildAt(picture, 0);
    }
}

std::string StarterOfferRow::boughtText() const {
    const BoItemInfos& items = StaticData::instance().itemInfos();
    Ref<BaseItemInfo> record = items.getItemById(_itemInfo->buyableProduct()->baseItemId());
    // The kit is looked up before the null check, so it can name the lives even when the item's
    // own record is not found.
    if (const Ref<BoHealthKit> kit = _lives ? items.healthKitOf(_lives->missingHp()) : nullptr) {
        // The kit of the lives that are missing now names them.
        record = kit;
    }
    if (!record) {
        return "";
    }
    // A booster is sold by the handful, so its sentence names the count with the plural; the lives' label carries
    // its count already.
    if (_itemInfo->type() == VirtualGoodTypes::INVENTORY_ITEM && record->amount() > 1 &&
        !record->labelPlural().empty()) {
        // Translators: a count of boosters, as in "3 Scatter Solvers"; %1 is the count, %2 the booster's name in the
        // plural.
        return Z_("%1\u00A0%2", record->amount(), record->labelPlural());
    }
    return record->label();
}

std::string StarterOfferRow::secondLine() const {
    switch (_itemInfo->type()) {
    case VirtualGoodTypes::HK:
        return _("Fills up your lives");
    case VirtualGoodTypes::CONTINUE:
        return _("Go on with the grid at once");
    case VirtualGoodTypes::INVENTORY_ITEM:
        if (const auto item =
                StaticData::instance().itemInfos().getItemById(_itemInfo->buyableProduct()->baseItemId())) {
            // The non-breaking spaces keep the count, the "x" and the start of the label together
            // on one line of the wrapping field.
            return Z_("%1\u00A0x\u00A0%2", item->amount(), item->label());
        }
        return "";
    default:
        return "";
    }
}

}
