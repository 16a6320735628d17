#pragma once

#include "platform/library/Clip.h"

namespace quarrow::inline domain {
class ItemPrice;
}

namespace quarrow::inline ui {

/// The price inside a purchase button: the amount and the gem, after the original price during a promotion.
class CurrencyGroupContainer final : public Object {
public:
    /// Where it stands below the top of its button.
    static constexpr double ySpacing = 17;

    /// Without a price it shows the text. A store's price is markup, and has no gem.
    explicit CurrencyGroupContainer(const Ref<ItemPrice>& price, const std::string& overrideText = "",
                                    bool isStoreCurrency = false);

    const Ref<Clip>& content() const { return _content; }
    double refWidth() const { return _content->child("_bg")->width(); }

private:
    /// Gives the x at which the price in force follows.
    double layOutOriginalPrice(const std::string& text);

    Ref<Clip> _content;
};

}
