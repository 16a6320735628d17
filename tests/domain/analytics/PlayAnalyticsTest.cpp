/*
 * Plays grids and makes purchases in a started domain, then reads back the parameters of the
 * actions that reach the log queue. The tests call the session directly or bubble log events,
 * which the processors registered in addBeans and the log controller turn into actions. Nothing
 * here looks at sending; the queue of LogController::instance() is the record, and last finds the
 * newest action of a name in it.
 */
#include "domain/analytics/BonusLogProcessor.h"
#include "domain/analytics/MapLogProcessor.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/analytics/TamselLogController.h"
#include "domain/economy/GenericVirtualGood.h"
#include "domain/economy/ItemPrice.h"
#include "domain/economy/SimplePrice.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/store/BuyMediatorItem.h"
#include "lumo/context/events/AppEvents.h"
#include "support/DomainTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

constexpr int FIRST_MAP = 30;
constexpr int TIMED_STEP = 4;
constexpr int SLOW_SCORE = 9000;

class PlayAnalyticsTest : public DomainTest {
protected:
    // The domain is started first, since the progress and the session used below belong to it.
    void SetUp() override {
        startDomain();
        presetStepsWon(*progress, TIMED_STEP, BoSaga::MAIN_SAGA_ID, SLOW_SCORE);
        session->setCurrentMap(mapOf(FIRST_MAP));
    }

    void addBeans(BeanList& beans) override {
        beans.add("mapLogProcessor", make<MapLogProcessor>());
        beans.add("bonusLogProcessor", make<BonusLogProcessor>());
        beans.add("logModel", make<LogModel>(gameModel->globalSerializer()));
        beans.add(make<TamselLogController>());
    }

    // Stops short of reporting a result: a test that wants an end_grid_v3 action calls
    // saveEndOfGrid afterwards.
    void play(int stepIndex, double ms, bool retry = false) {
        startGrid(FIRST_MAP, stepIndex, 0, retry);
        advance(ms);
        session->close();
    }

    /// The parameters of the latest action of that name.
    static Json last(std::string_view name) {
        // Searched from the back, so an earlier action of the same name is passed over. A name
        // never logged gives a null Json, which a test can check for.
        const auto actions = LogController::instance()->queue() | std::views::reverse;
        const auto found = std::ranges::find(actions, name, &LogAction::action);
        return found == actions.end() ? Json() : found->params();
    }

    // Compares just the keys it is given. Parameters beyond them go unnoticed, which is why some
    // tests check the size as well.
    static void expectLogged(std::string_view name, const Json& expected) {
        const Json params = last(name);
        for (const auto& [key, value] : expected.items()) {
            EXPECT_EQ(json::field(params, key), value) << name << "." << key;
        }
    }
};

TEST_F(PlayAnalyticsTest, DescribesAStepThatIsLostAndThenWon) {
    std::vector<Json> marketing;
    AppEventManager::delegate() = [&](auto, const Json& values, const auto&, auto) { marketing.push_back(values); };

    play(0, 0);
    session->saveEndOfGrid(4, false, LoseType::Time);
    // In the expectations here game_won tells how the grid ended: 1 for a win, 2 for a loss by
    // health, 3 for a loss by time.
    expectLogged("end_grid_v3", {{"game_won", 3}, {"stars_won", 0}, {"num_tries", 1}, {"hp_end", 4}});

    // The retry raises num_tries to 2. The 40'100 ms are logged as 40 whole seconds, and the
    // solved grid of width 5 counts 25 cells.
    play(0, 40'100, true);
    solveGrid();
    scope->addScore(400);
    session->saveEndOfGrid(5, true);
    expectLogged("end_grid_v3", {{"game_won", 1},
                                 {"stars_won", 2},
                                 {"num_tries", 2},
                                 {"time", 40},
                                 {"num_solved", 25},
                                 {"width", 5},
                                 {"is_solvable", true},
                                 {"map_id", FIRST_MAP},
                                 {"step_id", smallStepId(FIRST_MAP, 0)},
                                 {"tuning_dp_lose", session->tuningController()->playerDpTuning().trapValue()}});
    // The sum is 60. It catches a parameter that is added or dropped without being named above,
    // and has to be adjusted along with the parameters.
    EXPECT_EQ(last("end_grid_v3").size(), 5 + 2 + 5 + 11 + 38 - 2 + 1);
    EXPECT_EQ(marketing.back()[1]["stars_won"], 2);

    session->endStep();
    // The step counts one try where the grid's own action counted two. The next step, played
    // without a loss, starts again from 0.
    expectLogged("end_step", {{"num_tries", 1}, {"num_hp_lost", 1}, {"stars_won", 2}, {"step_type", 1}});
    EXPECT_EQ(last("end_step").size(), 5 + 2 + 19 - 7 + 1);

    play(1, 0);
    session->endStep();
    expectLogged("end_step", {{"num_tries", 0}, {"num_hp_lost", 0}});
}

TEST_F(PlayAnalyticsTest, ABoosterUseCarriesOnlyItsOwnGridsTimes) {
    // After 50 whole seconds 10 remain for one star, which puts that limit at 60. The time for two
    // stars has run out and is logged as 0.
    play(TIMED_STEP, 50'100);
    dispatcher->bubble(LogEvent::LOG_BOOSTER_USE, {.boosterId = 15});
    expectLogged("booster_use", {{"remaining_time_timer", session->tuningController()->timeLimit() - 50},
                                 {"remaining_time_1_star", 10},
                                 {"remaining_time_2_stars", 0},
                                 {"num_boosters_used", 1},
                                 {"remaining_fulls", 16},
                                 {"num_traps_in_grid", 9}});

    session->saveEndOfGrid(4, false, LoseType::Quit);
    dispatcher->bubble(LogEvent::LOG_BOOSTER_USE, {.boosterId = 15});
    // The second use comes after the grid has ended, so its end_grid_v3 still shows a single
    // booster.
    expectLogged("end_grid_v3", {{"boosts_used", {{"15", 1}}}, {"boostsUsedCount", 1}});

    play(2, 0);
    dispatcher->bubble(LogEvent::LOG_BOOSTER_USE, {.boosterId = 15});
    // Step 2 logs 0 for its times, so nothing is carried over from the timed step.
    expectLogged("booster_use", {{"remaining_time_timer", 0}, {"remaining_time_1_star", 0}});
}

TEST_F(PlayAnalyticsTest, DescribesABonusGridByItsPage) {
    // The bonus content is generated before a box is asked for, and the scope is switched to the
    // bonus context before it is initialised with a grid.
    dispatcher->dispatch(GameEvent::CMD_GENERATE_BONUS_CONTENT);
    scope->switchToBonusContext(bonusBox());
    scope->init(0, 0, 0, false);
    session->saveEndOfGrid(4, false, LoseType::Health);
    // A bonus grid has no map or step of its own, so both are logged as 0 under the main saga.
    expectLogged("end_bonus_grid", {{"game_won", 2}, {"saga_id", BoSaga::MAIN_SAGA_ID}, {"map_id", 0}, {"step_id", 0}});
    LogController::instance()->saveGlobalLogSession();
    EXPECT_EQ(context->bean<LogModel>("logModel")->globalLogSession.mapId->value, 110100);
}

TEST_F(PlayAnalyticsTest, DescribesPurchasesAndEachVisitToTheBank) {
    const auto log = LogController::instance();
    // Spending is logged as a negative amount, here -27, and a purchase of the currency below as a
    // positive one, +500.
    const auto price = make<ItemPrice>(make<PpPrice>(27), make<PpPrice>(27));
    log->logVirtualGoodBuy(*make<GenericVirtualGood>(VirtualGoodTypes::MAP_EARLY_UNLOCK, price, "", 31),
                           {.during_grid = 4});
    expectLogged("virtual_good_buy", {{"source_type", 24},
                                      {"pp_action", 1},
                                      {"delta_pp", -27},
                                      {"id", 31},
                                      {"purchase_context", 4},
                                      {"offer_id", nullptr}});

    const auto pack = make<BuyMediatorItem>(make<MobileBuyableItemInfo>(MobileBuyableItemInfo::Terms{
        .type = VirtualGoodTypes::PP_OFFER, .productId = "pp_500", .displayAmount = "500"}));
    // The rate depends on this price, so it is set before the purchase is logged. 500 for 4.99 is
    // about 100.2 per dollar, logged a hundredfold as the whole number 10'020.
    pack->mInfo->buyableProduct()->usdPrice = 4.99;
    log->logVirtualGoodBuy(*pack);
    log->mobilePurchase(*pack);
    expectLogged("virtual_good_buy", {{"source_type", 1}, {"pp_action", 0}, {"delta_pp", 500}, {"rate", 10'020}});
    expectLogged("google_play_purchase", {{"product_id", "pp_500"}});

    // The second visit must log 10 and not 60: the amount bought starts afresh with each visit.
    for (const int gems : {50, 10}) {
        dispatcher->bubble(LogEvent::LOG_BANK_OPEN, {.silentPromoApplied = 1, .triggeredFrom = 2});
        dispatcher->bubble(LogEvent::LOG_BANK_ADD_PP_PURCHASE, gems);
        dispatcher->bubble(LogEvent::LOG_BANK_CLOSE, {});
        expectLogged("bank_close", {{"pp_from_purchase", gems}, {"promo_applied", 3}, {"triggered_from", 2}});
    }
}

TEST_F(PlayAnalyticsTest, LogsNothingWithoutAGridAndSomeThingsOnlyOnce) {
    // No grid has been started, so the event leaves no action in the queue, just a reported
    // problem.
    dispatcher->bubble(LogEvent::END_GRID_FILL, {});
    EXPECT_TRUE(last("end_grid_v3").is_null());
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("No bo grid available on end grid!")));

    LogController::instance()->logGateUnlocked(31);
    expectLogged("gate_unlock", {{"num_helpers_bought", 3}});

    LogController::instance()->logClassicLanding();
    LogController::instance()->logClassicLanding();
    EXPECT_EQ(std::ranges::count(LogController::instance()->queue(), "classic_landing", &LogAction::action), 1);

    int views = 0;
    AppEventManager::delegate() = [&](auto&&...) { ++views; };
    TamselAppEventManager::instance().logMapViewed(*session->currentMap());
    TamselAppEventManager::instance().logMapViewed(*session->currentMap());
    TamselAppEventManager::instance().logFue("never reaches the receiver");
    // One count covers two rules: the second view of the same map adds nothing, and neither does
    // the logFue call.
    EXPECT_EQ(views, 1);
}

}
}
