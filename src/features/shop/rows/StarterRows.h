#pragma once

#include "features/shop/rows/BaseRow.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BoPack;
class HpModel;
}

namespace quarrow::inline features {

/// The starter pack in the bank: its gems and boosters at the pack's price.
class StarterPackRow final : public BaseRow {
public:
    explicit StarterPackRow(const Ref<BoPack>& pack);

private:
    void construct() override;
    Ref<DisplayObject> createBgClass() override;

    Ref<BoPack> _pack;
    Ref<Clip> _bar;
};

/// The starter gems in the bank: a small pack of gems with which the good that the player could not afford comes. Lives
/// come as many as are missing when it is bought, which its top line follows.
class StarterOfferRow final : public BaseRow {
public:
    StarterOfferRow(const Ref<BoPack>& pack, const Ref<MobileBuyableItemInfo>& itemInfo);

    void wire(Wiring& wiring) override;

private:
    void construct() override;
    Ref<DisplayObject> createBgClass() override;
    Ref<DisplayObject> createPromoTag() override;
    void showItemPicture();
    void showTopText();
    std::string boughtText() const;
    std::string secondLine() const;

    Ref<BoPack> _pack;
    Ref<Clip> _bar;
    std::string _gems;
    Injected<HpModel> _lives;
};

/// The top line of both rows, as markup, with its highlighted part.
std::string starterTopText(std::string_view format, const std::string& what, const std::string& count);

}
