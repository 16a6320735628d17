/*
 * Declares the decorator that puts a promotion banner on a purchase button; it is given the price,
 * the width and the good, and does no work until content() is called.
 */
#pragma once

#include "platform/library/Clip.h"
#include "ui/popups/buttons/IButtonDecorator.h"

namespace quarrow::inline domain {
class ItemPrice;
}

namespace quarrow::inline ui {

/// The banner of a purchase button whose good is on promotion, with the percentage off.
class ClassicPromoFactory final : public Object, public IButtonDecorator {
public:
    static constexpr int ABSENT = -1;

    ClassicPromoFactory(const Ref<ItemPrice>& price, double targetWidth, int vgType = ABSENT, int itemId = ABSENT)
        : _price(price), _targetWidth(targetWidth), _vgType(vgType), _itemId(itemId) {}

    Ref<Sprite> content() override;
    Point contentOffset() const override { return _contentOffset; }
    Point rootContentOffset() const override { return _rootOffset; }
    void attachTo(const Ref<FixedSizeContainer>& container, int buttonIndex, int buttonCount) override;

private:
    void buildStandardBanner();
    void buildPayerBanner();
    void buildContinueBanner();
    void writeLabels(const Clip& badge, std::optional<int> maxLabelWidth);
    void fitBanner(double width);
    void centerLabel();

    Ref<ItemPrice> _price;
    double _targetWidth;
    int _vgType;
    int _itemId;
    // Null until content() has found a price on promotion, and kept from then on.
    Ref<Clip> _banner;
    /// Only the payer banner has its badge apart.
    Ref<Clip> _badge;
    // The continue banner leaves this at its default, as the button's body need not move down for
    // it.
    Point _rootOffset;
    Point _contentOffset;
};

}
