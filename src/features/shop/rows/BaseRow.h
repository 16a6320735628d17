#pragma once

#include "lumo/utils/ElementTable.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicMbButton.h"

namespace quarrow::inline domain {
class MobileBuyableItemInfo;
}

namespace quarrow::inline features {

/// One line of the gem bank: an offer, its price and a button. The line-up decides what the button does.
class BaseRow : public Sprite, public ElementTable {
public:
    /// The height of a row's bar, whatever stands above it.
    static constexpr double BAR_HEIGHT = 78;

    /// Sized by name and coloured by kind as every popup button; -1 is none for the quantity and the icons.
    BaseRow(const Ref<MobileBuyableItemInfo>& itemInfo, std::string_view buttonStyle, int buttonType,
            std::string buttonLabel, int quantity = -1, int firstIcoType = -1, int secondIcoType = -1);

    const Ref<ClassicMbButton>& button() const { return _btn; }
    /// That of the bar and what stands above it, without the tags that stick out.
    double height() const override { return _bg ? _bg->height() : Sprite::height(); }
    const Ref<MobileBuyableItemInfo>& itemInfo() const { return _itemInfo; }
    /// The pack-size picture, 1 the smallest; -1 for none.
    int quantity() const { return _quantity; }
    /// 1 − the price ratio: the share taken off the price.
    double promoRatio() const { return 1 - _priceRatio; }

    /// The tutorial scripts reach the button by this name, as "_btn".
    Ref<ClassicMbButton> _btn;

protected:
    void construct() override;

    // In the order in which construction calls them.

    virtual Ref<DisplayObject> createBgClass() = 0;
    virtual Ref<Clip> textClass() { return nullptr; }
    virtual Ref<DisplayObject> createFirstIco(int /*icoType*/) { return nullptr; }
    virtual Ref<DisplayObject> createSecondIco(int /*icoType*/) { return nullptr; }
    virtual Ref<DisplayObject> createPromoTag() { return nullptr; }
    virtual void setupStrike() {}
    virtual Ref<DisplayObject> setupQuantityPicto(int quantity);

    /// The middle of the bar, which lies at the bottom of the background.
    double barMiddle() const;
    /// Fits the field to its text, if there is one.
    static void fit(const Ref<TextField>& field);
    /// A store price as the bank prints it.
    static std::string bankPrice(const std::string& price);

    Ref<DisplayObject> _bg;
    Ref<DisplayObject> _quantityPicto;
    Ref<DisplayObject> _firstIco;
    Ref<DisplayObject> _secondIco;
    Ref<DisplayObject> _promoTag;
    Ref<TextField> _amountTf;
    Ref<TextField> _forTf;
    Ref<TextField> _priceTf;
    Ref<TextField> _oldPriceTf;
    Ref<DisplayObject> _strike;
    double _priceRatio = 1;
    Ref<MobileBuyableItemInfo> _itemInfo;

private:
    void buildTexts();
    void placeDecorations();

    std::string _buttonStyle;
    int _buttonType;
    std::string _buttonLabel;
    int _quantity;
    int _firstIcoType;
    int _secondIcoType;
};

}
