/*
 * Checks on both layouts that timers, tweens and the store's wait stand still while the game is in
 * the background and go on after the return. The layout is the test parameter: it selects the
 * launch options, and phone() selects the screen and product names that differ. Each test enters
 * the game, starts something timed, stays away for half a minute and compares the state before and
 * after the return.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/device/SandboxStore.h"
#include "platform/display/Sprite.h"
#include "platform/inject/Context.h"
#include "platform/tween/AnimationClock.h"
#include "platform/tween/Tweens.h"
#include "support/FirstUse.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"

#include <algorithm>

namespace quarrow::inline tests {
namespace {

// Far longer than the one-second timer below, so a timer that ran on in the background would have
// rung before the return.
constexpr double AWAY_MS = 30'000;
constexpr double WAIT_MS = 2000;

/// The game's clocks in the background, on each layout.
class BackgroundClocksTest : public Scenario, public testing::WithParamInterface<LayoutKind> {
protected:
    BackgroundClocksTest() : Scenario(GetParam() == LayoutKind::Phone ? phoneOptions() : Driver::defaults()) {}

    static bool phone() { return GetParam() == LayoutKind::Phone; }

    void enter() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] {
            return std::ranges::count(Look::take().screens, phone() ? "SmartSelectorScreen" : "StartScreen") > 0;
        }));
        game().advance(WAIT_MS);
    }

    static bool showing(std::string_view popup) { return std::ranges::count(Look::take().popups, popup) > 0; }
};

// Only the tablet's grid mediator stopped the clocks, so on the phone they ran on in the background.
TEST_P(BackgroundClocksTest, OneShotTimersAndClassicTweensWaitForTheReturn) {
    enter();
    bool rang = false;
    const auto timer = OneShotTimer::after(1000, {Runtime::owner(), [&rang] { rang = true; }});
    const auto faded = make<Sprite>();
    AnimationClock::classic().tween(faded).to(prop::alpha, 0.0).over(1);

    game().background();
    game().advance(AWAY_MS);
    // No game time passed between the start of the timer and tween and the move to the background,
    // so both must still be exactly at their beginning.
    EXPECT_FALSE(rang);
    EXPECT_EQ(faded->alpha(), 1);
    game().foreground();
    game().advance(WAIT_MS);
    EXPECT_TRUE(rang);
    EXPECT_EQ(faded->alpha(), 0);
}

// The store's payment sheet puts the game in the background: on the phone the wait for its answer ran on there, and
// gave way within seconds of the return.
TEST_P(BackgroundClocksTest, TheStoresWaitBeginsAgainAtTheReturnAndItsAnswerIsCreditedOnce) {
    enter();
    finishFirstUse();
    PpModel& balance = *bean<PpModel>("ppModel");
    const int before = balance.pp();
    // Set before the purchase is asked for, so that its answer is held back until answerHeld()
    // releases it.
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Hold);
    const auto pack = StaticData::instance().buyableModule()->getBuyableInfoByProductId(phone() ? "pps_10" : "pp_10");
    ASSERT_TRUE(pack);
    Runtime::find<Context>()->dispatcher()->bubble(GameEvent::BUY_EVENT, make<BuyMediatorItem>(pack));
    game().advance(500);

    game().background();
    game().advance(AWAY_MS);
    game().foreground();
    // Five seconds in the foreground with no answer yet: time spent away must not count towards
    // the wait, so no failure may show.
    game().advance(5000);
    EXPECT_FALSE(showing("ClassicPurchaseFailMessageBox"));

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil([] { return showing("ClassicPurchaseSuccessMessageBox"); }));
    // Leaves room for a second credit or a late failure popup to turn up after the success; the
    // balance must have grown by exactly one pack of ten.
    game().advance(20'000);
    EXPECT_EQ(balance.pp(), before + 10);
    EXPECT_FALSE(showing("ClassicPurchaseFailMessageBox"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BackgroundClocksTest, testing::Values(LayoutKind::Tablet, LayoutKind::Phone),
                         [](const testing::TestParamInfo<LayoutKind>& info) {
                             // Becomes the suffix of the test names, so a failure shows its
                             // layout.
                             return info.param == LayoutKind::Phone ? "phone" : "tablet";
                         });

}
}
