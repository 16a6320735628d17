#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/IBuyableModule.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Look.h"
#include "features/offers/ClassicPpIntroMessageBox.h"
#include "features/play/GameController.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/rows/BaseRow.h"
#include "features/shop/rows/ClassicRow.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/ButtonCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/lessons/ElementPaths.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/utils/ElementHolder.h"
#include "platform/core/VirtualTime.h"
#include "platform/inject/Context.h"
#include "platform/storage/Storage.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace quarrow::inline tests {
namespace {

Ref<ClassicMorePpMessageBox> bank() {
    return MessageBoxManager::instance().getMessageBoxOfType<ClassicMorePpMessageBox>();
}

/// The button that the running step waits on, where the gem bank's lessons point.
Ref<DisplayObject> lessonButton() {
    const Ref<TutorialStep> step = TutorialController::instance().currentStep();
    const auto composite = step ? step->condition().as<CompositeCondition>() : nullptr;
    if (!composite) {
        return nullptr;
    }
    for (const Ref<TutorialCondition>& part : composite->subConditions()) {
        if (const auto button = part.as<ButtonCondition>()) {
            return button->button();
        }
    }
    return nullptr;
}

/// The lessons of the gem bank: the free gift of the first gems and the starter gems, each on a real bank.
class LessonGemsTest : public Scenario {
protected:
    static TutorialController& engine() { return TutorialController::instance(); }
    static std::string lesson() { return engine().context().value_or(""); }

    void enterMap(int stepsWon, bool firstUseDone = false) {
        launchToStartScreen();
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, stepsWon);
        if (firstUseDone) {
            finishFirstUse();
        }
        const auto gameModel = bean<GameModel>("gameModel");
        gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
        ASSERT_TRUE(game().advanceUntil([] { return Look::take().screens.size() >= 2; }));
        game().advance(2000);
    }

    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("LESSON_SHOTS")) {
            game().screenshot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    /// Closes the popups that come before the one wanted, such as the boosters unlocked on the way.
    template <class Popup>
    void closePopupsUntil() {
        closePopupsUntil([] { return MessageBoxManager::instance().hasMessageBoxOfType<Popup>(); });
    }
    void closePopupsUntil(const std::function<bool()>& wanted) {
        for (int popup = 0; popup < 10 && !wanted(); ++popup) {
            if (const auto close = Look::take().button("closeButton")) {
                game().tap(close->bounds.center());
            }
            game().advance(1500);
        }
        ASSERT_TRUE(wanted()) << testing::PrintToString(Look::take().popups);
        game().advance(1500);
    }

    /// A player of 20 steps follows the gems lesson until the bank shows its free gift.
    void reachTheGift() {
        enterMap(20);
        closePopupsUntil<ClassicPpIntroMessageBox>();
        const auto more = Look::take().button("GET MORE GEMS");
        ASSERT_TRUE(more);
        game().tap(more->bounds.center());
        ASSERT_TRUE(game().advanceUntil([] { return lesson() == "freepp"; }));
        game().advance(2000);
        shoot("freepp");
        // The hand points at the bank's icon and leaves the balance that the lesson speaks of in view.
        const std::string balance = std::to_string(bean<PpModel>("ppModel")->pp());
        const Look look = Look::take();
        const auto count = std::ranges::find(look.texts, balance, &Look::Element::text);
        ASSERT_NE(count, look.texts.end());
        ASSERT_TRUE(engine().tutoLayer()->handCursor());
        EXPECT_FALSE(engine().tutoLayer()->handCursor()->box().intersects(count->bounds));
        const Ref<TutorialStep> hint = engine().currentStep();
        const auto* counter = hint ? dynamic_cast<const GpuButtonCondition*>(hint->condition().get()) : nullptr;
        ASSERT_TRUE(counter && counter->hitObject());
        game().tap(counter->hitObject()->globalBounds().center());

        ASSERT_TRUE(game().advanceUntil([] { return bank() && lesson() == "freepprow"; }));
        ASSERT_TRUE(game().advanceUntil([] { return engine().currentStepIndex() == 1; }));
        game().advance(2000);
        shoot("freepprow");
    }

    static Point giftButton() {
        return Driver::referenceToWindow().inverted().apply(bank()->tutoRow->_btn->globalBounds()).center();
    }
};

// The six hours of the first use that end while the game runs end it for good, in the save too: the game acted on the
// end that it had read, and saved nothing of it.
TEST_F(LessonGemsTest, TheEndOfTheFirstUsePeriodDuringARunIsSaved) {
    constexpr std::int64_t FIRST_USE_SECONDS = 6 * 3600;
    constexpr std::int64_t LEFT_AT_LAUNCH = 60;
    game().put(
        "current", "cache",
        Json{{"version", 0}, {"min", {{"idate", VirtualTime::DEFAULT_EPOCH - FIRST_USE_SECONDS + LEFT_AT_LAUNCH}}}});
    enterMap(5);
    ASSERT_FALSE(TutorialState::EoFUE());
    game().advance(2.0 * LEFT_AT_LAUNCH * 1000);
    ASSERT_TRUE(TutorialState::EoFUE());
    game().advance(2000);
    EXPECT_EQ(game().stored("current")["cache"]["max"]["fue.fexp"], 1);
}

TEST_F(LessonGemsTest, TheFirstGemsLeadToTheBanksFreeGiftWhichTheLessonShowsAndTheTapTakes) {
    reachTheGift();
    const Ref<ClassicMorePpMessageBox> popup = bank();
    ASSERT_TRUE(popup->tutoRow);
    EXPECT_EQ(getElementById(popup, ElementPaths::BANK_TUTORIAL_ROW.path), popup->tutoRow);
    EXPECT_EQ(getElementById(popup, ElementPaths::BANK_TUTORIAL_BUTTON.path), popup->tutoRow->_btn);
    // The offer step waits on the gift's own button, under a hole over its row.
    ASSERT_EQ(lesson(), "freepprow");
    EXPECT_EQ(lessonButton(), popup->tutoRow->_btn);
    const Ref<TutorialLayer> overlay = engine().tutoLayer().as<TutorialLayer>();
    ASSERT_TRUE(overlay && overlay->maskVisible());
    const Point gift = giftButton();
    EXPECT_FALSE(overlay->hitTestShade(gift, true));
    EXPECT_TRUE(overlay->hitTestShade({512, 700}, true));

    const int gems = bean<PpModel>("ppModel")->pp();
    game().tap(gift);
    ASSERT_TRUE(game().advanceUntil([] { return !engine().active(); }));
    game().advance(2000);
    EXPECT_GT(bean<PpModel>("ppModel")->pp(), gems);
    EXPECT_TRUE(TutorialState::ppTutoDone());
    // A gift is no purchase: the starter gems are still offered, as on the phone.
    EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 0);
}

TEST_F(LessonGemsTest, TheRowThatTheLessonShowedGoesWithTheBank) {
    reachTheGift();
    const Weak<DisplayObject> row = bank()->tutoRow;
    ASSERT_TRUE(row);
    game().tap(giftButton());
    ASSERT_TRUE(game().advanceUntil([] { return !engine().active(); }));
    closePopupsUntil([] { return MessageBoxManager::instance().messageBoxCount() == 0; });
    EXPECT_FALSE(row);
}

/// Passes the writes on, and keeps each text written to one store.
class WrittenTexts final : public StoreBackend {
public:
    WrittenTexts(std::shared_ptr<StoreBackend> inner, std::string store)
        : _inner(std::move(inner)), _store(std::move(store)) {}

    std::optional<std::string> read(const StoreKey& key) override { return _inner->read(key); }
    bool write(const StoreKey& key, const std::string& text) override {
        if (key.name == _store) {
            texts.push_back(Json::parse(text));
        }
        return _inner->write(key, text);
    }
    WriteFailure lastFailure() const override { return _inner->lastFailure(); }

    std::vector<Json> texts;

private:
    std::shared_ptr<StoreBackend> _inner;
    std::string _store;
};

// The gift and the end of its lesson reach the disk in one write: wherever a kill falls, the gift comes only once.
TEST_F(LessonGemsTest, AGameKilledRightAfterTheGiftKeepsItsLessonDone) {
    reachTheGift();
    const int gems = bean<PpModel>("ppModel")->pp();
    std::shared_ptr<WrittenTexts> written;
    Storage::instance().interpose([&](std::shared_ptr<StoreBackend> inner) {
        return written = std::make_shared<WrittenTexts>(std::move(inner), "current");
    });
    game().tap(giftButton());
    ASSERT_TRUE(game().advanceUntil([&] { return bean<PpModel>("ppModel")->pp() > gems; }, 1000));
    game().advance(2000);
    const std::vector<Json> texts = std::exchange(written, nullptr)->texts;
    ASSERT_FALSE(texts.empty());
    for (const Json& text : texts) {
        if (text["user"]["pp"] > gems) {
            EXPECT_EQ(text["cache"]["max"]["fue.fpptuto"], TutorialState::PP_TUTO_DONE)
                << "the gift without its lesson's end";
        }
    }
    game().reboot();
    EXPECT_GT(game().stored("current")["user"]["pp"], gems);
    EXPECT_EQ(game().stored("current")["cache"]["max"]["fue.fpptuto"], TutorialState::PP_TUTO_DONE);
}

TEST_F(LessonGemsTest, TheStarterGemsRowIsShownAndWaitedOn) {
    enterMap(23, true);
    closePopupsUntil([] { return MessageBoxManager::instance().messageBoxCount() == 0; });
    // A booster that the gems could not pay waits for them.
    BuyMediator::itemOffer().attach(StaticData::instance().buyableModule()->getBuyableInfoByProductId("7_16"));
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {});
    ASSERT_TRUE(game().advanceUntil([] { return bank() && bank()->starterGemRow; }));
    ASSERT_TRUE(game().advanceUntil([] { return lesson() == "startergems"; }));
    game().advance(2000);
    shoot("startergems");
    const Ref<ClassicMorePpMessageBox> popup = bank();
    EXPECT_EQ(getElementById(popup, ElementPaths::BANK_STARTER_BUTTON.path), popup->starterGemRow->_btn);
    ASSERT_EQ(lesson(), "startergems") << "the lesson ends at once when its button cannot be found";
    EXPECT_EQ(lessonButton(), popup->starterGemRow->_btn);
}

}
}
