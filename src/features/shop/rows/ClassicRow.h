#pragma once

#include "features/shop/rows/BaseRow.h"

namespace quarrow::inline features {

/// A gem pack that the store sells, with its discount tag.
class ClassicRow final : public BaseRow {
public:
    ClassicRow(const Ref<MobileBuyableItemInfo>& itemInfo, int quantityIndex, bool hasMostPopular = false,
               bool hasBestValue = false);

private:
    Ref<DisplayObject> createBgClass() override;
    Ref<Clip> textClass() override;
    Ref<DisplayObject> createFirstIco(int icoType) override;
    Ref<DisplayObject> createSecondIco(int icoType) override;
    Ref<DisplayObject> createPromoTag() override;
    void setupStrike() override;
};

/// The gems tutorial's free gift, whose price is shown struck through.
class SpecialRow final : public BaseRow {
public:
    static constexpr int T_NONE = 0;
    static constexpr int T_LIMITED_OFFER = 1;
    static constexpr int T_FREE_GIFT = 2;

    SpecialRow(int amountValue, double originalPriceValue, int firstIcoType = T_NONE);

private:
    void construct() override;
    Ref<DisplayObject> createBgClass() override;
    Ref<Clip> textClass() override;
    Ref<DisplayObject> createFirstIco(int icoType) override;
    Ref<DisplayObject> createPromoTag() override;

    int _amountValue;
    double _originalPriceValue;
};

/// A promotion tag filled with "%1%" and "Off".
Ref<Clip> makePromoTag(int percent);

}
