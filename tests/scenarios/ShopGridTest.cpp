#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "drive/GridLook.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/start/StartScreen.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/KillAfterAWrite.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

constexpr int STEPS_WON = 30;
constexpr int SCATTER = 16;
constexpr int SCATTER_PRICE = 6;

template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

/// A player on a grid of the third map, who has just used up the one scatter solver that they had.
class ShopGridTest : public Scenario {
protected:
    static Ref<GameController> controller() { return bean<GameController>("gameController"); }
    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }
    Json stored(std::string_view key) { return game().stored("current").at(std::string(key)); }

    void SetUp() override {
        game().launch();
        game().advance(4000);
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        const Ref<BoMap> map = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(2);
        int step = 0;
        while (!opensAtOnce(*MapState::stepAt(*map, step))) {
            ++step;
        }
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, STEPS_WON + step);
        finishFirstUse();
        bean<GameModel>("gameModel")->boostersInventory()->addBooster(SCATTER);
        bean<HpModel>("hpModel")->winHp(3);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        session()->setCurrentMap(map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
        controller()->goToStep(step);
        awaitPlay();
        // The panel shows the boosters that the player has had; the only one is used up.
        tapBooster(SCATTER);
        ASSERT_EQ(bean<GameModel>("gameModel")->boostersInventory()->getBoostersCount(SCATTER), 0);
    }

    static bool opensAtOnce(const BoStep& step) {
        return step.grids().size() > 1 && !step.grids().front()->hasTimeLimit();
    }

    void awaitPlay() {
        for (int second = 0; second < 30 && !controller()->isPlaying(); ++second) {
            game().advance(1000);
            if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap({512, 600});
            }
        }
        ASSERT_TRUE(controller()->isPlaying());
        game().advance(1000);
    }

    /// The player has bought gems before, so that being short of them brings the bank rather than the starter gems.
    static void haveBoughtGems() { TamselDataStore::instance().setIpadPpBought(1); }

    void setGems(int gems) {
        PpModel& model = *bean<PpModel>("ppModel");
        model.updatePpTo(gems);
        model.save();
    }

    void tapBooster(int id) {
        const auto panel = ScreenController::current()->getScreenOfType<GridBoostersScreen>();
        for (const Ref<DisplayObject>& child : panel->children()) {
            if (const auto button = child.as<BoosterView>(); button && button->sortId() == id) {
                game().tap(button->globalBounds().center());
            }
        }
        game().advance(2000);
    }

    /// Taps the button whose caption starts so, and leaves the rest to the next frames.
    void tapAt(std::string_view caption) {
        const Look look = Look::take();
        const auto buy =
            std::ranges::find_if(look.buttons, [&](const auto& button) { return button.text.starts_with(caption); });
        ASSERT_NE(buy, look.buttons.end()) << "There is no button " << caption;
        game().tap(buy->bounds.center());
    }

    void tapBuy(std::string_view caption) {
        tapAt(caption);
        game().advance(2000);
    }

    void loseByHealth() {
        session()->setDps(1);
        for (const std::size_t trap : GridLook::take().value().traps()) {
            if (controller()->isPlaying()) {
                game().tap(GridLook::take().value().centers.at(trap));
                game().advance(100);
            }
        }
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicEndStepLoseMessageBox>));
    }
};

TEST_F(ShopGridTest, ABoosterIsBoughtWithGemsOnTheGrid) {
    setGems(20);
    tapBooster(SCATTER);
    ASSERT_TRUE(isShowing<ClassicBuyBoosterMessageBox>());
    tapBuy("BUY FOR");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    EXPECT_TRUE(Look::take().shows("BOOSTER PURCHASE SUCCESSFUL!"));
    EXPECT_EQ(stored("boosts").at(std::to_string(SCATTER)), 3);
    EXPECT_EQ(stored("user").at("pp"), 20 - SCATTER_PRICE);
}

TEST_F(ShopGridTest, ABoosterRefusedForLackOfGemsOpensTheBankAndGivesNothing) {
    haveBoughtGems();
    setGems(SCATTER_PRICE - 1);
    tapBooster(SCATTER);
    tapBuy("BUY FOR");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    EXPECT_EQ(ClassicMorePpMessageBox::context(), ClassicMorePpMessageBox::CONTEXT_BOOSTER_GRID);
    game().advance(2000);
    game().key({.key = Key::Back});
    game().advance(2000);
    EXPECT_TRUE(isShowing<ClassicBuyBoosterMessageBox>());
    EXPECT_EQ(bean<GameModel>("gameModel")->boostersInventory()->getBoostersCount(SCATTER), 0);
    EXPECT_EQ(stored("user").at("pp"), SCATTER_PRICE - 1);
}

TEST_F(ShopGridTest, TheBankOpenedFromTheGridsGemCounterGivesTheGridBackWhenItCloses) {
    haveBoughtGems();
    tapButton("button_currency_grid");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    game().advance(2000);
    tapButton("closeButton");
    EXPECT_FALSE(isShowing<ClassicMorePpMessageBox>());
    EXPECT_TRUE(controller()->isPlaying());
    EXPECT_TRUE(GridLook::take().value().playable);
}

TEST_F(ShopGridTest, AContinueIsBoughtWithGemsOrRefusedForLackOfThem) {
    haveBoughtGems();
    setGems(1);
    loseByHealth();
    game().advance(6000);
    tapBuy("ONE MORE TRY!");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    EXPECT_EQ(ClassicMorePpMessageBox::context(), ClassicMorePpMessageBox::CONTEXT_CONTINUE);
    EXPECT_EQ(stored("user").at("pp"), 1);
    game().advance(2000);

    game().key({.key = Key::Back});
    game().advance(2000);
    setGems(30);
    tapBuy("ONE MORE TRY!");
    ASSERT_TRUE(game().advanceUntil([] { return controller()->isPlaying(); }));
    EXPECT_LT(stored("user").at("pp").get<int>(), 30);
    EXPECT_THAT(game().journal().lines, testing::Not(testing::Contains(testing::HasSubstr("forgot to unregister"))));
}

TEST_F(ShopGridTest, ARetryWithoutLivesGivesUpOnceHoweverItsLivesPopupCloses) {
    int giveUps = 0;
    const auto counter = make<Object>();
    Runtime::find<Context>()->dispatcher()->on(GameEvent::NO_HP_GIVE_UP, counter,
                                               [&](bool fromRetry) { giveUps += fromRetry ? 1 : 0; });
    HpModel& lives = *bean<HpModel>("hpModel");
    while (lives.hp() > 0) {
        lives.startGame();
    }
    loseByHealth();
    game().advance(6000);
    tapBuy("GIVE UP");
    game().advance(3000);
    tapBuy("RETRY");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMoreHpMessageBox>));
    game().advance(1000);

    game().key({.key = Key::Back});
    ASSERT_TRUE(game().advanceUntil([] { return ScreenController::current()->isScreenOfType<MapScreen>(); }));
    game().advance(2000);
    EXPECT_EQ(giveUps, 1);
}

/// A spend of gems on the grid's player, and whether what it bought is kept, read in the next run. A continue is left
/// out: it buys a grid that no run keeps.
struct Spend {
    std::string name;
    /// Makes the good one that the player lacks.
    std::function<void()> prepare;
    std::function<void(class SpendKillTest&)> buy;
    std::function<bool()> kept;

    friend void PrintTo(const Spend& spend, std::ostream* out) { *out << spend.name; }
};

constexpr int GEMS = 100;

class SpendKillTest : public ShopGridTest, public testing::WithParamInterface<Spend> {
public:
    using ShopGridTest::game;
    using ShopGridTest::tapAt;
    using ShopGridTest::tapBooster;

    static Ref<BoMap> mainMap(std::size_t index) {
        return StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(index);
    }
    static Ref<BonusBoxModel> box() {
        return bean<BonusContentFactory>("bonusContentFactory")->allBonusBoxes().front();
    }
    /// Before the tap that spends.
    static void killAfterTheNextSave() { KillAfterAWrite::arm(CacheSerizalizer::dataFileName()); }

    /// Shows the popup and taps its first button.
    void buyIn(const Ref<ClassicInfoMessageBox>& popup) {
        popup->display();
        game().advance(1500);
        killAfterTheNextSave();
        game().tap(popup->element("buttonsGroup").as<Sprite>()->childAt(0)->globalBounds().center());
    }
};

// The kill comes right after the first write of the save that follows the tap that spends: both the gems and what they
// bought are on disk, or neither.
TEST_P(SpendKillTest, AKillJustAfterASpendLeavesTheGemsAndWhatTheyBoughtOrNeither) {
    const Spend& spend = GetParam();
    setGems(GEMS);
    if (spend.prepare) {
        spend.prepare();
    }
    ASSERT_FALSE(spend.kept());
    spend.buy(*this);
    game().advance(200);
    ASSERT_LT(bean<PpModel>("ppModel")->pp(), GEMS) << "nothing was bought";

    game().reboot();
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
    game().advance(3000);
    const bool spent = bean<PpModel>("ppModel")->pp() < GEMS;
    EXPECT_EQ(spend.kept(), spent) << (spent ? "the gems are spent, and what they bought is lost"
                                             : "what the gems bought is kept, and they are not spent");
    EXPECT_TRUE(spent) << "the spend was not written at once";
}

INSTANTIATE_TEST_SUITE_P(
    Spends, SpendKillTest,
    testing::Values(
        Spend{"page",
              [] {
                  SpendKillTest::box()->updateMaxPageGenerated(2);
                  bean<BonusContentFactory>("bonusContentFactory")->generateContent();
              },
              [](SpendKillTest& test) {
                  test.buyIn(make<ClassicBonusPageBuyMessageBox>(SpendKillTest::box()->pageAt(1)));
              },
              [] {
                  bean<BonusContentFactory>("bonusContentFactory")->generateContent();
                  const auto page = SpendKillTest::box()->pageAt(1);
                  return !bean<ProgressController>("progressController")->bonusbox().isPageLocked(page);
              }},
        Spend{"map", nullptr,
              [](SpendKillTest& test) {
                  test.buyIn(make<ClassicMapEarlyUnlockMessageBox>(SpendKillTest::mainMap(7), true));
              },
              [] {
                  return bean<ProgressController>("progressController")->map().hasProgress(SpendKillTest::mainMap(7));
              }},
        Spend{"booster", nullptr,
              [](SpendKillTest& test) {
                  test.tapBooster(SCATTER);
                  SpendKillTest::killAfterTheNextSave();
                  test.tapAt("BUY FOR");
              },
              [] { return bean<GameModel>("gameModel")->boostersInventory()->getBoostersCount(SCATTER) > 0; }},
        Spend{"lives",
              [] {
                  HpModel& lives = *bean<HpModel>("hpModel");
                  while (lives.hp() > 0) {
                      lives.startGame();
                  }
              },
              [](SpendKillTest& test) {
                  const HpModel& lives = *bean<HpModel>("hpModel");
                  const auto popup = make<ClassicMoreHpMessageBox>(false, 0, lives.hpMaxGD());
                  popup->display();
                  test.game().advance(2000);
                  SpendKillTest::killAfterTheNextSave();
                  test.tapAt("BUY FOR");
              },
              [] { return bean<HpModel>("hpModel")->hp() > 0; }}),
    [](const testing::TestParamInfo<Spend>& info) { return info.param.name; });

}
}
