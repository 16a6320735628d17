/*
 * Checks lives, gems and boosters through a game model started inside a Context, and the sync
 * request made when the network returns. start() fills the "current" store and then builds the
 * models, so each test begins from the JSON it passes. Rewards come in through Cache::instance()
 * or as events on root, and results are read from the models or straight from the store. Lives
 * come back with time only after finishFirstUse() has ended the first use period.
 */
#include "domain/economy/MobileReward.h"
#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/persistence/Mobile.h"
#include "domain/persistence/MobileWsSerializer.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/MobileGameModel.h"
#include "domain/player/MobileHpModel.h"
#include "domain/player/PpModel.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"
#include "platform/device/Reachability.h"
#include "platform/inject/Context.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Storage.h"
#include "support/FirstUse.h"
#include "support/FrameworkTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr HpModel::Rules LIVES{.moreInGD = 1800, .moreInIncGD = 1, .hpInitGD = 1, .hpMaxGD = 5, .startGameHpDecGD = 1};

struct RecordedNotifications : NotificationService {
    void subscribe(const std::string&, const std::vector<NotificationStyle>&) override {}
    void notifyUser(const std::string& code, const Notification& notification) override {
        pending[code] = notification;
    }
    void cancel(const std::string& code) override { pending.erase(code); }

    std::map<std::string, Notification> pending;
};

class GameModelTest : public FrameworkTest {
protected:
    static Ref<LocalStore> current() { return LocalStore::open("current", "/"); }

    // May be called again within a test: the models are replaced, while root stays. The data goes
    // in first, because the new models load from it.
    void start(const Json& stored = Json::object()) {
        current()->data() = stored;
        const auto platform = make<Mobile>();
        lives = make<MobileHpModel>(LIVES, platform);
        model = make<MobileGameModel>(make<MobileWsSerializer>(), platform, lives);
        BeanList beans;
        beans.add("gameModel", model);
        make<Context>(root, beans)->start();
    }

    // more_in_at is the time at which the running period began, so a negative argument puts that
    // start in the future.
    void startWithLives(int hp, double secondsIntoPeriod) {
        start({{"user_hp", {{"hp", hp}, {"more_in_at", Time::universal() - secondsIntoPeriod}}}});
    }

    Ref<EventDispatcher> root = make<EventDispatcher>();
    Ref<HpModel> lives;
    Ref<MobileGameModel> model;
};

TEST_F(GameModelTest, LivesComeBackOnePeriodAtATime) {
    // A period is 1800 seconds. In the first row 4000 seconds give 2 lives and leave 400, so the
    // next life is 1400 away and, with one missing, so is the full set. In the second two are
    // missing: 1200 + 1800 = 3000. The third stops at the maximum of 5, and both waits still show
    // the 800 left of the period. A start in the future counts as now, so the last row waits 5 x
    // 1800 = 9000.
    const struct {
        int hp;
        double elapsed;
        int hpAfter, nextLife, untilFull;
    } cases[]{{2, 4000, 4, 1400, 1400},
              {3, 600, 3, 1200, 3000},
              {2, 10'000, 5, 800, 800},
              {1, -3600, 1, 1800, 7200},
              {0, -86'000, 0, 1800, 9000}};

    for (const auto& c : cases) {
        startWithLives(c.hp, c.elapsed);
        finishFirstUse();
        EXPECT_EQ(lives->update(), c.hpAfter != c.hp) << c.elapsed;
        EXPECT_EQ(current()->get("user_hp")["hp"], c.hpAfter);
        EXPECT_EQ(lives->nextHpIncr(), c.nextLife);
        EXPECT_EQ(lives->nextFullHp(), c.untilFull);
    }
}

TEST_F(GameModelTest, APeriodStoredAsBegunInTheFutureBeginsWhenTheGameLooks) {
    // The next life was due a day on, by a date that has since been set back.
    startWithLives(0, -86'000);
    finishFirstUse();
    EXPECT_FALSE(lives->update());
    EXPECT_EQ(lives->nextHpIncr(), 1800);
    // Looking also rewrites the stored start as the present time, so one life is due exactly 1800
    // seconds later.
    EXPECT_EQ(current()->get("user_hp")["more_in_at"], toInt64(Time::universal()));

    advance(1'800'000);
    EXPECT_TRUE(lives->update());
    EXPECT_EQ(lives->hp(), 1);
    EXPECT_EQ(lives->nextHpIncr(), 1800);
}

TEST_F(GameModelTest, NoLifeComesBackDuringTheFirstUsePeriod) {
    startWithLives(2, 10'000);
    EXPECT_FALSE(lives->update());
    EXPECT_EQ(lives->nextHpIncr(), 1800);
    lives->winHp(1);
    // The stored start becomes -1 in place of a running period, which drops the 10,000 seconds
    // that had gone by.
    EXPECT_EQ(current()->get("user_hp"), Json({{"hp", 3}, {"more_in_at", -1}}));
}

TEST_F(GameModelTest, AStartIsReservedOnceAndPaidLater) {
    start();
    // An empty save starts with one life, by hpInitGD. The first creditGame() reserves it, so a
    // second is refused, and startGame() uses that reservation: with confirmGame() the three calls
    // cost one life in all.
    EXPECT_TRUE(lives->creditGame());
    EXPECT_FALSE(lives->creditGame());
    EXPECT_TRUE(lives->startGame());
    lives->confirmGame();

    EXPECT_EQ(lives->hp(), 0);
    EXPECT_FALSE(lives->creditGame());
    EXPECT_FALSE(lives->startGame());
}

TEST_F(GameModelTest, TheFullLivesNotificationFollowsTheLives) {
    auto& service = Runtime::emplace<NotificationService, RecordedNotifications>();
    startWithLives(5, 9999);
    finishFirstUse();
    MobileLocalNotificationManager::instance().start();

    lives->startGame();
    lives->startGame();
    // Two lives are missing, so the full set is due in 2 x 1800 seconds, given here in
    // milliseconds. The 9999 seconds stored with a full set earn nothing, or update() would return
    // true below.
    EXPECT_EQ(service.pending.at("fullhp").fireDate, Clock::instance().wallMs() + 3'600'000);
    EXPECT_FALSE(lives->update());

    // 3 + 3 is cut to the maximum of 5, and a full set cancels the notification.
    lives->doReward({MobileReward::TYPE_HP, 3});
    EXPECT_EQ(lives->hp(), 5);
    EXPECT_TRUE(service.pending.empty());
}

TEST_F(GameModelTest, StoredValuesAreBroughtWithinBounds) {
    start(Json::parse(R"({"user": {"pp": 1e12}, "user_hp": {"hp": -4, "more_in_at": "soon"},
                          "boosts": {"15": 150, "13": [], "x": 1}, "boosts_rewarded": 7})"));
    EXPECT_EQ(model->ppCache()->pp(), 9999);
    EXPECT_EQ(lives->hp(), 0);
    // 150 is cut to 99, an array counts as 0, and the key "x" is dropped.
    EXPECT_EQ(model->boostersInventory()->toObject(), Json({{"13", 0}, {"15", 99}}));
}

// A balance that is there and no number is damaged: told, and kept beside the save, which the next write of the
// balance would otherwise overwrite.
TEST_F(GameModelTest, AGemBalanceThatIsNoNumberIsToldAndKept) {
    int number = 0;
    for (const char* damaged : {"[500]", R"({"v":500})", "null"}) {
        SCOPED_TRACE(damaged);
        const Json user = Json::parse(fmt::format(R"({{"pp": {}}})", damaged));
        start({{"user", user}});
        EXPECT_EQ(model->ppCache()->pp(), 0);
        // The number goes up each round, since start() leaves the earlier copies in storage.
        const std::string aside = fmt::format("current.user.damaged-{}", ++number);
        EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("the gem balance is no number"),
                                                      HasSubstr("it has been kept as \"" + aside + "\""))));
        EXPECT_EQ(Storage::instance().backend().read({aside, "/"}), json::write(user));
    }
}

TEST_F(GameModelTest, ARewardGoesToTheFirstModelThatTakesIt) {
    start(Json::parse(R"({"user": {"pp": 9500}, "boosts": {"15": 0}, "boosts_rewarded": {"15": 1, "16": 0}})"));
    Cache& registry = Cache::instance();
    std::vector<int> changed;
    root->on(GameEvent::BOOSTER_INVENTORY_CHANGED, owner(), [&](int id) { changed.push_back(id); });

    EXPECT_TRUE(registry.reward({MobileReward::TYPE_PP, 1000}));
    // Booster 15 is in both inventories and goes to "boosts", 16 is only in the rewarded one, and
    // 77 is in neither and so is refused.
    EXPECT_TRUE(registry.reward({MobileReward::TYPE_ITEM, 15}));
    EXPECT_TRUE(registry.reward({MobileReward::TYPE_ITEM, 16}));
    EXPECT_FALSE(registry.reward({MobileReward::TYPE_ITEM, 77}));
    // Unlike reward(), this event adds a booster that the inventory did not list. Removing 76,
    // also not listed, changes nothing and announces nothing.
    root->dispatch(GameEvent::BOOSTER_INVENTORY_REWARD, {.type = 13, .quantity = 3});
    model->boostersInventory()->removeBooster(76);

    EXPECT_EQ(current()->get("user")["pp"], 9999);
    EXPECT_EQ(current()->get("boosts"), Json({{"13", 3}, {"15", 1}}));
    EXPECT_THAT(model->rewardedBoostersInventory()->getBoosterIdsOwned(), ElementsAre(15, 16));
    EXPECT_THAT(changed, ElementsAre(15, 16, 13));
}

// A booster paid for while it is locked stays out of sight, in the save, and comes with its unlock.
TEST_F(GameModelTest, ABoosterPaidForBeforeItUnlocksIsKeptUntilItDoes) {
    start(Json::parse(R"({"boosts": {"15": 0}})"));
    Cache& registry = Cache::instance();
    EXPECT_FALSE(registry.keep({MobileReward::TYPE_ITEM, 15})) << "an unlocked booster is taken, not kept";
    EXPECT_FALSE(registry.keep({MobileReward::TYPE_PP, 10}));
    for (const int id : {77, 77, 76}) {
        ASSERT_FALSE(registry.reward({MobileReward::TYPE_ITEM, id}));
        EXPECT_TRUE(registry.keep({MobileReward::TYPE_ITEM, id}));
    }
    EXPECT_EQ(current()->get("boosts"), Json::parse(R"({"15": 0, "kept": {"76": 1, "77": 2}})"));
    EXPECT_FALSE(model->boostersInventory()->isBoosterUnlocked(77));
    EXPECT_EQ(model->boostersInventory()->numBoosterUnllocked(), 1);

    start(current()->data());
    BoostersInventory& boosters = *model->boostersInventory();
    EXPECT_EQ(boosters.keptCount(77), 2);
    boosters.addBooster(77);
    // Adding 0 unlocks 76 and brings in the 1 that was kept; the next call adds 1 more. For 77 the
    // 2 kept and the 1 added arrive together.
    boosters.addBooster(76, 0);
    boosters.addBooster(76);
    EXPECT_EQ(boosters.getBoostersCount(77), 3);
    EXPECT_EQ(boosters.getBoostersCount(76), 2) << "the kept boosters come once, with the unlock";
    EXPECT_EQ(current()->get("boosts"), Json({{"15", 0}, {"76", 2}, {"77", 3}}));
}

TEST_F(GameModelTest, TheNetworksReturnAsksForASyncExceptOnAGrid) {
    start();
    int requests = 0;
    model->globalSerializer()->on(GameEvent::SYNC_PROGRESS, owner(), [&] { ++requests; });

    for (const bool onGrid : {true, false}) {
        // Captured by value, since the function stays in the model after the loop variable is
        // gone. Each round loses the connection and regains it, and only the return counts, so one
        // request is expected off the grid.
        model->isGridScreenShown = [onGrid] { return onGrid; };
        for (const bool connected : {false, true}) {
            Reachability::instance().setConnected(connected);
            settle();
        }
        EXPECT_EQ(requests, onGrid ? 0 : 1);
    }
}

}
}
