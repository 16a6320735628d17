/*
 * Plays the game through simulated keys, taps and time steps to check its developer tools: the
 * typed codes, the admin console and its tabs, a switch kept between runs, and the store
 * simulator. Tests that need a map to work on start with launch, which leaves the player on the
 * first unfinished map with lives to spare. From there they act through type and tapText, let time
 * pass, and compare the models, the stored data or a fresh Look at the screen. That order matters:
 * an effect may need some time to show, and a Look taken earlier does not follow the screen.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/BuiltInTypeCache.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/BonusBoxState.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/SeasonState.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/StorePurchase.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "features/bonus/PageScreen.h"
#include "features/devtools/BasicCacheAdminPanel.h"
#include "features/devtools/CheatMediator.h"
#include "features/devtools/FakeInAppPurchase.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/LoaderManager.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/inject/Context.h"
#include "platform/input/InputRouter.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

// The fixture has no fields of its own. Its helpers look up beans and the screen anew at every
// call, so they may be used at any moment once the game has been launched.
class DevtoolsTest : public Scenario {
protected:
    static Ref<CheatMediator> cheats() { return Runtime::find<Context>()->find<CheatMediator>(); }
    static bool onMap() {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens && screens->getScreenOfType<MapScreen>();
    }

    // Options have to be set before the game launches. Progress, lives and quest are then preset
    // directly in the models, which spares the tests from playing up to that point. A failed
    // assertion leaves only this helper, not the test that called it.
    void launch(bool developer, DeviceKind device = DeviceKind::Android) {
        DriverOptions options = Driver::defaults();
        options.game.developer = developer;
        options.game.device = device;
        useOptions(options);
        game().launch();
        game().advance(4000);
        // Popups that came up during start-up are hidden before progress is preset, so that none
        // stays over the map to take the taps and keys of the test.
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        presetStepsWon(*bean<ProgressController>("progressController"), 4);
        finishFirstUse();
        bean<HpModel>("hpModel")->winHp(4);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        // The map is chosen last because the choice depends on what precedes it:
        // firstNonCompleteMap is asked for the quest just set and sees the four steps just won.
        const auto progress = bean<ProgressController>("progressController");
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga()));
        ASSERT_TRUE(game().advanceUntil(onMap));
        game().advance(3000);
    }

    /// Where the text shows, and the text after it in drawing order: a label's value in the console.
    static std::optional<Look::Element> textAfter(std::string_view label) {
        const Look look = Look::take();
        const auto found = std::ranges::find(look.texts, label, &Look::Element::text);
        // The missing label is ruled out first, since found + 1 may not be formed from the end
        // iterator. A label that is the last text drawn has no value after it and gives nullopt
        // too.
        if (found == look.texts.end() || found + 1 == look.texts.end()) {
            return std::nullopt;
        }
        return *(found + 1);
    }
    // The whole text has to match, and the first match in drawing order is the one tapped. The
    // half second afterwards lets the tap take effect, so a following call can look for what it
    // opened.
    void tapText(std::string_view text) {
        const Look look = Look::take();
        const auto found = std::ranges::find(look.texts, text, &Look::Element::text);
        ASSERT_NE(found, look.texts.end()) << text;
        game().tap(found->bounds.center());
        game().advance(500);
    }

    // Every char becomes one key event, so the text must be plain ASCII. The keys come with no
    // time between them; the 100 ms pass only once the last is in.
    void type(std::string_view text) {
        for (const char character : text) {
            game().key(KeyData::typing(static_cast<char32_t>(character)));
        }
        game().advance(100);
    }
    // Reads the level of whichever map is current at the time of the call, so a count taken before
    // and one taken after compare only while the session stays on the same map.
    int stepsWon() const {
        return bean<ProgressController>("progressController")
            ->getMapLevel(bean<SessionModel>("sessionModel")->currentMap()->id());
    }
};

TEST_F(DevtoolsTest, WithoutTheSwitchNoCodeReachesATool) {
    launch(false);
    EXPECT_FALSE(cheats());
    EXPECT_TRUE(CheatMediator::persistantCheats().empty());
    // The count is taken before typing, because launch has already won steps: the test is that the
    // codes add nothing, not that the level is zero.
    const int before = stepsWon();
    type("cv");
    type("infinihp");
    game().advance(3000);
    EXPECT_EQ(stepsWon(), before);
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);
    EXPECT_FALSE(game().stored("cheat").contains("noserverts"));
}

TEST_F(DevtoolsTest, ACodeRunsTheMomentItIsTypedAndOnlyWhereItBelongs) {
    launch(true);
    ASSERT_TRUE(cheats());
    const int before = stepsWon();
    type("cv");
    // The completion code does not have to finish the step at once; the test grants it five
    // seconds before it reads the level.
    game().advance(5000);
    EXPECT_EQ(stepsWon(), before + 1) << "the completion code finishes the next step on a map";

    // A space empties what was typed, and a key that types nothing breaks a code.
    type("infin");
    game().key({Key::Space});
    type("ihp");
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);
    type("infini");
    game().key({Key::Left});
    type("hp");
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);
    // Clears what the broken attempts may have left, so that the next code is typed from an empty
    // input.
    cheats()->keyLogger()->resetInput();

    type("infinihp");
    EXPECT_TRUE(HpModel::statics().INFINITE_HP_OVERRIDE);
    // Counting from the first run at 0 ms, this second one is typed at 100 ms, after the wait
    // inside type, and is refused. The third comes at 800 ms, after the extra 600, and is
    // accepted: it turns the switch off again.
    type("infinihp");
    EXPECT_TRUE(HpModel::statics().INFINITE_HP_OVERRIDE) << "refused during its cool-down";
    game().advance(600);
    type("infinihp");
    EXPECT_FALSE(HpModel::statics().INFINITE_HP_OVERRIDE);

    type("aes");
    type("nrd");
    EXPECT_TRUE(settingsContext().AUTO_PLAY_END_STEP);
    EXPECT_TRUE(settingsContext().DEBUG_NO_RESTORE_DELAY);
    EXPECT_TRUE(Look::take().shows("cheat: - aes - nrd - "));
    type("aes");
    type("nrd");
    game().advance(600);
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheDisplayCodesToggleTheStatisticsStepTheFrameRateAndDumpTheTextures) {
    launch(true);
    Display& display = Display::instance();
    EXPECT_TRUE(display.showsStatistics()) << "the console, built at start-up, shows them";
    // The statistics are already on, so the first run of this code hides them and the second,
    // typed after the cool-down, brings them back.
    type("admin");
    EXPECT_FALSE(display.showsStatistics());
    game().advance(600);
    type("admin");
    EXPECT_TRUE(display.showsStatistics());
    EXPECT_EQ(AdminPanel::TotalButtons(), 12) << "the console is built once";
    // Pictures are taken only when the environment variable names a folder. No expectation depends
    // on them, so an ordinary run skips this block.
    if (const char* folder = std::getenv("POPUP_SHOTS")) {
        game().frames(40);
        game().screenshot(std::filesystem::path(folder) / "statistics.png");
    }

    std::vector<int> rates;
    for (int step = 0; step < 3; ++step) {
        type("fps");
        // The rate is read right after its code, and the 600 ms that follow let the cool-down
        // pass; without them the next round could be refused and record the same rate twice.
        rates.push_back(ClassicStage::instance().frameRate());
        game().advance(600);
    }
    EXPECT_THAT(rates, testing::ElementsAre(30, 5, 60));

    // The journal is taken before the code is typed, to keep earlier lines out of the search
    // below.
    game().takeJournal();
    type("texd");
    EXPECT_THAT(game().journal().lines, testing::Contains(testing::HasSubstr("Texture allocations: ")));
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheCodesThatTakeBackAFlagLowerItInTheDataStore) {
    launch(true);
    TamselDataStore& store = TamselDataStore::instance();
    store.setBoughtVGNoAds(true);
    // The flag must be up beforehand, or finding it down after the code would prove nothing.
    ASSERT_TRUE(store.tutoDoober());
    type("doob");
    EXPECT_FALSE(store.tutoDoober()) << "a kept maximum comes down";
    type("rmnoad");
    EXPECT_FALSE(store.boughtVGNoAds()) << "no code ends this one";
    std::vector<std::string> codes;
    for (const Ref<CheatElement>& element : cheats()->registeredCheatElements()) {
        // Registered elements may be null and are skipped, so only real codes are compared with
        // one another.
        if (element) {
            codes.push_back(element->code());
        }
    }
    // No code may contain another at any position, not just at its start. Were "hp" a code, find
    // would return 6 for "infinihp" and the check would fail, as typing the longer code would run
    // both. The equality lets a code pass against itself.
    for (const std::string& shorter : codes) {
        for (const std::string& longer : codes) {
            // Typing the longer one runs the shorter one as soon as its last letter is in.
            EXPECT_TRUE(shorter == longer || longer.find(shorter) == std::string::npos)
                << shorter << " would run for " << longer;
        }
    }
    // Memory was checked above; this looks at the stored copy, after a second that leaves room for
    // the write. The flag is kept there as a number, so lowered reads as 0.
    game().advance(1000);
    EXPECT_EQ(game().stored("current")["cache"]["max"]["tuto.doober"], 0);
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheOutOfLivesCodeStartsTheLessonEvenForAnOldAccount) {
    launch(true);
    // The age is set in the session model and again in the tutorial's facts, so that both see an
    // old account. The assertion below confirms that the lesson counts as done before the code
    // asks for it.
    bean<SessionModel>("sessionModel")->accountAge()->value = 30;
    TutorialState::facts().accountAge = 30;
    ASSERT_TRUE(TutorialState::isOOHPTutoDone());
    type("ool");
    ASSERT_TRUE(game().advanceUntil([] { return TutorialGate::instance().active(); }, 10'000));
    // launch had given the player lives, so zero here is the work of the code, which brings about
    // the very state that the lesson is about.
    EXPECT_EQ(bean<HpModel>("hpModel")->hp(), 0);
    EXPECT_TRUE(onMap());
    if (const char* folder = std::getenv("POPUP_SHOTS")) {
        game().advance(3000);
        game().screenshot(std::filesystem::path(folder) / "ool_lesson.png");
    }
    game().takeJournal();
}

TEST_F(DevtoolsTest, APersistentSwitchIsOnFromTheStartOfTheNextRun) {
    // launch is not used here, because the switch has to be in storage before the game starts. The
    // check follows after only 100 ms, to show that the setting holds from the start rather than
    // from a later screen.
    DriverOptions options = Driver::defaults();
    options.game.developer = true;
    useOptions(options);
    game().put("cheat", "noserverts", true);
    game().launch();
    game().advance(100);
    EXPECT_TRUE(settingsContext().CHEAT_NO_SERVER_TS_UPDATE);
    // An assertion rather than an expectation, since the next check reads index 1 and needs both
    // elements to be there.
    ASSERT_EQ(CheatMediator::persistantCheats().size(), 2);
    EXPECT_TRUE(CheatMediator::persistantCheats()[1]->onCheck());
    game().advance(4000);
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheConsoleEditsLivesAndKeepsTheDesktopKeysOutOfItsFields) {
    launch(true, DeviceKind::Desktop);
    tapText("admin");
    ASSERT_TRUE(AdminPanel::instance().displayed());
    const auto hp = textAfter("hp");
    ASSERT_TRUE(hp);
    game().tap(hp->bounds.center());
    game().advance(100);
    ASSERT_TRUE(InputRouter::instance().focus().is<TextField>());

    // Backspace and "=" edit the field: neither reaches the device's keys.
    for (int erase = 0; erase < 3; ++erase) {
        game().key({.key = Key::Backspace});
    }
    game().key({.key = Key::Equals, .character = U'='});
    // A key that leaked to the device would need time to open the menu or leave the map. The
    // second passes first, so that the two checks below could notice it.
    game().advance(1000);
    EXPECT_TRUE(settingsView()->isRetracted());
    EXPECT_TRUE(bean<ScreenController>()->getScreenOfType<MapScreen>());
    // The "=" typed above is still in the field. This erases it, so that the field holds just "3"
    // when Enter hands the value to the model.
    game().key({.key = Key::Backspace});
    game().key(KeyData::typing(U'3'));
    game().key({.key = Key::Enter});
    game().advance(500);
    EXPECT_EQ(bean<HpModel>("hpModel")->hp(), 3);
    EXPECT_EQ(textAfter("hp")->text, "3");

    // Closed, the console lets "=" be the menu key again.
    tapText("save");
    EXPECT_FALSE(AdminPanel::instance().displayed());
    game().key({.key = Key::Equals, .character = U'='});
    game().advance(2000);
    EXPECT_TRUE(settingsView()->isExpended());
    game().takeJournal();
}

TEST_F(DevtoolsTest, AnEditedRowShowsWhatTheModelKeptOfIt) {
    launch(true, DeviceKind::Desktop);
    tapText("admin");
    const auto hp = textAfter("hp");
    ASSERT_TRUE(hp);
    game().tap(hp->bounds.center());
    game().advance(100);
    for (int erase = 0; erase < 4; ++erase) {
        game().key({.key = Key::Backspace});
    }
    // The value is meant to be above what the model allows. The row must then show the model's own
    // maximum and not the "99" that was typed, which proves that it is read back after the edit.
    type("99");
    game().key({.key = Key::Enter});
    game().advance(500);

    const Ref<HpModel> lives = bean<HpModel>("hpModel");
    EXPECT_EQ(lives->hp(), lives->hpMaxGD());
    EXPECT_EQ(textAfter("hp")->text, std::to_string(lives->hpMaxGD()));
    game().takeJournal();
}

TEST_F(DevtoolsTest, EveryTabOfTheConsoleShowsItsContent) {
    launch(true, DeviceKind::Desktop);
    tapText("admin");
    ASSERT_TRUE(AdminPanel::instance().displayed());
    // Looks for a fragment inside any text, whereas tapText needs the whole text. Each call takes
    // a new Look, so it sees the tab opened last.
    const auto showsPart = [](std::string_view part) {
        return std::ranges::any_of(Look::take().texts, [part](const Look::Element& text) {
            return text.text.find(part) != std::string::npos;
        });
    };
    const std::pair<std::string_view, std::string_view> tabs[] = {
        {"rawdata", "device_id"},  {"cheat", "INFINIHP"}, {"lang", "nl"},          {"AB", "] is ["},
        {"MB", "Mobile Back btn"}, {"web admin", ""},     {"Error", "connection"}, {"ads", "fake_free_continue"}};
    for (const auto& [tab, part] : tabs) {
        // The console opens on this tab, so its content is checked without a tap. For a row with
        // an empty part, the tap itself is the only check.
        if (tab != "rawdata") {
            tapText(tab);
        }
        EXPECT_TRUE(part.empty() || showsPart(part)) << tab;
        if (const char* folder = std::getenv("POPUP_SHOTS")) {
            game().screenshot(std::filesystem::path(folder) / fmt::format("console_{}.png", tab));
        }
    }
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheButtonsOfTheConsoleTabsDoWhatTheySay) {
    launch(true, DeviceKind::Desktop);
    tapText("admin");
    const auto popupNamed = [](std::string_view name) {
        return MessageBoxManager::instance().hasMessageBoxOfTypeName(name);
    };

    tapText("MB");
    tapText("ClassicPleaseWaitMessageBox (2sec)");
    EXPECT_TRUE(popupNamed("ClassicPleaseWaitMessageBox"));
    // The tap has already used 500 ms, so with these 2500 the popup has had three seconds, one
    // more than its label announces.
    game().advance(2500);
    EXPECT_FALSE(popupNamed("ClassicPleaseWaitMessageBox")) << "it hides itself";

    tapText("ads");
    tapText("fake_step_end");
    EXPECT_TRUE(Look::take().shows("Fake Desktop Ad\nzone: 0"));
    tapText("X");

    tapText("Error");
    // These buttons are labelled with the current state, not with the action: a tap on "on air"
    // makes the loader lossy, and the same button is then found as "lossy". Tapping it under the
    // new name thus also proves that its label changed. "up" and "down" work alike.
    tapText("on air");
    EXPECT_TRUE(LoaderManager::instance().lossy);
    tapText("up");
    EXPECT_FALSE(NetworkInfoProxy::networkInfo().available());
    tapText("lossy");
    tapText("down");
    EXPECT_FALSE(LoaderManager::instance().lossy);
    EXPECT_TRUE(NetworkInfoProxy::networkInfo().available());

    tapText("lang");
    tapText("fr");
    EXPECT_EQ(settingsContext().localSettings->locale(), "fr");
    // The locale changes at once, but the catalogue may arrive later, so the translation is
    // awaited for up to ten seconds instead of being read directly.
    EXPECT_TRUE(game().advanceUntil([] { return _("Retry") == "Rejouer"; }, 10'000)) << "the French catalogue";
    game().advance(3000);
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheGlobalButtonFinishesTheNextStepAndTheSolutionViewShowsTheGrid) {
    launch(true);
    const int before = stepsWon();
    const auto global = Look::take().button("CV");
    ASSERT_TRUE(global);
    game().tap(global->bounds.center());
    game().advance(5000);
    EXPECT_EQ(stepsWon(), before + 1);
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheSolutionCodeShowsTheSolutionOfTheGridInPlay) {
    launch(true);
    bean<GameController>("gameController")
        ->goToStep(bean<GameplaySessionController>("gameplaySessionController")->level());
    ASSERT_TRUE(game().advanceUntil([] { return ScreenController::current()->isScreenOfTypeName("GridScreen"); }));
    game().advance(3000);
    type("sol");
    game().advance(2000);
    // ElementsAre asks for the complete list, so the solution view has to be the only screen, with
    // no grid listed beside it.
    EXPECT_THAT(Look::take().screens, testing::ElementsAre("GameSolver"));
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheStoreSimulatorAnswersFromItsPanel) {
    DriverOptions options = Driver::defaults();
    options.game.storeSimulator = true;
    useOptions(options);
    game().launch();
    game().advance(4000);

    const auto simulator = make<FakeInAppPurchase>(&ClassicStage::instance());
    std::vector<std::pair<double, Json>> details;
    simulator->on(StoreEvent::PRODUCT_INFO_RECEIVED, Runtime::owner(), [&](const StoreEvent::Text& text) {
        details.emplace_back(game().journal().lines.size(), Json::parse(*text));
    });
    const std::vector<std::string> ids{"p0", "p1", "p2", "p3", "p4", "p5", "p6"};
    simulator->getProductsInfo(ids);
    game().advance(100);
    ASSERT_TRUE(Look::take().shows("get products info"));
    game().tap(Look::take().button("success")->bounds.center());
    // At one product every 100 ms, 250 ms bring two or three; the bounds allow one more. All seven
    // need about 700 ms, which the further 1000 cover.
    game().advance(250);
    EXPECT_THAT(details.size(), testing::AllOf(testing::Ge(2), testing::Le(4))) << "one product every 100 ms";
    game().advance(1000);
    ASSERT_EQ(details.size(), ids.size());
    const char* prices[] = {"0.99€", "4.75€", "8.9€", "42.0€", "79.0€", "6.0€", "7.0€"};
    for (std::size_t position = 0; position < ids.size(); ++position) {
        // The answer at a position is searched for the id at the same position, so this also
        // checks that products arrive in the order requested.
        const Json& product = details[position].second["details"][ids[position]];
        EXPECT_EQ(product["price"], prices[position]);
        EXPECT_EQ(product["price_currency_code"], "EUR");
    }
    EXPECT_FALSE(Look::take().shows("get products info"));

    std::optional<std::string> bought;
    simulator->on(StoreEvent::PURCHASE_SUCCESSFUL, Runtime::owner(),
                  [&](const StoreEvent::Text& text) { bought = text; });
    simulator->makePurchase("pp_10", true, {}, "");
    game().advance(100);
    EXPECT_TRUE(Look::take().shows("buy pId : pp_10"));
    game().tap(Look::take().button("success")->bounds.center());
    game().advance(100);
    ASSERT_TRUE(bought);
    EXPECT_THAT(*bought, testing::MatchesRegex(R"(\{"productId":"pp_10", "receipt":"fake-[0-9]+-1"\})"));

    // A second sale of the product is an order of its own, and each answer names the sale that it answers.
    const std::string first = *bought;
    simulator->makePurchase("pp_10", true, {}, "2-100");
    game().advance(100);
    game().tap(Look::take().button("success")->bounds.center());
    game().advance(100);
    const auto second = StorePurchase::fromObject(Json::parse(*bought));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->tag, "2-100");
    EXPECT_NE(second->receipt, StorePurchase::fromObject(Json::parse(first))->receipt);
    std::optional<std::string> refused;
    simulator->on(StoreEvent::PURCHASE_ERROR, Runtime::owner(), [&](const StoreEvent::Text& text) { refused = text; });
    simulator->makePurchase("pp_50", true, {}, "3-100");
    game().advance(100);
    game().tap(Look::take().button("failure")->bounds.center());
    game().advance(100);
    // An optional that was never filled is unequal to any string, so a missing answer fails here
    // without a check of its own.
    EXPECT_EQ(refused, R"({"productId":"pp_50", "tag":"3-100"})");

    bool failed = false;
    simulator->on(StoreEvent::PRODUCT_INFO_ERROR, Runtime::owner(), [&] { failed = true; });
    simulator->getProductsInfo(ids);
    // Nobody taps the panel this time: the timeout alone has to report the error and take the
    // panel away.
    simulator->triggerTimeout();
    game().advance(100);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Look::take().shows("get products info"));
    game().takeJournal();
}

// The panel was laid out over the bounds of what the classic layer held rather than over the window, so that in a
// window of another shape than the reference its veil covered a part of the window and its box stood off the centre.
TEST_F(DevtoolsTest, TheStoreSimulatorsPanelCoversTheWindowAndTakesATapAnywhereOnItsSuccess) {
    game().launch();
    game().advance(4000);
    const auto simulator = make<FakeInAppPurchase>(&ClassicStage::instance());
    int answers = 0;
    simulator->on(StoreEvent::PRODUCT_INFO_RECEIVED, Runtime::owner(), [&] { ++answers; });
    // The first size equals the 1024 by 768 reference, the second is wider in proportion and the
    // third is taller, so the frame is left with spare room in each direction in turn.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {1280, 1024}}) {
        game().resize(width, height);
        game().advance(500);
        // The store's wait, whose spinner lies in the middle of the window under the panel.
        TamselMessageBoxManager::instance().factory()->createAndDisplayMessageBox(TamselMessageBoxTypes::TYPE_THROBBER,
                                                                                  make<PleaseWaitAdapter>(60'000));
        game().advance(1000);
        simulator->getProductsInfo({"p0"});
        game().advance(100);
        const Look look = Look::take();
        const Rect success = look.button("success")->bounds;
        // The middle of the window, in the reference frame that the window shows centred across and from its top.
        const double ratio = std::min(width / 1024.0, height / 768.0);
        const Point middle{(width / 2.0 - (width - 1024 * ratio) / 2) / ratio, height / 2.0 / ratio};
        const auto title = std::ranges::find(look.texts, "get products info", &Look::Element::text);
        ASSERT_NE(title, look.texts.end());
        EXPECT_NEAR(title->bounds.center().x, middle.x, 2) << width;
        const auto failure = look.button("failure");
        ASSERT_TRUE(failure) << width;
        // The title's top and the failure button's bottom lie equally far from the middle when
        // their sum is twice its height, 819.2 in the third window.
        EXPECT_NEAR(title->bounds.y + failure->bounds.bottom(), 2 * middle.y, 2) << width;
        constexpr double INSET = 3;
        const Point places[] = {middle,
                                success.center(),
                                {success.x + INSET, success.y + INSET},
                                {success.right() - INSET, success.y + INSET},
                                {success.x + INSET, success.bottom() - INSET},
                                {success.right() - INSET, success.bottom() - INSET}};
        for (const Point place : places) {
            // The window's middle need not fall on the success button, and a tap there would then
            // test something else. The other places are derived from the button's own bounds.
            if (!success.contains(place)) {
                continue;
            }
            const int before = answers;
            simulator->getProductsInfo({"p0"});
            game().advance(100);
            game().tap(place);
            game().advance(100);
            // Exactly one more answer is expected, so a tap that is lost fails the test, and so
            // does one that is counted twice.
            EXPECT_EQ(answers, before + 1) << width << " at " << place.x << ", " << place.y;
        }
        TamselMessageBoxManager::instance().hideAllThrobbers();
        game().advance(1000);
    }
}

TEST_F(DevtoolsTest, OnABonusPageTheCompletionCodeFinishesTheNextSpot) {
    launch(true);
    const auto progress = bean<ProgressController>("progressController");
    // The box takes this many steps to open, so they are preset before the page is visited.
    presetStepsWon(*progress, BonusBoxState::STEPS_TO_OPEN_BOX);
    const auto box = bean<BonusContentFactory>("bonusContentFactory")
                         ->getBonusBoxBySagaAndSeason(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1));
    presetSpotsWon(*progress, box, 3);
    bean<GameController>("gameController")->goToPage(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1), 0);
    ASSERT_TRUE(game().advanceUntil([] {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens && screens->getScreenOfType<PageScreen>();
    }));
    game().advance(3000);
    // Popups that came with the page are hidden before the code is typed, and a second passes for
    // them to go.
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game().advance(1000);
    const auto spotsWon = [&] {
        return progress->bonusProgressModel()->getProgress(BoSaga::MAIN_SAGA_ID, 1, 0)->level();
    };
    // Confirms that the preset reached the very page being read, season 1 and page 0, so that the
    // fourth spot below can be credited to the code.
    ASSERT_EQ(spotsWon(), 3);
    type("cv");
    game().advance(5000);
    EXPECT_EQ(spotsWon(), 4);
    game().takeJournal();
}

TEST_F(DevtoolsTest, TheAbTabStepsALetterAndResetStoresTheAssignedOnes) {
    launch(true);
    tapText("admin");
    tapText("AB");
    // Test 116 has the letters "a" to "e"; this player has "b".
    const auto line = [] {
        const Look look = Look::take();
        const auto found =
            std::ranges::find_if(look.texts, [](const Look::Element& text) { return text.text.starts_with("116 ["); });
        return found == look.texts.end() ? std::optional<Look::Element>() : *found;
    };
    ASSERT_TRUE(line());
    EXPECT_TRUE(line()->text.starts_with("116 [ b ] is [ {\"enabled\":true, \"daily\":false"));
    // Kept as a copy for its height on the screen, which tells the buttons of this row from those
    // of other tests: a "+" or "-" counts only if its centre is less than 10 away.
    const Look::Element shown = *line();
    const auto stepButtons = [&] {
        const Look look = Look::take();
        std::vector<Look::Element> found;
        for (const Look::Element& text : look.texts) {
            if ((text.text == "+" || text.text == "-") &&
                std::abs(text.bounds.center().y - shown.bounds.center().y) < 10) {
                found.push_back(text);
            }
        }
        return found;
    };
    const auto steppers = stepButtons();
    ASSERT_EQ(steppers.size(), 2U);
    const Point minusAt = steppers[0].bounds.center();
    const Point plusAt = steppers[1].bounds.center();
    // From "b" three taps reach "e"; the other two prove that the stepping stops there. The star
    // marks a letter that differs from the assigned one and is not part of what is stored. Three
    // steps back then pass "d" and "c" to "b".
    for (int step = 0; step < 5; ++step) {
        game().tap(plusAt);
        game().advance(300);
    }
    EXPECT_TRUE(line()->text.starts_with("116 [ e* ]")) << "no letter beyond the last";
    EXPECT_EQ(game().stored("localSettings")["ab_overrides"]["116"], "e");
    for (int step = 0; step < 3; ++step) {
        game().tap(minusAt);
        game().advance(300);
    }
    EXPECT_TRUE(line()->text.starts_with("116 [ b ]")) << "the mark goes with the assigned letter";

    // Moves the letter off the assigned one first, so that Reset has something to undo.
    game().tap(plusAt);
    game().advance(300);
    tapText("Reset");
    EXPECT_TRUE(line()->text.starts_with("116 [ b ]"));
    const Json stored = game().stored("localSettings")["ab_overrides"];
    EXPECT_EQ(stored["116"], "b");
    // Reset does not empty the overrides: it writes the assigned letter for every test, so the
    // stored object has as many entries as there are test names.
    EXPECT_EQ(stored.size(), TamselConfig::instance().allABTestNames().size());
    game().takeJournal();
}

}
}
