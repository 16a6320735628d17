/*
 * Checks how the weights of the special offers follow the player's state: gems bought on the web,
 * the first use and the boosters still locked. An OffersCondition reads the user and the progress
 * when it is built and again at refresh(), so the tests change the state, refresh, then compare. A
 * SponsorshipState, when one is passed in, decides whether the invite-friends pack counts. The
 * last tests cover the choice of an offer and the counting of repeated boosters.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/SponsorshipState.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

using Offer = OffersCondition;

/// The weights of the special offers, over the data of a launched game.
class OfferWeightsTest : public Scenario {
protected:
    void SetUp() override { launchToStartScreen(); }

    static Ref<SessionModel> session() { return Runtime::find<Context>()->bean<SessionModel>("sessionModel"); }
    static Ref<ProgressController> progress() { return session()->progressController(); }

    /// Wins enough steps to unlock every booster, and hands them all over.
    static void unlockEveryBooster() {
        // The steps must be preset before the list is read, or boosters still locked would be
        // missing from it.
        presetStepsWon(*progress(), 100);
        const Ref<BoostersInventory> boosters = session()->gameModel()->boostersInventory();
        for (const int booster : progress()->unlockedBoosters()) {
            boosters->addBooster(booster);
        }
    }
};

TEST_F(OfferWeightsTest, NoOfferWeighsByTheGemsBoughtOnTheWebAndANegativeCountKeepsTheLastWeight) {
    const Ref<CanvasUserInfo> user = session()->userInfo();
    const auto offers = make<Offer>(nullptr, user, progress());
    // The rows sit at the edges of each band: 0 gives 10, 1 to 10 give 25, 11 to 50 give 27, 51 to
    // 100 give 30, 101 to 1000 give 40, and 1001 gives 50. The negative rows must stay last, as
    // they expect the 50 left by the row before them.
    const std::pair<int, int> weights[] = {{0, 10},   {1, 25},   {10, 25},   {11, 27},   {50, 27}, {51, 30},
                                           {100, 30}, {101, 40}, {1000, 40}, {1001, 50}, {-1, 50}, {-500, 50}};
    for (const auto& [gems, weight] : weights) {
        // One object goes through all the rows, which is what lets a negative count keep an
        // earlier weight.
        user->ppBoughtFb = gems;
        offers->refresh();
        EXPECT_EQ(offers->ew(), weight) << gems << " gems bought";
        EXPECT_EQ(offers->aw(), 0);
    }
}

TEST_F(OfferWeightsTest, TheInviteFriendsPackWeighsOnlyOnceTheFirstUseIsOverAndNoBoosterIsLocked) {
    const Ref<CanvasUserInfo> user = session()->userInfo();
    const auto sponsorship = make<SponsorshipState>(progress(), user);
    const auto withPack = make<Offer>(sponsorship, user, progress());
    const auto withoutPack = make<Offer>(nullptr, user, progress());
    EXPECT_FALSE(sponsorship->usePackNormal());
    EXPECT_EQ(sponsorship->packId(), -1);
    EXPECT_EQ(withPack->dw(), 0);

    finishFirstUse();
    withPack->refresh();
    // Makes sure that a locked booster is the reason for the refusal, now that the first use is
    // over.
    ASSERT_GT(progress()->numLockedBoosters(), 0);
    EXPECT_FALSE(sponsorship->usePackNormal()) << "A booster is still to unlock";
    EXPECT_EQ(withPack->dw(), 0);

    unlockEveryBooster();
    ASSERT_EQ(progress()->numLockedBoosters(), 0);
    withPack->refresh();
    // Both are refreshed on the same state, so the 10 against 0 below comes from the sponsorship
    // alone.
    withoutPack->refresh();
    EXPECT_TRUE(sponsorship->usePackNormal());
    EXPECT_EQ(sponsorship->packId(), StaticData::instance().global().sponsorshipRewardPackId());
    EXPECT_EQ(withPack->dw(), 10);
    EXPECT_EQ(withoutPack->dw(), 0);
}

TEST_F(OfferWeightsTest, TheMobileEditionMakesNoWeightedOfferAndAnswersNoToEveryKind) {
    finishFirstUse();
    unlockEveryBooster();
    const Ref<CanvasUserInfo> user = session()->userInfo();
    const auto offers = make<Offer>(make<SponsorshipState>(progress(), user), user, progress());
    // A positive weight has to be in play, or getting no offer would prove nothing.
    ASSERT_EQ(offers->dw(), 10);
    // Asked many times, so that a choice made by chance would have room to show.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(offers->getOfferType(), Offer::OFFER_NONE);
    }
    for (const int kind : {Offer::OFFER_NONE, Offer::OFFER_NPP, Offer::OFFER_START_PACK, Offer::OFFER_VIDEO,
                           Offer::OFFER_SPONSORSHIP_PACK, Offer::OFFER_NOADS, Offer::OFFER_ICON_PROMO}) {
        EXPECT_FALSE(offers->hasOfferOfType(kind)) << kind;
    }
    EXPECT_FALSE(Offer::hasPromoIcon());
}

TEST_F(OfferWeightsTest, ThePacksBoostersCountByTheirMostRepeatedItem) {
    const auto item = [](int id) { return MobileReward(MobileReward::TYPE_ITEM, id); };
    const auto gems = MobileReward(MobileReward::TYPE_PP, 5);
    // Items are counted by id and gems are left out: in the last row item 3 comes three times and
    // item 4 once, which gives 3. Without items the result is 0.
    const std::pair<std::vector<MobileReward>, int> cases[] = {
        {{}, 0},
        {{gems}, 0},
        {{item(3)}, 1},
        {{item(3), item(4), gems}, 1},
        {{item(3), item(4), item(3), gems, item(3)}, 3},
    };
    for (const auto& [rewards, most] : cases) {
        EXPECT_EQ(SponsorshipState::getBoosterDuplicateCount(rewards), most) << rewards.size() << " rewards";
    }
}

}
}
