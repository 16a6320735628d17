/*
 * Checks the shop's goods and the sales that change them. Goods are looked up by product id, in
 * the fixture's catalogue or in a module filled from a small table, and their store details arrive
 * as dispatched events. The server time decides which sale runs, and refreshModulePromo then
 * raises or restores the gem amounts. The sales calendar is read both as the game loads it and
 * from short CSV texts.
 */
#include "domain/economy/ItemPrice.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/CanvasBuyableModule.h"
#include "domain/store/PromoDataModel.h"
#include "domain/store/StoreSetUp.h"
#include "lumo/time/Time.h"
#include "platform/locale/Calendar.h"
#include "support/StoreTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CatalogueTest : public StoreTest {
protected:
    // Pairs the gem amount that an offer displays with its promo percentage cut to a whole number.
    // sortOffersPerPrice leaves out offers without store details, so these must be fetched first.
    static std::vector<std::pair<int, int>> amountsAndPercentages() {
        std::vector<std::pair<int, int>> packs;
        for (const auto& pack : sortOffersPerPrice()) {
            packs.emplace_back(pack->buyableProduct()->displayAmountInt(), static_cast<int>(pack->mobilePromoDisplay));
        }
        return packs;
    }

    static PromoDataModel::Promotions parse(std::string_view calendar) {
        const auto model = make<PromoDataModel>();
        model->initFromCSV(calendar);
        return model->promotions();
    }
};

TEST_F(CatalogueTest, KnowsTheGoodsOfBothHalves) {
    const std::pair<const char*, int> gemPrices[] = {{"7_15", 4}, {"3_289", 3}, {"26_193", 18},
                                                     {"29", 33},  {"35", 6},    {"pp_10", 10}};
    for (const auto& [id, price] : gemPrices) {
        EXPECT_EQ(good(id)->pricing()->price()->value(), price) << id;
    }
    EXPECT_FALSE(good("7_14"));
    EXPECT_THAT(catalogue().getBuyableInfos(VirtualGoodTypes::PP_OFFER), SizeIs(5));
    EXPECT_THAT(catalogue().getBuyableInfos(VirtualGoodTypes::P_PACK), SizeIs(10));
    EXPECT_TRUE(good("31_25")->bypassInGameCurrency());
    EXPECT_THAT(good("pp_one_chance_9")->rewards(), SizeIs(9));
    EXPECT_EQ(good("pp_one_chance_15")->reward()->toString(), "250 pp");
    EXPECT_EQ(good("pp_one_chance_15")->rewards().back().toString(), "13 item");
    EXPECT_EQ(good("pp_starter_gems_25")->buyableProduct()->baseItemId(), 25);
    EXPECT_FALSE(good("no_ad_1")->buyableProduct()->consumable());
}

TEST_F(CatalogueTest, ReadsCurrencyGoodsFromAWrappedTable) {
    const auto module = make<CanvasBuyableModule>();
    // The table is JSON text inside a JSON value. Its outer key 23 and inner key 4 join into the
    // product id 23_4, and the price written as the text 1.99 comes out as a number.
    module->initialize({{"virtual_goods", R"({"23": {"currency_data": {"4": {"pricing_label": "$2", "amount": 20,
        "usd_pricing": "1.99", "most_popular": true, "reward": {"type": "pp", "value": 20}}}}})"}});
    const auto currency = module->getBuyableInfoByProductId("23_4");
    EXPECT_EQ(currency->pricingLabel(), "$2");
    EXPECT_EQ(currency->reward()->value(), 20);
    EXPECT_EQ(currency->buyableProduct()->usdPrice, 1.99);
    EXPECT_TRUE(currency->buyableProduct()->vgProps["most_popular"]);
}

TEST_F(CatalogueTest, AsksAgainOnlyForTheDetailsThatAreMissing) {
    std::string heard;
    catalogue().events().on(IBuyableModule::PRODUCTS_RETRIEVED, owner(), [&] { heard += "retrieved "; });
    catalogue().events().on(IBuyableModule::PRODUCTS_ERROR, owner(), [&] { heard += "error "; });

    catalogue().getProductsFromStore();
    advance(5400);
    EXPECT_THAT(store().detailsAsked, IsEmpty());
    advance(400);
    store().dispatch(StoreEvent::PRODUCT_INFO_RECEIVED, "not details");
    store().dispatch(StoreEvent::PRODUCT_INFO_RECEIVED,
                     R"({"details": {"pp_10": {"price": "1 €", "value": 0, "price_amount_micros": 1000000}}})");
    // price_amount_micros counts millionths, so 1000000 is a price of 1, which priceValue holds
    // although value is 0.
    EXPECT_EQ(good("pp_10")->buyableProduct()->priceValue, 1);
    EXPECT_THAT(sortOffersPerPrice(), ElementsAre(good("pp_10")));
    BuyController::instance().triggerTimeout();

    catalogue().getProductsFromStore();
    EXPECT_THAT(store().detailsAsked, SizeIs(12));
    store().reportDetails();
    catalogue().getProductsFromStore();
    // Three calls of getProductsFromStore leave three events, one error and then two successes,
    // the last call having no details left to ask for.
    EXPECT_EQ(heard, "error retrieved retrieved ");
    EXPECT_EQ(store().restoresAsked, 1);
}

TEST_F(CatalogueTest, ASaleRaisesTheGemsWhileItRuns) {
    using Packs = std::vector<std::pair<int, int>>;
    // moment() gives milliseconds, while the server time is in seconds.
    const double halloween = CalendarDate{.year = 2036, .month = 10, .day = 31}.moment(TimeZone::Utc) / 1000;
    Time::updateServerTs(halloween);
    fetchDetails();
    catalogue().refreshModulePromo();
    EXPECT_EQ(amountsAndPercentages(), (Packs{{11, 10}, {61, 21}, {115, 26}, {580, 33}, {1115, 37}}));
    buy("pp_50");
    store().report(store().charge("pp_50"));
    EXPECT_EQ(gems().pp(), 61);

    // A sale lasts 36 hours, so 48 hours later it is over and the refresh brings the plain amounts
    // back.
    Time::updateServerTs(halloween + 2 * 86'400);
    advance(1000);
    catalogue().refreshModulePromo();
    EXPECT_EQ(amountsAndPercentages(), (Packs{{10, 0}, {50, 0}, {100, 10}, {500, 14}, {1000, 20}}));
    EXPECT_EQ(good("pp_50")->reward()->value(), 50);
}

TEST_F(CatalogueTest, TheCalendarHasTwelveSeparateSalesAYearAndComesBackAfterAReload) {
    StaticData::instance().invalidate();
    EXPECT_THAT(StaticData::instance().promoData()->promotions(), IsEmpty());
    StoreSetUp::loadPromotions();
    StoreSetUp::loadPromotions();

    int sales = 0;
    double lastEnd = 0;
    for (const auto& promo : StaticData::instance().promoData()->promotions()) {
        if (promo->displayData->type == PromoDisplayData::TYPE_MB) {
            // The counter is divided before it is raised: sales 0 to 11 fall in 2016, sale 12 in
            // 2017 and sale 251 in 2036.
            EXPECT_EQ(CalendarDate::at(promo->startDate * 1000, TimeZone::Utc).year, 2016 + sales++ / 12);
            // exchange returns the previous sale's end while storing this one's, so overlapping or
            // unordered sales fail here.
            EXPECT_GT(promo->startDate, std::exchange(lastEnd, promo->expirationDate));
            EXPECT_EQ(promo->expirationDate - promo->startDate, 36 * 3600);
        }
    }
    EXPECT_EQ(sales, 21 * 12);
}

TEST_F(CatalogueTest, ParsesACalendar) {
    // The text mixes three line endings and has a comma inside quotes. Only the Xmas row yields
    // promotions, and it yields two: one holds the popup's texts, the other the offers.
    const auto promos = parse("Image,x,start_date,expiration_date,offer_0,offer_1,offer_2,offer_3,title,name\r\n"
                              "for the editors\r"
                              "x2017,,,\n"
                              "Xmas,?,100,86400,1.5,1,1.5,none,\"Big\",\"One, two\"");
    ASSERT_THAT(promos, SizeIs(2));
    EXPECT_EQ(promos[0]->displayData->picturePath, "Xmas");
    EXPECT_EQ(promos[0]->displayData->title, "Big");
    EXPECT_EQ(promos[0]->displayData->description, "One, two Offer ends Jan 2, 1970 at 12:00 AM UTC!");
    EXPECT_EQ(promos[1]->id, 1);
    EXPECT_EQ(promos[1]->contentData->type, "8");
    // The factor 1.5 in offer_0 and offer_2 selects 10 and 100; the entries 1 and none select
    // nothing.
    EXPECT_THAT(promos[1]->contentData->offerIds, ElementsAre(10, 100));
    EXPECT_TRUE(promos[1]->runsAt(100));
    EXPECT_FALSE(promos[1]->runsAt(86'400));

    // An unknown column is reported, yet its row is still read. The line after the header is
    // skipped, hence the blank one here and the empty result for a single line below.
    EXPECT_EQ(parse("loc_idx,colour\n\n,red").at(0)->displayData->title, "Puzzle Day Sale!");
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("csv parser unknown field: colour")));
    EXPECT_THAT(parse("title\nnothing follows"), IsEmpty());
}

}
}
