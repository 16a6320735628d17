/*
 * Fills a bank tab with gem packs from the web catalogue and reads the rows back from the sprites,
 * to check which packs a player is offered, in what order and at what price. SetUp() fixes the
 * catalogue and the server time, a test then sets up its player, and refreshed() builds the rows
 * that rows() reads.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/player/PpModel.h"
#include "domain/session/SessionModel.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/bank/PpOfferProvider.h"
#include "features/shop/rows/ClassicRow.h"
#include "features/start/StartScreen.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "platform/inject/Context.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "support/WebCatalogue.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

/// Before the first sale of the calendar: no gem pack has a promotion of its own.
constexpr double QUIET_TS = 1'400'000'000;

/// The web layout's bank tab, filled by the base provider over the web catalogue.
class WebBankTest : public Scenario {
protected:
    // The start screen is awaited first, so the launch gets that far before the catalogue and the
    // server time are replaced.
    void SetUp() override {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
        useWebCatalogue();
        Time::updateServerTs(QUIET_TS);
    }

    Ref<PpOfferProvider> refreshed(unsigned bankContext, int curPp = 0, int requiredPp = 0) {
        const auto context = Runtime::find<Context>();
        const auto session = context->bean<SessionModel>("sessionModel");
        auto provider = make<PpOfferProvider>(BankOpening{bankContext, false, curPp, requiredPp}, session,
                                              session->progressController(), context->bean<PpModel>("ppModel"),
                                              context->dispatcher(), ScreenController::current());
        // The root has to be set before the refresh, because the rows are read back from its
        // children.
        provider->setTabRoot(_root);
        provider->refresh();
        return provider;
    }

    /// The rows top to bottom: the gems and the pack-size picture of each.
    std::vector<std::pair<int, int>> rows() const {
        std::vector<std::pair<int, int>> rows;
        for (const auto& child : _root->children()) {
            // Children of other types are skipped. A row of 10 gems with picture 1 becomes the
            // pair {10, 1}.
            if (const auto row = child.as<ClassicRow>()) {
                rows.emplace_back(row->itemInfo()->buyableProduct()->displayAmountInt(), row->quantity());
            }
        }
        return rows;
    }

    // Refers to the session's own data, so a change must be made before refreshed() for the
    // provider to see it.
    static CanvasUserInfo& userInfo() {
        return *Runtime::find<Context>()->bean<SessionModel>("sessionModel")->userInfo();
    }

    // Each test gets a new fixture and so an empty root. It is not on the stage until a test adds
    // it.
    Ref<Sprite> _root = make<Sprite>();
};

TEST_F(WebBankTest, ANewPlayerSeesTheDefaultPacksSmallestFirst) {
    const auto provider = refreshed(ClassicMorePpMessageBox::CONTEXT_MAP);
    using Row = std::pair<int, int>;
    EXPECT_THAT(rows(), testing::ElementsAre(Row{10, 1}, Row{50, 2}, Row{100, 3}, Row{500, 4}, Row{1000, 5}));
    EXPECT_EQ(provider->numOffersDisplayed(), 5);
    EXPECT_EQ(provider->payerProfile, 1u);
    EXPECT_EQ(provider->lineupType, 0u);
    EXPECT_EQ(provider->boPromoApplied, 0u);
    EXPECT_EQ(provider->silentPromoApplied, 1u);
}

// The picture follows the pack's size and not its place: 1000 gems come first with picture 5, and
// 50 gems come last with picture 2.
TEST_F(WebBankTest, AWhaleSeesItsOwnPacksLargestFirstWithTheSilentPromotionsPrices) {
    userInfo().ppBoughtFb = 600;
    const auto provider = refreshed(ClassicMorePpMessageBox::CONTEXT_MAP);
    using Row = std::pair<int, int>;
    // The tablet's letter of the line-up test puts the largest pack first for payers.
    EXPECT_THAT(rows(), testing::ElementsAre(Row{1000, 5}, Row{500, 4}, Row{100, 3}, Row{50, 2}));
    EXPECT_EQ(provider->payerProfile, 2u);
    EXPECT_EQ(provider->lineupType, 4u);
    EXPECT_EQ(provider->silentPromoApplied, 1u);
    // Look reads what is on the stage, so the root is added before the prices are looked for.
    settingsContext().nativeStage->addChild(_root);
    game().advance(100);
    const Look look = Look::take();
    for (const char* price : {"$4.39", "$8.09", "$40.84", "$79.99"}) {
        EXPECT_TRUE(look.shows(price)) << price;
    }
    EXPECT_FALSE(look.shows("$4.99"));
}

TEST_F(WebBankTest, ABankOpenedForAnItemShowsOnlyPacksThatPayForIt) {
    // The player has 20 gems and needs 90, so 70 are missing. The packs of 10 and 50 fall short
    // and drop out, 100 and above stay, and the pictures are numbered from 1 again.
    const auto provider = refreshed(ClassicMorePpMessageBox::CONTEXT_BOOSTER_MAP, 20, 90);
    using Row = std::pair<int, int>;
    EXPECT_THAT(rows(), testing::ElementsAre(Row{100, 1}, Row{500, 2}, Row{1000, 3}));
    EXPECT_EQ(provider->lineupType, 2u);
}

}
}
