/*
 * Checks which sale counts as current or next at a given server time, when its popup is due, and
 * how discount tags are worked out. The shipped calendar supplies the sales, and the server time
 * is set relative to their start dates. Popups also depend on the first use being finished and on
 * the id of the sale last shown. Discounts compare a pack's price per gem with that of the
 * registered packs.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/store/DiscountTableHelper.h"
#include "domain/store/EmbeddedTables.h"
#include "domain/store/PromoDataModel.h"
#include "domain/store/PromoDisplayHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "support/FirstUse.h"
#include "support/Mutator.h"
#include "support/StoreTest.h"

#include <gmock/gmock.h>

namespace quarrow {
namespace {

using namespace PromoDisplayHelper;

class PromoDisplayTest : public StoreTest {
protected:
    /// The sales of the shipped calendar that have a popup, in their order.
    static std::vector<Ref<PromoData>> sales() {
        std::vector<Ref<PromoData>> found;
        for (const auto& promo : StaticData::instance().promoData()->promotions()) {
            // Both parts are checked for null before their types are read, so an entry that lacks
            // either is left out.
            if (promo->displayData && promo->displayData->type == PromoDisplayData::TYPE_MB && promo->contentData &&
                promo->contentData->type == PromoContentData::TYPE_NONE) {
                found.push_back(promo);
            }
        }
        return found;
    }
};

TEST_F(PromoDisplayTest, ASaleIsCurrentOnlyAfterItsFirstSecondAndIsThenNoLongerNext) {
    // Without this step no sale would be due, as the tutorial test below shows.
    finishFirstUse();
    const auto all = sales();
    ASSERT_GE(all.size(), 3);
    const Ref<PromoData>& sale = all[1];

    // In its very first second the sale is neither current nor next, though the lookup by
    // timestamp already finds it. One second later it is current.
    Time::updateServerTs(sale->startDate);
    EXPECT_NE(getCurrentPromoDisplayInfo(), sale);
    EXPECT_NE(getNextPromoDisplayInfo(), sale);
    EXPECT_EQ(getPromoDisplayInfoFromTs(sale->startDate), sale);

    Time::updateServerTs(sale->startDate + 1);
    EXPECT_EQ(getCurrentPromoDisplayInfo(), sale);
    EXPECT_EQ(getNextPromoDisplayInfo(), all[2]);
    EXPECT_TRUE(hasMobilePromoToDisplay());
    EXPECT_EQ(hasNextMobilePromoAvailable(), all[2]->startDate);

    // Once its popup has been shown, the sale is not due again in this run.
    settingsContext().currentMobilePromoId = sale->id;
    EXPECT_FALSE(hasMobilePromoToDisplay());
}

TEST_F(PromoDisplayTest, ADamagedCalendarIsReadOrRefusedAndWhatItGivesCanBeShown) {
    finishFirstUse();
    const std::string_view calendar = promotionsCsv();
    // Nothing is asserted on the damaged text itself: the test is that parsing it and looking up
    // whatever promotions come out does not break.
    surviveDamage(
        "calendar", toBytes(calendar), fuzzRounds(30),
        [](const Bytes& damaged) {
            const auto model = make<PromoDataModel>();
            model->initFromCSV(asText(damaged));
            for (const Ref<PromoData>& promo : model->promotions()) {
                model->timeFilter(promo->startDate + 1);
                model->byId(promo->id);
            }
        },
        [this] { takeProblems(); });
}

TEST_F(PromoDisplayTest, BeforeTheGemsTutorialIsDoneNoSaleIsDue) {
    const Ref<PromoData> sale = sales().at(1);
    Time::updateServerTs(sale->startDate + 1);
    EXPECT_FALSE(hasMobilePromoToDisplay());
    EXPECT_EQ(hasNextMobilePromoAvailable(), -1);
}

TEST_F(PromoDisplayTest, TheDiscountIsCountedAgainstTheDearestGem) {
    DiscountTableHelper::registerPack(0.99, 10);
    DiscountTableHelper::registerPack(79.99, 1000);
    // The dearest gem costs 0.99 / 10 = 0.099 and this pack's 79.99 / 1000 = 0.07999. The ratio is
    // 0.808, so 19.2 % is saved and 19 is returned.
    EXPECT_EQ(DiscountTableHelper::apply(79.99, 1000), 19);
    EXPECT_NEAR(DiscountTableHelper::buildPromo(79.99, 1000)->contentData->priceRatio, 0.808, 0.001);
    // 3 % cheaper a gem is not worth a tag.
    EXPECT_EQ(DiscountTableHelper::apply(0.99 * 0.97 * 10, 100), 0);
    EXPECT_FALSE(DiscountTableHelper::buildPromo(0.99 * 0.97 * 10, 100));
}

TEST_F(PromoDisplayTest, SilentPromotionsTagTheLastOffersThatHaveNone) {
    // Between two sales.
    Time::updateServerTs(sales().at(1)->startDate - 1);
    const auto small = good("pp_10");
    const auto large = good("pp_50");
    // The larger pack gets its own promotion before the helper runs, so the silent tag goes to the
    // smaller one and PromoVgType stays 0 here.
    large->attachPromo(DiscountTableHelper::buildPromo(1, 1000));
    EXPECT_TRUE(make<SilentPromoHelper>()->udpateOffers({small, large}));
    EXPECT_EQ(small->PromoVgType, StaticData::instance().global().silentVgTenId());
    EXPECT_EQ(large->PromoVgType, 0);
}

}
}
