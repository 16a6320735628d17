/*
 * Runs one check under both layouts: the once-chance offer must have a pack, and that pack must
 * resolve to a product whose id carries the layout's own prefix. The setup chooses the layout from
 * the test parameter, fills a mobile catalogue, registers it in the shared static data and then
 * initialises the offer. The test reads everything back through the static PeriodicOfferHelper.
 */
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "domain/store/BuyableProduct.h"
#include "domain/store/CanvasBuyableModule.h"
#include "domain/store/InAppData.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "domain/store/MobileBuyableMobule.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "lumo/context/SettingsContext.h"
#include "support/StoreTest.h"

#include <gtest/gtest.h>

namespace quarrow::inline tests {
namespace {

/// The once-chance offer finds its pack among the store's products of the layout that runs.
class OnceChanceProductTest : public StoreTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Set before the catalogue is filled and the offer initialised, so that both steps run
        // under the layout being tested.
        settingsContext().isSmartLayout = GetParam();
        const auto catalogue = make<MobileBuyableMobule>(make<CanvasBuyableModule>());
        catalogue->initialize(InAppData::data());
        StaticData::instance().setBuyableModule(catalogue);
        StaticData::instance().onceChanceOfferData()->initMobileOffer();
    }
};

TEST_P(OnceChanceProductTest, TheOfferSellsThePackUnderTheLayoutsOwnProduct) {
    // Stops the test on a missing pack, since the lines below dereference it for its id.
    ASSERT_TRUE(PeriodicOfferHelper::pack());
    const std::string_view prefix =
        GetParam() ? PeriodicOfferHelper::PHONE_PRODUCT_PREFIX : PeriodicOfferHelper::PRODUCT_PREFIX;
    const Ref<MobileBuyableItemInfo> product = PeriodicOfferHelper::product();
    ASSERT_TRUE(product) << "no product for the pack " << PeriodicOfferHelper::pack()->id();
    EXPECT_EQ(product->buyableProduct()->productId(),
              std::string(prefix) + std::to_string(PeriodicOfferHelper::pack()->id()));
}

// Bool() runs the test with false and true, and the lambda turns these into the readable suffixes
// Tablet and Phone.
INSTANTIATE_TEST_SUITE_P(BothLayouts, OnceChanceProductTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Phone" : "Tablet"; });

}
}
