/*
 * Shop rows are built one at a time from packs and goods in the static data, put on the stage over
 * the start screen, and checked by the texts they draw. The show helper places a row, lets the
 * game run briefly and returns the texts found at that row's height. It leaves the row on the
 * stage, so later rows in a test need a height of their own.
 */
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "domain/store/IBuyableModule.h"
#include "features/shop/rows/ClassicRow.h"
#include "features/shop/rows/StarterRows.h"
#include "features/start/StartScreen.h"
#include "lumo/context/SettingsContext.h"
#include "support/Lookups.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

/// The bank's rows, laid out on their own over the start screen.
class ShopRowsTest : public Scenario {
protected:
    void SetUp() override {
        game().launch();
        // A fatal failure here keeps the test body from running without a start screen.
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
    }

    static Ref<MobileBuyableItemInfo> good(std::string_view id) {
        return StaticData::instance().buyableModule()->getBuyableInfoByProductId(id);
    }
    static Ref<BoPack> pack(int id) { return StaticData::instance().packs().getPackById(id); }

    /// The texts of a row, shown at that height.
    std::vector<std::string> show(const Ref<BaseRow>& row, double y) {
        row->setPosition(232, y);
        settingsContext().nativeStage->addChild(row);
        game().advance(100);
        std::vector<std::string> texts;
        for (const auto& text : Look::take().texts) {
            // Only the vertical position decides, with 30 units of slack below the row. Texts of
            // rows placed higher up start above y and drop out.
            if (text.bounds.y >= y && text.bounds.bottom() <= y + row->height() + 30) {
                texts.push_back(text.text);
            }
        }
        return texts;
    }
};

TEST_F(ShopRowsTest, TheStarterGemsTagTheirDiscountByThePriceOfTheGoodThatWaits) {
    const std::pair<const char*, const char*> cases[] = {
        {"7_74", "62%"}, {"7_16", "50%"}, {"7_15", "44%"}, {"26_59", "38%"}};
    // The four cases stand at 20, 130, 240 and 350, which leaves 460 and 570 for the two rows
    // after the loop.
    double y = 20;
    for (const auto& [id, percent] : cases) {
        EXPECT_THAT(show(make<StarterOfferRow>(pack(25), good(id)), y), testing::Contains(percent)) << id;
        y += 110;
    }
    // A booster is sold by the handful, which its sentence counts.
    EXPECT_THAT(show(make<StarterOfferRow>(pack(25), good("7_16")), y),
                testing::Contains("Buy 3\u00A0Scatter Solvers and get 14\u00A0Free Gems!"));
    y += 110;
    const auto texts = show(make<StarterOfferRow>(pack(25), good("3_57")), y);
    EXPECT_THAT(texts, testing::IsSupersetOf({"Starter pack!", "14", "Fills up your lives"}));
}

TEST_F(ShopRowsTest, AStarterPackWithoutBoostersOffersItsGemsAlone) {
    const auto texts = show(make<StarterPackRow>(pack(17)), 20);
    EXPECT_THAT(texts, testing::Contains("Buy 54\u00A0Gems"));
    // A substring is enough here, while the plain strings above and below must equal a whole text.
    EXPECT_THAT(show(make<StarterPackRow>(pack(1)), 140), testing::Contains(testing::HasSubstr("Free Boosters!")));
    // The free gift is struck at its price in the currency of the other rows.
    EXPECT_THAT(show(make<SpecialRow>(20, 2, SpecialRow::T_FREE_GIFT), 260), testing::Contains("$2.00"));
}

}
}
