/*
 * Compares packs by price per gem against the dearest one registered, which is kept as state
 * shared through Runtime. Packs must be registered first, since each later one can change the
 * standard and with it the ratios.
 */
#include "domain/store/DiscountTableHelper.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline domain {
namespace {

constexpr double UNSET = -1;
constexpr int SMALLEST_PERCENTAGE = 4;
constexpr double RATIO_NOT_WORTH_MENTIONING = 0.96;

/// The pack with the highest price per gem.
struct StandardPack {
    double price = UNSET;
    double value = UNSET;
};

// If the standard is 2 for 10 gems, 100 gems would cost 20 at its rate, so a pack of 100 for 10
// has ratio 0.5.
double ratioToStandard(double price, double value) {
    const auto& standard = Runtime::get<StandardPack>();
    return price / (value * standard.price / standard.value);
}

}

void DiscountTableHelper::registerPack(double price, double value) {
    auto& standard = Runtime::get<StandardPack>();
    // On equal rates the earlier pack stays the standard.
    if (standard.price == UNSET || price / value > standard.price / standard.value) {
        standard = {price, value};
    }
}

int DiscountTableHelper::apply(double price, double value) {
    // Rounding comes before the limit: a ratio of 0.963 gives 3.7, which rounds to 4 and is kept.
    const int percentage = roundToInt(100 * (1 - ratioToStandard(price, value)));
    return percentage >= SMALLEST_PERCENTAGE ? percentage : 0;
}

Ref<PromoData> DiscountTableHelper::buildPromo(double price, double value) {
    const double ratio = ratioToStandard(price, value);
    if (ratio >= RATIO_NOT_WORTH_MENTIONING) {
        return nullptr;
    }
    auto promo = make<PromoData>();
    promo->displayData = PromoDisplayData{.type = "none"};
    promo->contentData = PromoContentData{.priceRatio = ratio};
    return promo;
}

}
