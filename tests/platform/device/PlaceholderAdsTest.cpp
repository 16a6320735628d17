/*
 * Plays the built-in advertisements against simulated time and checks which events the game hears
 * and in what order. The fixture notes each event as it comes, and a test lets time pass and takes
 * what was noted since it last asked. Closing an ad goes through the input router, as a player's
 * tap would.
 */
#include "platform/device/PlaceholderAds.h"

#include "platform/device/AdCard.h"
#include "platform/device/Reachability.h"
#include "platform/input/InputRouter.h"
#include "platform/input/MouseEvents.h"
#include "support/DisplayTest.h"

namespace quarrow {
namespace {

using namespace AdEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class PlaceholderAdsTest : public DisplayTest {
protected:
    PlaceholderAdsTest() {
        ads.init("");
        for (const auto& type :
             {INTERSTITIAL_READY, INTERSTITIAL_LOAD_FAILED, INTERSTITIAL_SHOW_SUCCEEDED, INTERSTITIAL_SHOW_FAILED,
              INTERSTITIAL_CLOSED, REWARDED_VIDEO_REWARDED, REWARDED_VIDEO_SHOW_FAILED, REWARDED_VIDEO_CLOSED}) {
            ads.on(type, owner(), [this, type] { _events.push_back(type); });
        }
    }

    // Takes the events out as it returns them, so each expectation sees only what came after the
    // one before.
    std::vector<EventName> eventsWithin(double ms) {
        advance(ms);
        return std::exchange(_events, {});
    }

    static void tap(Point position) {
        InputRouter::instance().press(position);
        InputRouter::instance().release(position);
    }

    // Needs an ad on show: the card is the last child of the classic stage and its panel the
    // card's first child. The button's place is worked out at the moment of the tap, so a resized
    // window does not matter.
    static void tapClose() {
        const auto panel = classic().children().back().as<AdCard>()->childAt(0).as<Sprite>();
        tap(panel->childByName(AdCard::CLOSE_BUTTON)->globalBounds().center());
    }

    // Bound before the constructor's body runs, which already calls it.
    AdNetwork& ads = AdNetwork::instance();

private:
    std::vector<EventName> _events;
};

TEST_F(PlaceholderAdsTest, AnInterstitialCoversTheGameUntilItIsClosed) {
    int presses = 0;
    classic().on(MouseEvent::MOUSE_DOWN, owner(), [&] { ++presses; });
    ads.loadInterstitial();
    EXPECT_THAT(eventsWithin(200), ElementsAre(INTERSTITIAL_READY));
    ads.showInterstitial("TA_END_STEP");
    EXPECT_THAT(eventsWithin(200), ElementsAre(INTERSTITIAL_SHOW_SUCCEEDED));
    resizeWindow(1600, 900);
    // This point lies in the far corner of the enlarged window, so the cover must have grown with
    // it or the game would notice the press.
    tap({1590, 890});
    tapClose();
    EXPECT_EQ(presses, 0);
    EXPECT_THAT(eventsWithin(5000), ElementsAre(INTERSTITIAL_CLOSED));
    EXPECT_EQ(classic().numChildren(), 0);

    // One load serves one showing, so a second without a new load fails.
    ads.showInterstitial("TA_END_STEP");
    EXPECT_THAT(eventsWithin(200), ElementsAre(INTERSTITIAL_SHOW_FAILED));
}

TEST_F(PlaceholderAdsTest, AVideoIsRewardedForItsTimeInTheForeground) {
    ads.showRewardedVideo("TA_FREE_CONTINUE");
    // A request during a running video fails at once and leaves that video alone.
    ads.showRewardedVideo("TA_FREE_CONTINUE");
    EXPECT_THAT(eventsWithin(1500), ElementsAre(REWARDED_VIDEO_SHOW_FAILED));
    ads.pause();
    // Time spent paused does not count: the reward comes after 1500 ms and up to 2000 ms more in
    // the foreground, despite the ten seconds between.
    EXPECT_THAT(eventsWithin(10'000), IsEmpty());
    ads.resume();
    EXPECT_THAT(eventsWithin(2000), ElementsAre(REWARDED_VIDEO_REWARDED, REWARDED_VIDEO_CLOSED));
}

TEST_F(PlaceholderAdsTest, AVideoClosedEarlyIsNotRewarded) {
    ads.showRewardedVideo("TA_FREE_CONTINUE");
    // Uses advance() and not eventsWithin(), which would throw away a reward given too early and
    // so hide it from the expectation below.
    advance(2500);
    tapClose();
    EXPECT_THAT(eventsWithin(5000), ElementsAre(REWARDED_VIDEO_CLOSED));

    PlaceholderAds::instance().setPolicy(PlaceholderAds::Policy::CloseEarly);
    ads.showRewardedVideo("TA_FREE_CONTINUE");
    EXPECT_THAT(eventsWithin(5000), ElementsAre(REWARDED_VIDEO_CLOSED));
}

TEST_F(PlaceholderAdsTest, NoAdIsToBeHadOfflineOrWhenToldToFail) {
    ads.trackNetworkState(true);
    Reachability::instance().setConnected(false);
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    Reachability::instance().setConnected(true);
    EXPECT_TRUE(ads.isRewardedVideoAvailable());

    PlaceholderAds::instance().setPolicy(PlaceholderAds::Policy::Fail);
    ads.showRewardedVideo("TA_FREE_CONTINUE");
    ads.loadInterstitial();
    // The failures arrive in the order of the requests.
    EXPECT_THAT(eventsWithin(200), ElementsAre(REWARDED_VIDEO_SHOW_FAILED, INTERSTITIAL_LOAD_FAILED));
}

}
}
