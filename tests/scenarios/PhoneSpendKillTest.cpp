#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "drive/Offers.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "support/FirstUse.h"
#include "support/KillAfterAWrite.h"
#include "support/PhoneScenario.h"

namespace quarrow::inline tests {
namespace {

constexpr int GEMS = 100;

/// A spend of gems on the phone, where every model waits for the batches of the one serializer, and whether what
/// it bought is kept, read in the next run.
struct PhoneSpend {
    std::string name;
    /// Makes the good one that the player lacks.
    std::function<void()> prepare;
    /// Shows the popup that sells it.
    std::function<Ref<ClassicInfoMessageBox>()> popup;
    std::function<bool()> kept;

    friend void PrintTo(const PhoneSpend& spend, std::ostream* out) { *out << spend.name; }
};

Ref<BonusBoxModel> box() {
    return bean<BonusContentFactory>("bonusContentFactory")->allBonusBoxes().front();
}

class PhoneSpendKillTest : public PhoneScenario, public testing::WithParamInterface<PhoneSpend> {};

// The kill comes right after the first write of the save that follows the tap that spends: both the gems and what they
// bought are on disk, or neither.
TEST_P(PhoneSpendKillTest, AKillJustAfterASpendLeavesTheGemsAndWhatTheyBoughtOrNeither) {
    const PhoneSpend& spend = GetParam();
    launchToSelector(3);
    ASSERT_FALSE(HasFatalFailure());
    finishFirstUse();
    {
        // The models wait for a sync point: the save holds the gems and the lack of the good before the spend.
        const CacheSerizalizer::WrittenTogether setUp;
        PpModel& gems = *bean<PpModel>("ppModel");
        gems.updatePpTo(GEMS);
        gems.save();
        bean<ProgressController>("progressController")->save();
        spend.prepare();
    }
    game().advance(SETTLE_MS);
    ASSERT_FALSE(spend.kept());
    ASSERT_EQ(game().stored(CacheSerizalizer::dataFileName())["user"]["pp"], GEMS);

    const Ref<ClassicInfoMessageBox> popup = spend.popup();
    popup->display();
    game().advance(2000);
    KillAfterAWrite::arm(CacheSerizalizer::dataFileName());
    game().tap(popup->element("buttonsGroup").as<Sprite>()->childAt(0)->globalBounds().center());
    game().advance(200);
    ASSERT_LT(bean<PpModel>("ppModel")->pp(), GEMS) << "nothing was bought";

    game().reboot();
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
    game().advance(SETTLE_MS);
    const bool spent = bean<PpModel>("ppModel")->pp() < GEMS;
    EXPECT_EQ(spend.kept(), spent) << (spent ? "the gems are spent, and what they bought is lost"
                                             : "what the gems bought is kept, and they are not spent");
    EXPECT_TRUE(spent) << "the spend was not written at once";
}

INSTANTIATE_TEST_SUITE_P(Spends, PhoneSpendKillTest,
                         testing::Values(PhoneSpend{
                                             "page",
                                             [] {
                                                 box()->updateMaxPageGenerated(2);
                                                 bean<BonusContentFactory>("bonusContentFactory")->generateContent();
                                             },
                                             [] { return make<ClassicBonusPageBuyMessageBox>(box()->pageAt(1)); },
                                             [] {
                                                 bean<BonusContentFactory>("bonusContentFactory")->generateContent();
                                                 return !bean<ProgressController>("progressController")
                                                             ->bonusbox()
                                                             .isPageLocked(box()->pageAt(1));
                                             }},
                                         PhoneSpend{"lives",
                                                    [] {
                                                        HpModel& lives = *bean<HpModel>("hpModel");
                                                        while (lives.hp() > 0) {
                                                            lives.startGame();
                                                        }
                                                        lives.save();
                                                    },
                                                    [] {
                                                        const HpModel& lives = *bean<HpModel>("hpModel");
                                                        return make<ClassicMoreHpMessageBox>(false, 0, lives.hpMaxGD());
                                                    },
                                                    [] { return bean<HpModel>("hpModel")->hp() > 0; }}),
                         [](const testing::TestParamInfo<PhoneSpend>& info) { return info.param.name; });

using PhonePageOfferTest = PhoneScenario;

// The driver looked for a locked page among the box's first forty alone, which a phone player who plays on opens:
// the kill proof's spending rounds on pages then had nothing to sell.
TEST_F(PhonePageOfferTest, TheDriverSellsTheFirstLockedPageFarIntoTheBox) {
    constexpr int OPEN_PAGES = 45;
    launchToSelector();
    finishFirstUse();
    box()->updateMaxPageGenerated(OPEN_PAGES);
    bean<BonusContentFactory>("bonusContentFactory")->generateContent();
    const auto progress = bean<ProgressController>("progressController");
    progress->unlockBonusPage(box()->pageAt(OPEN_PAGES - 1));

    showOffer(game(), "page");
    game().advance(SETTLE_MS);
    EXPECT_TRUE(shownPopup<ClassicBonusPageBuyMessageBox>());
    EXPECT_FALSE(progress->bonusbox().isPageLocked(box()->pageAt(OPEN_PAGES - 1)));
    EXPECT_TRUE(progress->bonusbox().isPageLocked(box()->pageAt(OPEN_PAGES)));
}

}
}
