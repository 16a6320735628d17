#include "domain/gamedata/StaticData.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/SandboxStore.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

constexpr double WAIT_MS = 2000;
/// A little more than the store is waited for.
constexpr double NO_ANSWER_MS = 16'000;

template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

int gems() {
    return bean<PpModel>("ppModel")->pp();
}

int lives() {
    return bean<HpModel>("hpModel")->hp();
}

/// The purchases that the shop turns down or gives up waiting for, and what it tells the player, on each layout.
class ShopRefusalsTest : public Scenario, public testing::WithParamInterface<LayoutKind> {
protected:
    ShopRefusalsTest() : Scenario(GetParam() == LayoutKind::Phone ? phoneOptions() : Driver::defaults()) {}

    static bool phone() { return GetParam() == LayoutKind::Phone; }
    static std::string productId(std::string_view gemPack) { return (phone() ? "pps_" : "pp_") + std::string(gemPack); }

    /// A player who knows about gems, on the first screen, with these gems.
    void enter(int withGems) {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] {
            return std::ranges::count(Look::take().screens, phone() ? "SmartSelectorScreen" : "StartScreen") > 0;
        }));
        game().advance(3000);
        if (!phone()) {
            presetStepsWon(*bean<ProgressController>("progressController"), 20);
        }
        finishFirstUse();
        PpModel& balance = *bean<PpModel>("ppModel");
        balance.updatePpTo(withGems);
        balance.save();
        game().advance(WAIT_MS);
    }

    void buyGemPack(std::string_view gemPack) {
        const auto good = StaticData::instance().buyableModule()->getBuyableInfoByProductId(productId(gemPack));
        ASSERT_TRUE(good) << gemPack;
        Runtime::find<Context>()->dispatcher()->bubble(GameEvent::BUY_EVENT, make<BuyMediatorItem>(good));
        game().advance(WAIT_MS);
    }

    /// Shows the lives popup to a player without lives, and taps its price.
    void buyLives() {
        HpModel& hp = *bean<HpModel>("hpModel");
        while (hp.hp() > 0) {
            hp.startGame();
        }
        const auto popup = make<ClassicMoreHpMessageBox>(false, 0, hp.hpMaxGD());
        popup->display();
        game().advance(WAIT_MS);
        game().tap(popup->element("buttonsGroup").as<Sprite>()->childAt(0)->globalBounds().center());
        game().advance(WAIT_MS);
    }

    /// Some text reads so, whatever its line breaks and letter case.
    static bool showsWords(std::string_view words) {
        const auto flat = [](std::string text) {
            std::ranges::replace(text, '\n', ' ');
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return text;
        };
        return std::ranges::any_of(Look::take().texts,
                                   [&](const auto& text) { return flat(text.text) == flat(std::string(words)); });
    }

    /// Closes the result popup, as the back key does.
    void closeResult() {
        ASSERT_TRUE(isShowing<ClassicPurchaseFailMessageBox>());
        game().key({.key = Key::Back});
        game().advance(WAIT_MS);
        EXPECT_FALSE(isShowing<ClassicPurchaseFailMessageBox>());
    }
};

// A store that never answers holds up no spend of gems; the purchase gives way with a word, and the queue moves on.
TEST_P(ShopRefusalsTest, ASilentStoreHoldsUpNoSpendAndItsPurchaseGivesWayWithAWord) {
    enter(30);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Ignore);
    buyGemPack("10");
    buyLives();
    EXPECT_EQ(lives(), bean<HpModel>("hpModel")->hpMaxGD()) << "the lives wait for the store";
    EXPECT_LT(gems(), 30);
    const int afterLives = gems();

    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>, NO_ANSWER_MS));
    game().advance(WAIT_MS);
    EXPECT_TRUE(showsWords("No answer from the store"));
    EXPECT_TRUE(showsWords("If your purchase goes through, it will be added to your inventory as soon as the store "
                           "confirms it."));
    closeResult();

    SandboxStore::instance().setPolicy(SandboxStore::Policy::Approve);
    buyGemPack("50");
    ASSERT_TRUE(game().advanceUntil([&] { return gems() == afterLives + 50; }));
    EXPECT_THAT(SandboxStore::instance().soldProducts(), testing::ElementsAre(productId("50")));
}

// With 9,990 gems, a pack of ten would pass the cap of 9,999: the bank sells none, and says why.
TEST_P(ShopRefusalsTest, APackThatWouldPassTheGemCapIsNotSold) {
    enter(9990);
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {});
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    game().advance(WAIT_MS);
    std::vector<Look::Element> rows;
    std::ranges::copy_if(Look::take().buttons, std::back_inserter(rows),
                         [](const auto& button) { return button.text == "BUY"; });
    ASSERT_FALSE(rows.empty());
    for (const Look::Element& row : rows) {
        game().tap(row.bounds.center());
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>));
        game().advance(WAIT_MS);
        EXPECT_TRUE(showsWords("You can hold up to 9999 Gems. Use some before you buy more!"));
        closeResult();
    }
    EXPECT_EQ(gems(), 9990);
    EXPECT_THAT(SandboxStore::instance().soldProducts(), testing::IsEmpty());
    EXPECT_TRUE(isShowing<ClassicMorePpMessageBox>()) << "the bank stays open";
}

// The store answers a pack of 1000 after the game has given up on it, when other gems have filled the balance: what
// it holds is credited, the rest is held until there is room for it, and the popup says what was credited.
TEST_P(ShopRefusalsTest, APackDeliveredPastTheCapLosesNoGemAndSaysWhatItCredited) {
    enter(8990);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Hold);
    buyGemPack("1000");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>, NO_ANSWER_MS));
    game().advance(WAIT_MS);
    closeResult();
    PpModel& balance = *bean<PpModel>("ppModel");
    balance.updatePpTo(9990);
    balance.save();

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(WAIT_MS);
    EXPECT_TRUE(showsWords("9 Gems added to your inventory!"));
    EXPECT_EQ(gems(), 9999);
    EXPECT_EQ(balance.heldGems(), 991);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShopRefusalsTest, testing::Values(LayoutKind::Tablet, LayoutKind::Phone),
                         [](const testing::TestParamInfo<LayoutKind>& info) {
                             return info.param == LayoutKind::Phone ? "phone" : "tablet";
                         });

}
}
