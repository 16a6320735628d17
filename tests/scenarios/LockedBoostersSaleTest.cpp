#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/MapArrival.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

constexpr double WAIT_MS = 3000;
/// After every booster has unlocked.
constexpr int LATE_STEPS_WON = 100;

Ref<EventDispatcher> dispatcher() {
    return Runtime::find<Context>()->dispatcher();
}

/// Asks for the starter pack, as its icon does, and answers the pack that it names.
Ref<BoPack> buyStarterPack() {
    const auto helper = make<StarterPackPurchaseHelper>(dispatcher(), bean<SessionModel>("sessionModel"),
                                                        StarterPackPurchaseHelper::CONTEXT_ICON);
    helper->triggerPurchase();
    return helper->pack();
}

/// Takes the once-chance offer, as its popup's buy button does.
Ref<BoPack> buyOnceChanceOffer() {
    const auto helper = make<PeriodicOfferHelper>(dispatcher(), bean<SessionModel>("sessionModel"));
    PeriodicOfferHelper::model().initMobileOffer();
    helper->processSuccess();
    helper->processBuy();
    return PeriodicOfferHelper::pack();
}

/// A pack paid for with money, bought after so many steps won, while some of its boosters are locked.
struct PaidPack {
    std::string name;
    int stepsWon;
    std::function<Ref<BoPack>()> buy;

    friend void PrintTo(const PaidPack& pack, std::ostream* out) { *out << pack.name; }
};

class LockedBoostersSaleTest : public Scenario, public testing::WithParamInterface<PaidPack> {
protected:
    void launchWith(int stepsWon) {
        ASSERT_NO_FATAL_FAILURE(launchToStartScreen());
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, stepsWon);
        progress->save();
        TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
    }

    static BoostersInventory& boosters() { return *bean<GameModel>("gameModel")->boostersInventory(); }

    /// The boosters of the pack, by id, with their counts.
    static std::map<int, int> boostersOf(const BoPack& pack) {
        std::map<int, int> counts;
        for (const MobileReward& reward : pack.rewards()) {
            counts[reward.value()] += reward.type() == MobileReward::TYPE_ITEM ? 1 : 0;
        }
        std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
        return counts;
    }

    static std::string description() {
        const Look look = Look::take();
        const auto found = std::ranges::find(look.texts, "_description", &Look::Element::name);
        std::string words = found == look.texts.end() ? "" : found->text;
        std::ranges::replace(words, '\n', ' ');
        return words;
    }
};

// The starter pack is paid for with money: the boosters that it names are all the player's, those that are still
// locked kept out of sight in the save until their unlock hands them out beside the unlock's own gift, and its success
// says which came at once and which wait.
TEST_P(LockedBoostersSaleTest, APackPaysOutEveryBoosterThatItNamesTheLockedOnesAtTheirUnlock) {
    ASSERT_NO_FATAL_FAILURE(launchWith(GetParam().stepsWon));
    // As the map has announced them.
    for (const int id : bean<ProgressController>("progressController")->unlockedBoosters()) {
        boosters().addBooster(id);
        bean<GameModel>("gameModel")->rewardedBoostersInventory()->addBooster(id);
    }
    const Ref<BoPack> pack = GetParam().buy();
    ASSERT_TRUE(pack);
    const std::map<int, int> named = boostersOf(*pack);
    std::map<int, int> locked;
    for (const auto& [id, count] : named) {
        if (!boosters().isBoosterUnlocked(id)) {
            locked[id] = count;
        }
    }
    ASSERT_FALSE(locked.empty()) << "the pack names no booster that is still locked";
    ASSERT_TRUE(game().advanceUntil([] { return bean<PpModel>("ppModel")->pp() > 0; }));
    game().advance(WAIT_MS);

    for (const auto& [id, count] : named) {
        EXPECT_EQ(boosters().getBoostersCount(id) + boosters().keptCount(id), count + (locked.contains(id) ? 0 : 1))
            << "booster " << id;
    }
    // "Starter Pack: 60 Gems + 1 x Health Kit added to your inventory! 1 x Scatter Solver + ... are kept for you ..."
    const std::string said = description();
    const std::size_t kept =
        said.find(locked.size() > 1 || locked.begin()->second > 1 ? "are kept for you until they unlock."
                                                                  : "is kept for you until it unlocks.");
    ASSERT_NE(kept, std::string::npos) << said;
    const std::size_t added = said.find("added to your inventory!");
    ASSERT_LT(added, kept) << said;
    for (const auto& [id, count] : named) {
        const std::string label = StaticData::instance().itemInfos().getItemById(id)->label();
        const std::size_t at = said.find(label);
        EXPECT_TRUE(locked.contains(id) ? at > added && at < kept : at < added) << label << " in " << said;
    }

    game().reboot();
    ASSERT_NO_FATAL_FAILURE(launchWith(LATE_STEPS_WON));
    for (const auto& [id, count] : locked) {
        EXPECT_EQ(boosters().keptCount(id), count) << "booster " << id << " is not in the save";
    }
    ASSERT_NO_FATAL_FAILURE(goToMainQuestMap(game()));
    for (const auto& [id, count] : locked) {
        ASSERT_TRUE(boosters().isBoosterUnlocked(id)) << "booster " << id;
        EXPECT_EQ(boosters().getBoostersCount(id), count + 1) << "booster " << id << ", beside the unlock's gift";
        EXPECT_EQ(boosters().keptCount(id), 0);
    }
}

// The starter pack before the scatter, row and area solvers unlock and before the row solver alone does, and the
// once-chance offer before the shield does.
INSTANTIATE_TEST_SUITE_P(Packs, LockedBoostersSaleTest,
                         testing::Values(PaidPack{"starter_pack_at_step_8", 8, buyStarterPack},
                                         PaidPack{"starter_pack_at_step_16", 16, buyStarterPack},
                                         PaidPack{"once_chance_offer_at_step_30", 30, buyOnceChanceOffer}),
                         [](const testing::TestParamInfo<PaidPack>& info) { return info.param.name; });

}
}
