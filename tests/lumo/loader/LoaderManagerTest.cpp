/*
 * Drives the shared LoaderManager through queueing, retries, timeouts and failures without a real
 * network. Loaders added by the fixture are recorded as requests in FakeTransport; a test answers
 * them by index or lets virtual time run out, and the listeners write S or F into verdicts.
 * Request indexes count across all loaders of a test, retries included. Presets decide the rank,
 * the number of tries and how loudly a failure is reported.
 */
#include "lumo/loader/LoaderManager.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/errors/TamselErrorsManager.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/ExtendedURLLoader.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "platform/core/MainLoop.h"
#include "platform/device/Reachability.h"
#include "support/FakeTransport.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

const std::string SERVER = "https://example.org/";

class LoaderManagerTest : public FrameworkTest {
protected:
    template <class Loader = ExtendedURLLoader>
    Ref<Loader> add(const std::string& url, const LoaderPreset& preset = LoaderPreset::getGAPISkippable()) {
        // The listeners are attached before the manager gets the loader, so a verdict is recorded
        // however early it comes.
        auto loader = make<Loader>(url);
        loader->on(LoadingEvent::LOADER_SUCCESS, owner(), [this] { verdicts += 'S'; });
        loader->on(LoadingEvent::LOADER_FAIL, owner(), [this] { verdicts += 'F'; });
        manager.addLoaderWithPreset(loader, preset);
        return loader;
    }

    void answer(std::size_t call, UrlResponse response) {
        // The guard takes the place of the main loop: an exception thrown by a listener ends up
        // among the problems instead of leaving the test.
        MainLoop::instance().guard([&] { calls.at(call).finished(std::move(response)); });
    }

    /// The last letter of each address asked for.
    std::string asked() const {
        std::string letters;
        for (const auto& call : calls) {
            letters += call.request.url.back();
        }
        return letters;
    }

    LoaderManager& manager = LoaderManager::instance();
    // Answering a request may append the next one while the callback of the first is still
    // running. A deque keeps references to its elements valid when it grows at the end.
    std::deque<FakeTransport::Call>& calls = FakeTransport::install().calls;
    std::string verdicts;
};

// Three loads of a rank run at once. While d waits for a place, the lower ranks wait too, even
// though they have room. After the first answer b, c and d fill the rank again; after the second
// nothing of it is waiting, so n and p start. p was moved to its new rank after n had been queued
// and therefore comes behind it.
TEST_F(LoaderManagerTest, AFullRankHoldsUpItselfAndThoseAfterIt) {
    for (const char* name : {"a", "b", "c", "d"}) {
        add(SERVER + name, LoaderPreset::getWSSkippable());
    }
    const auto promoted = add(SERVER + "p", LoaderPreset::getCriticalBackground());
    add(SERVER + "n");
    add(SERVER + "x")->close();
    manager.setLoaderPriority(promoted, LoaderPreset::PRIORITY_NORMAL);
    EXPECT_EQ(asked(), "abc");
    answer(0, {200});
    EXPECT_EQ(asked(), "abcd");
    answer(1, {200});
    EXPECT_EQ(asked(), "abcdnp");
    EXPECT_EQ(verdicts, "SS");
}

TEST_F(LoaderManagerTest, ASilentServerIsTriedThreeTimesWithGrowingPauses) {
    int timeouts = 0;
    add(SERVER + "a", LoaderPreset::getWSDefault())->on(ILoader::TIMEOUT_ERROR, owner(), [&] { ++timeouts; });
    time().idle(20'000);
    calls[0].progressed({1, 10});
    // Progress at 20'000 ms restarts the 30-second limit on silence. The first retry then comes
    // after 30 s plus a pause of 1 s, the second after 30 s plus 2 s, and the third try fails
    // after 30 s without a pause.
    for (const auto& [ms, tries] : {std::pair(30'999, 1), {1, 2}, {31'999, 2}, {1, 3}, {29'999, 3}}) {
        time().idle(ms);
        EXPECT_EQ(calls.size(), tries);
    }
    EXPECT_EQ(verdicts, "");
    time().idle(1);
    EXPECT_EQ(verdicts, "F");
    // Three tries ran out of time, but listeners hear of it once.
    EXPECT_EQ(timeouts, 1);
    EXPECT_THAT(shownErrors(), IsEmpty());

    EXPECT_FALSE(manager.isUp());
    add(SERVER + "b");
    // While the manager counts as down, one error is enough to fail a load; otherwise a reset is
    // tried again. The next success brings it back up.
    answer(3, {.error = "reset"});
    EXPECT_EQ(verdicts, "FF");
    add(SERVER + "c");
    answer(4, {200});
    EXPECT_TRUE(manager.isUp());
}

TEST_F(LoaderManagerTest, ErrorsAreRetriedAtOnceUnlessTheStatusIsFinal) {
    const auto loader = add(SERVER + "a");
    // No time passes between these answers, so a retry after an error has no pause.
    answer(0, {500});
    answer(1, {.error = "reset"});
    answer(2, {200, toBytes("hello")});
    EXPECT_EQ(loader->text(), "hello");
    EXPECT_FALSE(loader->isLaunched());

    add(SERVER + "b");
    // A 404 is final at once, and the ftp address fails without ever reaching the transport.
    answer(3, {404});
    add("ftp://example.org/c");
    settle();
    EXPECT_EQ(asked(), "aaab");
    EXPECT_EQ(verdicts, "SFF");
}

TEST_F(LoaderManagerTest, ThePresetDecidesWhatAMissingFileLeadsTo) {
    add<ExtendedLoader>("app:/skippable.jxr", LoaderPreset::getSkippableAllowError());
    settle();
    // Taking the problems also empties the list, so the next check sees the critical failure
    // alone.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("[Non blocking]lumo.errors::ResourceLoadError")));
    EXPECT_THAT(shownErrors(), IsEmpty());

    add<ExtendedLoader>("app:/critical.qlib", LoaderPreset::getCriticalDefault());
    settle();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("[ false ]")));
    EXPECT_EQ(shownErrors().size(), 1);
    EXPECT_EQ(verdicts, "FF");
    EXPECT_THROW(add(""), Error);
}

TEST_F(LoaderManagerTest, AddingAQueuedLoaderAgainOnlyGivesItsTriesBack) {
    const auto loader = add(SERVER + "a", LoaderPreset::getWSNoErrorHandler(2));
    answer(0, {500});
    // The preset allows two tries and one is spent. Adding the loader again restores both without
    // a second request, so it takes the failures of requests 1 and 2 to end it.
    manager.addLoaderWithPreset(loader, LoaderPreset::getWSNoErrorHandler(2));
    EXPECT_EQ(asked(), "aa");
    answer(1, {500});
    answer(2, {500});
    EXPECT_EQ(verdicts, "F");
}

TEST_F(LoaderManagerTest, AListenerThatThrowsLeavesNoRequestBehind) {
    for (const char* name : {"a", "b", "c", "d"}) {
        add(SERVER + name)->on(LoadingEvent::LOADER_SUCCESS, owner(), [] { throw Error("in a listener"); });
    }
    // The place held by a must be freed although its listener throws, or d would never start.
    answer(0, {200});
    EXPECT_EQ(asked(), "abcd");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("in a listener")));
}

TEST_F(LoaderManagerTest, WhileTheNetworkIsSwitchedOffOnlyLocalFilesAreTried) {
    NetworkInfoProxy& network = NetworkInfoProxy::networkInfo();
    std::vector<Registry::Notice> notices;
    network.registerObserver({owner(), [&](Registry::Notice notice) { notices.push_back(notice); }});
    manager.netStateObserverCollection = &network;
    network.setAvailable(false);
    for (const char* name : {"a", "b", "c"}) {
        add(SERVER + name);
    }
    EXPECT_TRUE(add("app:/local")->isLaunched());
    time().idle(100'000);
    // The three remote loads fail without a request, and the local one fails after having been
    // launched.
    EXPECT_EQ(verdicts, "FFFF");
    EXPECT_EQ(asked(), "");

    Reachability::instance().setConnected(false);
    // Both the switch and the device's connection must be on before observers are told, so the
    // notice comes with the reconnection.
    network.setAvailable(true);
    EXPECT_THAT(notices, IsEmpty());
    Reachability::instance().setConnected(true);
    EXPECT_THAT(notices, ElementsAre(Registry::Notice::RELEASE));
}

using WebLoaderTest = RuntimeTest;

TEST_F(WebLoaderTest, AFileThatNeverCompletesIsFetchedPastTheCache) {
    // This fixture is not FrameworkTest, so the configuration and the error manager are set up
    // here, before a loader can report anything.
    TamselConfig::instance();
    ErrorsManager::initialize(make<TamselErrorsManager>());
    auto& calls = FakeTransport::install().calls;
    LoaderManager::instance().addLoaderWithPreset(make<ExtendedLoader>(SERVER + "a"), LoaderPreset::getGAPIDefault());
    for (std::size_t call = 0; call < 3; ++call) {
        // All 8 bytes have arrived, yet the request never finishes. After the delay the file is
        // asked for again with a changed address, which a cache cannot answer with the old copy.
        // The third time it is reported as corrupted.
        calls.at(call).progressed({8, 8});
        time().idle(ExtendedLoader::CORRUPTED_FILE_CHECK_DELAY);
    }
    EXPECT_EQ(calls.at(1).request.url, SERVER + "a?retry=0");
    EXPECT_EQ(calls.at(2).request.url, SERVER + "a?retry=1");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(SERVER + "a file is corrupted. File size : 8.")));
}

}
}
