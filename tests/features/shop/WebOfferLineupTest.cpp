#include "features/shop/bank/WebOfferLineup.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace quarrow::inline tests {
namespace {

using testing::ElementsAreArray;

constexpr double NO_ARPT = std::numeric_limits<double>::quiet_NaN();
constexpr int GEM_CAP = 9999;

/// Each line-up different from the others, so that a wrong code shows; there is no "iw".
WebOfferLineup::Tables tables() {
    return {.altered = {{"bu", {5}},
                        {"bus", {4}},
                        {"bm", {4, 5}},
                        {"bms", {3, 4}},
                        {"bw", {3, 4, 5}},
                        {"bws", {2, 3}},
                        {"iu", {1, 5}},
                        {"ius", {2, 5}},
                        {"im", {1, 4}},
                        {"ims", {2, 4}},
                        {"iws", {2, 3, 4}}},
            .basic = {1, 2, 3, 4, 5},
            .item = {1, 2, 3, 4}};
}

struct Case {
    const char* name;
    bool isItemOffer = false;
    bool hasSpecialRow = false;
    int ppBoughtFb = 0;
    double arpt = NO_ARPT;
    bool isPayer = false;
    bool reverseForPayers = false;
    int curPp = 0;
    int requiredPp = 0;
    std::vector<int> amounts;
    unsigned lineupType = 0;
    int firstPicture = 1;
};

class WebOfferLineupTest : public FrameworkTest {
protected:
    /// The web catalogue's gem packs "8_1" to "8_5", out of amount order.
    WebOfferLineupTest() {
        for (const auto& [id, amount] : {std::pair{1, 10}, {2, 50}, {3, 100}, {4, 500}, {5, 1000}}) {
            gems.push_back(
                make<MobileBuyableItemInfo>(MobileBuyableItemInfo::Terms{.type = VirtualGoodTypes::PP_OFFER,
                                                                         .productId = "8_" + std::to_string(id),
                                                                         .displayAmount = std::to_string(amount)}));
        }
    }

    static std::vector<int> amountsOf(const BuyableList& goods) {
        std::vector<int> amounts;
        for (const auto& good : goods) {
            amounts.push_back(good->buyableProduct()->displayAmountInt());
        }
        return amounts;
    }

    BuyableList gems;
};

TEST_F(WebOfferLineupTest, ThePayerProfileRisesWithTheGemsBoughtAndTheAveragePurchase) {
    struct Profile {
        int ppBoughtFb;
        double arpt;
        bool isItemOffer;
        unsigned profile;
    };
    const Profile cases[] = {
        {0, NO_ARPT, false, 1},
        {499, NO_ARPT, false, 1},
        {500, NO_ARPT, false, 2},
        {1499, NO_ARPT, false, 2},
        {1500, NO_ARPT, false, 3},
        {9999, NO_ARPT, true, 3},
        {10000, NO_ARPT, false, 4},
        {0, 4.99, false, 1},
        {0, 5, false, 2},
        {0, 9.99, false, 2},
        {0, 10, false, 3},
        {0, 29.99, false, 3},
        {0, 30, false, 4},
        {0, 2.99, true, 1},
        {0, 3, true, 2},
        {0, 5, true, 3},
        {0, 29.99, true, 3},
        {0, 30, true, 4},
        {600, 10, false, 3},
    };
    for (const Profile& c : cases) {
        EXPECT_EQ(WebOfferLineup::payerProfile(c.ppBoughtFb, c.arpt, c.isItemOffer), c.profile)
            << c.ppBoughtFb << " bought, arpt " << c.arpt << (c.isItemOffer ? ", item" : "");
    }
}

TEST_F(WebOfferLineupTest, TheLineupFollowsTheProfileTheContextAndTheSpecialRow) {
    const Case cases[] = {
        {.name = "anyone", .amounts = {10, 50, 100, 500, 1000}},
        {.name = "special row: the smallest goes",
         .hasSpecialRow = true,
         .amounts = {50, 100, 500, 1000},
         .lineupType = 1,
         .firstPicture = 2},
        {.name = "no pack past the cap", .curPp = 9200, .amounts = {10, 50, 100, 500}},
        {.name = "whale", .ppBoughtFb = 500, .amounts = {100, 500, 1000}},
        {.name = "whale by average, special row",
         .hasSpecialRow = true,
         .arpt = 5,
         .amounts = {50, 100},
         .lineupType = 1,
         .firstPicture = 2},
        {.name = "mega whale", .ppBoughtFb = 1500, .amounts = {500, 1000}},
        {.name = "mega whale, special row",
         .hasSpecialRow = true,
         .ppBoughtFb = 2000,
         .amounts = {100, 500},
         .lineupType = 1,
         .firstPicture = 2},
        {.name = "ultra whale", .arpt = 30, .amounts = {1000}},
        {.name = "ultra whale, special row",
         .hasSpecialRow = true,
         .ppBoughtFb = 20000,
         .amounts = {500},
         .lineupType = 1,
         .firstPicture = 2},
        {.name = "ultra whale at the cap", .arpt = 30, .curPp = 9500, .amounts = {}},
        {.name = "item: packs that reach the price, filled up",
         .isItemOffer = true,
         .requiredPp = 60,
         .amounts = {100, 500, 1000},
         .lineupType = 2},
        {.name = "item with gems in hand",
         .isItemOffer = true,
         .curPp = 20,
         .requiredPp = 60,
         .amounts = {50, 100, 500, 1000},
         .lineupType = 2},
        {.name = "item, special row",
         .isItemOffer = true,
         .hasSpecialRow = true,
         .amounts = {10, 50, 100, 500},
         .lineupType = 3,
         .firstPicture = 2},
        {.name = "item, special row, dear item",
         .isItemOffer = true,
         .hasSpecialRow = true,
         .requiredPp = 400,
         .amounts = {500, 1000},
         .lineupType = 3,
         .firstPicture = 2},
        {.name = "item, mega whale by the item average",
         .isItemOffer = true,
         .arpt = 5,
         .requiredPp = 600,
         .amounts = {10, 500},
         .lineupType = 2},
        {.name = "item, ultra whale, special row",
         .isItemOffer = true,
         .hasSpecialRow = true,
         .arpt = 40,
         .amounts = {50, 1000},
         .lineupType = 3,
         .firstPicture = 2},
        {.name = "item, whale without its own line-up",
         .isItemOffer = true,
         .arpt = 3,
         .requiredPp = 60,
         .amounts = {100, 500, 1000},
         .lineupType = 2},
        {.name = "item, whale, special row",
         .isItemOffer = true,
         .hasSpecialRow = true,
         .ppBoughtFb = 700,
         .amounts = {50, 100, 500},
         .lineupType = 3,
         .firstPicture = 2},
        {.name = "payer in the reversed letter",
         .isPayer = true,
         .reverseForPayers = true,
         .amounts = {1000, 500, 100, 50, 10},
         .lineupType = 4,
         .firstPicture = 5},
        {.name = "payer in the other letter", .isPayer = true, .amounts = {10, 50, 100, 500, 1000}},
        {.name = "reversed letter, not a payer", .reverseForPayers = true, .amounts = {10, 50, 100, 500, 1000}},
        {.name = "reversed item offer with a special row",
         .isItemOffer = true,
         .hasSpecialRow = true,
         .isPayer = true,
         .reverseForPayers = true,
         .amounts = {500, 100, 50, 10},
         .lineupType = 7,
         .firstPicture = 5},
    };
    for (const Case& c : cases) {
        const WebOfferLineup::Request request{.isItemOffer = c.isItemOffer,
                                              .hasSpecialRow = c.hasSpecialRow,
                                              .payerProfile =
                                                  WebOfferLineup::payerProfile(c.ppBoughtFb, c.arpt, c.isItemOffer),
                                              .isPayer = c.isPayer,
                                              .reverseForPayers = c.reverseForPayers,
                                              .curPp = c.curPp,
                                              .requiredPp = c.requiredPp,
                                              .ppMax = GEM_CAP};
        const WebOfferLineup::Lineup lineup = WebOfferLineup::choose(request, tables(), gems);
        EXPECT_THAT(amountsOf(lineup.goods), ElementsAreArray(c.amounts)) << c.name;
        EXPECT_EQ(lineup.lineupType, c.lineupType) << c.name;
        EXPECT_EQ(lineup.firstPicture, c.firstPicture) << c.name;
    }
}

TEST_F(WebOfferLineupTest, IdsWithoutAPackAreLeftOut) {
    EXPECT_THAT(amountsOf(WebOfferLineup::offersObjToVector({7, 2, 0, 5}, gems)), ElementsAreArray({50, 1000}));
    // This device's own packs are named by their gems, and answer only to those.
    const BuyableList device{make<MobileBuyableItemInfo>(
        MobileBuyableItemInfo::Terms{.type = VirtualGoodTypes::PP_OFFER, .productId = "pp_10", .displayAmount = "10"})};
    EXPECT_TRUE(WebOfferLineup::offersObjToVector({1, 2, 3}, device).empty());
}

}
}
