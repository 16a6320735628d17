#include "lumo/errors/Errors.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/errors/TamselErrorsManager.h"
#include "lumo/errors/WarningManager.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/MainLoop.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::StartsWith;

using ErrorsTest = FrameworkTest;

const std::string BLOCKING = "logError() [ false ] called with: ";
const std::string NON_BLOCKING = "logError() [ true ] called with: [Non blocking]";

void throwUncaught(const BaseError& thrown) {
    MainLoop::instance().guard([&] { throw thrown; });
}

TEST_F(ErrorsTest, BuildsTheLogTexts) {
    EXPECT_EQ(ResourceLoadError("a.json").message(), "Connection lost, failed to load resource: a.json Type: None");
    EXPECT_THAT(HTTPResourceLoadError("a.json", "Status", 404).message(),
                HasSubstr("a.json Status : 404 Type: Status"));
    EXPECT_EQ(TimeoutError("x").ErrorLog(), "lumo.errors::TimeoutError :  x");
    EXPECT_EQ(JSONDecodeError().message(), "JSON decode error : unknown");
    EXPECT_EQ(CorruptedFileError("b.png", 0).message(),
              "  b.png file is corrupted. File size : 0. Base error type: None");
    EXPECT_EQ(ConfigError("x").userMessage(), "failed to load map");
    EXPECT_EQ(Errors::getError("memoryLowLogError", 512), "low memory (512MB used), could not allocate null");
    EXPECT_FALSE(Errors::getError("nothing"));
}

TEST_F(ErrorsTest, AnErrorThatIsThrownOnIsShownAndLoggedOnce) {
    bool unwound = true;
    MainLoop::instance().guard([&] {
        ErrorsManager::instance().handleError(ResourceLoadError("a.json"));
        unwound = false;
    });
    EXPECT_TRUE(unwound);
    EXPECT_EQ(shownErrors().size(), 1);
    EXPECT_THAT(takeProblems(), ElementsAre(StartsWith(BLOCKING + "lumo.errors::ResourceLoadError : Connection")));
}

TEST_F(ErrorsTest, ClassifiesWhatNobodyCatches) {
    const struct {
        std::function<void()> raise;
        std::string line;
        bool shown;
    } cases[] = {
        {[] { throw Error("plain"); }, BLOCKING + "Error: plain\n\tat ErrorsTest.cpp:", false},
        {[] { throw std::out_of_range("far"); }, BLOCKING + "out_of_range: far", false},
        {[] { throw 3; }, BLOCKING + "ERROR OBJECT THROWN:", false},
        {[] { throw Error("gpu", Error::GPU_BUFFER_ERROR_ID); }, BLOCKING + "lumo.errors::BaseError : Error: gpu",
         true},
        {[] { throw ParseFailure(); }, BLOCKING + "lumo.errors::BaseError : \n", true},
        {[] { throw BaseError("ok", {.showReloadButton = false}); }, NON_BLOCKING + "lumo.errors::BaseError", true},
        {[] { throw BaseError("quiet", {.showDPanel = false}); }, NON_BLOCKING + "lumo.errors::BaseError", false},
        {[] { warning("odd"); }, NON_BLOCKING + "WARNING: odd\n\tat ErrorsTest.cpp:", false},
    };
    for (const auto& [raise, line, shown] : cases) {
        const std::size_t before = shownErrors().size();
        MainLoop::instance().guard(raise);
        EXPECT_THAT(takeProblems(), ElementsAre(StartsWith(line)));
        EXPECT_EQ(shownErrors().size() > before, shown) << line;
    }
}

TEST_F(ErrorsTest, AWarningsFlagsAndItsChannelDecideHowFarItGets) {
    int seenLater = 0;
    MainLoop::instance().uncaughtError.connect({owner(), [&] { ++seenLater; }});
    warning("short", {.noStack = true});
    warning("last", {.noThrow = true, .noStack = true});
    EXPECT_THAT(takeProblems(), ElementsAre(NON_BLOCKING + "WARNING: short", NON_BLOCKING + "WARNING: last"));
    EXPECT_EQ(seenLater, 1);

    WarningManager::instance().on(WarningManager::warningEventType, owner(), [](Event& e) { e.stopPropagation(); });
    warning("swallowed");
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(ErrorsTest, AnErrorFromBeforeTheViewIsOnlyLogged) {
    ErrorsManager::instance().setView(nullptr);
    throwUncaught(BaseError("early"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("early - intended to display error before UI was ready\n")));
}

TEST_F(ErrorsTest, APopupThatFailsLosesNoLogLine) {
    struct BrokenView : Object, IErrorDisplayer {
        void DisplayError(const BaseError&) override { throw BaseError("no skin"); }
    };
    ErrorsManager::instance().setView(make<BrokenView>());
    throwUncaught(BaseError("first"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no skin"), HasSubstr("first")));
}

TEST_F(ErrorsTest, ATimeOutOnlyTellsTheNetworkRegistry) {
    std::vector<Registry::Notice> notices;
    NetworkInfoProxy::networkInfo().registerObserver({owner(), [&](Registry::Notice n) { notices.push_back(n); }});
    ErrorsManager::instance().handleError(TimeoutError("before any test"));
    NetworkInfoProxy::networkInfo().isConnected();
    ErrorsManager::instance().handleError(TimeoutError("slow"));
    EXPECT_THAT(notices, ElementsAre(Registry::Notice::NET_OFF));
    EXPECT_THAT(shownErrors(), IsEmpty());
}

TEST_F(ErrorsTest, TheFirstManagerStaysAndQuitEndsTheApplication) {
    ErrorsManager::initialize(make<ErrorsManager>());
    ErrorsManager::instance().errorHandler();
    EXPECT_EQ(MainLoop::instance().exitStatus(), 0);
}

using ErrorPanelSwitchTest = RuntimeTest;

TEST_F(ErrorPanelSwitchTest, OnlyDevelopersGetThePanel) {
    struct Panel : Object, IErrorPanel {
        void show(const std::string& text) override {
            texts.push_back(text);
            warning("from the panel");
        }
        void hide() override {}
        std::vector<std::string> texts;
    };
    const auto panel = make<Panel>();
    MobileConfig::instance().init();
    ErrorsManager::initialize(make<TamselErrorsManager>(panel));
    ErrorsManager::instance().trapAllErrors();

    warning("for players");
    LaunchOptions::current().developer = true;
    warning("for developers");
    EXPECT_THAT(panel->texts, ElementsAre(AllOf(StartsWith("WARNING: for developers"), HasSubstr("\tat "))));
    EXPECT_EQ(takeProblems().size(), 3);
}

}
}
