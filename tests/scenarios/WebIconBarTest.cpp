#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "features/offers/IconBarController.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/SideIcon.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/MapArrival.h"
#include "support/Scenario.h"
#include "support/WebCatalogue.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline tests {
namespace {

using Offer = OffersCondition;

constexpr double TOP = 96;
/// Enough for the bar to wait its second and bring three icons in.
constexpr double BAR_READY_MS = 3500;
/// The side icons' captions, as their bitmap texts read.
constexpr std::string_view PROMO = "special deal on gems!";
constexpr std::string_view VIDEO_OFFER = "get free boosters!";

/// A bar of the web layout whose offers are due as the test says. In this build no sale icon and no video offer is
/// ever due, since the conditions answer as on a device.
class ScriptedIconBar final : public IconBarController {
public:
    using IconBarController::IconBarController;

    WebOffers due;

protected:
    WebOffers webOffersDue() const override { return due; }
};

bool bankIsUp() {
    return MessageBoxManager::instance().hasMessageBoxOfType<ClassicMorePpMessageBox>();
}

/// The web layout's offer bar, over the map of a player who has had the gems lesson. The map's own bar offers
/// nothing: the starter pack has been bought and no advertisement has been shown.
class WebIconBarTest : public Scenario {
protected:
    void SetUp() override {
        launchToStartScreen();
        presetStepsWon(*bean<ProgressController>("progressController"), 5);
        finishFirstUse();
        TamselDataStore::instance().setStarterPackAvailable(false);
        ASSERT_NO_FATAL_FAILURE(goToMainQuestMap(game()));
        hideShownPopups(game());
        settingsContext().LAYOUT_MODE = Settings::CANVAS_LAYOUT;
        useWebCatalogue();
        GpuStage::instance().addChild(_root);
    }

    void TearDown() override {
        if (_bar) {
            _bar->dispose();
        }
    }

    ScriptedIconBar& startBar(IconBarController::WebOffers due) {
        const auto context = Runtime::find<Context>();
        _bar = make<ScriptedIconBar>(_root, context->dispatcher(), TOP);
        _bar->due = due;
        _bar->init(context->bean<SessionModel>("sessionModel"));
        game().advance(BAR_READY_MS);
        return *_bar;
    }

    /// The offers on the bar, top first.
    std::vector<int> offers() const {
        std::vector<int> offers;
        for (const auto& icon : _bar->icons()) {
            for (const int offer : {Offer::OFFER_ICON_PROMO, Offer::OFFER_START_PACK, Offer::OFFER_VIDEO}) {
                if (_bar->iconOf(offer) == icon) {
                    offers.push_back(offer);
                }
            }
        }
        return offers;
    }

    Ref<Sprite> _root = make<Sprite>();
    Ref<ScriptedIconBar> _bar;
};

TEST_F(WebIconBarTest, EachDueOfferGetsItsIconInOnePassSaleFirst) {
    ScriptedIconBar& bar = startBar({.promotion = true, .starterPack = true, .videoOffer = true});
    EXPECT_THAT(offers(), testing::ElementsAre(Offer::OFFER_ICON_PROMO, Offer::OFFER_START_PACK, Offer::OFFER_VIDEO));
    std::vector<double> slots;
    for (const auto& icon : bar.icons()) {
        slots.push_back(icon->y());
    }
    EXPECT_THAT(slots, testing::ElementsAre(TOP, TOP + 140, TOP + 280));
    const Look look = Look::take();
    for (const auto caption : {PROMO, std::string_view("get your starter pack!"), VIDEO_OFFER}) {
        EXPECT_TRUE(look.shows(caption)) << caption;
    }
    // The sale's picture is drawn in each language; the others lie in the map's packs.
    EXPECT_THAT(game().journal().lines, testing::Not(testing::Contains(testing::HasSubstr("could not instanciate"))));
}

TEST_F(WebIconBarTest, OnlyTheDueOffersGetIcons) {
    startBar({.starterPack = true, .videoOffer = true});
    EXPECT_THAT(offers(), testing::ElementsAre(Offer::OFFER_START_PACK, Offer::OFFER_VIDEO));
}

TEST_F(WebIconBarTest, TheSaleIconOpensTheBankAndComesBackWhenTheBankHasGone) {
    ScriptedIconBar& bar = startBar({.promotion = true});
    tapText(PROMO);
    EXPECT_FALSE(bar.iconOf(Offer::OFFER_ICON_PROMO));
    ASSERT_TRUE(game().advanceUntil(&bankIsUp));
    EXPECT_TRUE(bar.isUsed(Offer::OFFER_ICON_PROMO));

    MessageBoxManager::instance().getMessageBoxOfType<ClassicMorePpMessageBox>()->hide();
    ASSERT_TRUE(game().advanceUntil([&] { return bar.iconOf(Offer::OFFER_ICON_PROMO) != nullptr; }));
    game().advance(1000);
    EXPECT_TRUE(Look::take().shows(PROMO));
}

TEST_F(WebIconBarTest, WithTheBankOpenTheSaleIconOnlyGoes) {
    ScriptedIconBar& bar = startBar({.promotion = true});
    MessageBoxManager::instance().factory()->createAndDisplayMessageBox(TamselMessageBoxTypes::TYPE_BANK,
                                                                        make<SmartMorePpRequest>(SmartMorePpAdapter{}));
    ASSERT_TRUE(game().advanceUntil(&bankIsUp));
    bar.promoHandler(bar.iconOf(Offer::OFFER_ICON_PROMO));
    game().advance(1000);
    EXPECT_EQ(MessageBoxManager::instance().messageBoxCount(), 1);

    MessageBoxManager::instance().getMessageBoxOfType<ClassicMorePpMessageBox>()->hide();
    game().advance(3000);
    bar.refreshOffers();
    EXPECT_TRUE(bar.icons().empty()) << "Its offer stays used";
}

TEST_F(WebIconBarTest, TheVideoOfferIconOnlyGoes) {
    ScriptedIconBar& bar = startBar({.videoOffer = true});
    tapText(VIDEO_OFFER);
    EXPECT_TRUE(bar.icons().empty());
    EXPECT_FALSE(bankIsUp());
    bar.refreshOffers();
    game().advance(1000);
    EXPECT_FALSE(Look::take().shows(VIDEO_OFFER));
}

}
}
