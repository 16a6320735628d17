/*
 * Drives the controller's queue without a server. SendingController notes the size of each batch
 * in place of sending it and hands out a Call, which the test answers when it chooses. What the
 * tests observe is therefore when a batch leaves, how large it is, and what an answer does to the
 * queue.
 */
#include "domain/analytics/LogController.h"

#include "domain/analytics/server/RPCLoader.h"
#include "domain/persistence/Mobile.h"
#include "domain/persistence/TamselDataStore.h"
#include "platform/device/Lifecycle.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A call that the test answers.
class Call final : public RPCLoader {
public:
    Call() : RPCLoader("https://logs.invalid/") {}

    void answerWith(std::optional<std::string> text) {
        // The answer is stored before the event, because whoever handles the event reads it
        // through answer(). The load itself always succeeds; a refusal lies in the text or in its
        // absence.
        _answer = std::move(text);
        onLoadingEvent(LoadVerdict::Success);
    }

private:
    std::optional<std::string> answer() const override { return _answer; }

    std::optional<std::string> _answer;
};

class SendingController final : public LogController {
public:
    using LogController::LogController;

    void log(int count) {
        for (int action = 0; action < count; ++action) {
            logVirality("rqA1", action, 0, 0);
        }
    }
    // The temporary Ref keeps this call alive while it answers: the answer may start the next
    // batch, and sendLogs then overwrites the member.
    void accept() { Ref<Call>(call)->answerWith(R"({"status": "ok", "ts": 900, "response": []})"); }

    std::vector<std::size_t> batches;
    Ref<Call> call;

private:
    Ref<RPCLoader> sendLogs(const std::vector<LogAction>& batch) override {
        batches.push_back(batch.size());
        return call = make<Call>();
    }
};

class LogControllerTest : public FrameworkTest {
protected:
    // The store is in place before a test makes its first controller.
    LogControllerTest() { Runtime::emplace<TamselDataStore>(make<Mobile>()); }

    /// It starts with "app_installed" in its queue.
    static SendingController& start() { return *make<SendingController>(); }
    // Gets the "app_installed" batch accepted and forgotten, so that a test counts only its own
    // actions.
    static SendingController& startIdle() {
        SendingController& log = start();
        log.accept();
        log.batches.clear();
        return log;
    }
};

TEST_F(LogControllerTest, ReportsEachVersionOnce) {
    TamselDataStore::instance().setMobileVersion("0.1");
    std::vector<std::string> previousVersions;
    const auto note = [&](const auto& previous, const auto&) { previousVersions.push_back(previous.value()); };

    const auto first = make<LogController>(note);
    EXPECT_EQ(first->queue().at(0).action(), "app_installed");
    EXPECT_EQ(first->queue().at(0).params()["os"], "android-tablet");
    // The first controller has dealt with the version, so the second queues nothing and does not
    // call note again. It does not replace the first as the instance either, and is reported as a
    // problem.
    EXPECT_THAT(make<LogController>(note)->queue(), IsEmpty());
    EXPECT_THAT(previousVersions, ElementsAre("0.1"));
    EXPECT_EQ(LogController::instance(), first);
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("instantiated more than once")));
}

// The fifth action sends the first batch. Later a single action stays put even after 17 seconds;
// it takes a second one to send both.
TEST_F(LogControllerTest, ALazyQueueWaitsForFiveActionsOrForTwoThatAreOverdue) {
    SendingController& log = startIdle();
    log.log(4);
    EXPECT_THAT(log.batches, IsEmpty());
    EXPECT_EQ(log.queue().front().params()["selector_type"], 1);
    log.log(1);
    log.accept();

    advanceFrames(1);
    log.log(1);
    advance(17'000);
    EXPECT_THAT(log.batches, ElementsAre(5));
    log.log(1);
    EXPECT_THAT(log.batches, ElementsAre(5, 2));
}

// The batch of 1 is "app_installed", already on its way when the 250 actions arrive. Each
// acceptance releases the next batch, of at most 100, and the fourth one leaves the queue empty.
TEST_F(LogControllerTest, AnEagerQueueSendsBatchAfterBatch) {
    SendingController& log = start();
    log.setLazy(false);
    log.log(250);
    for (int batch = 0; batch < 4; ++batch) {
        log.accept();
    }
    EXPECT_THAT(log.batches, ElementsAre(1, 100, 100, 50));
    EXPECT_THAT(log.queue(), IsEmpty());
}

TEST_F(LogControllerTest, ABatchThatTheServerHasNotTakenIsSentAgain) {
    SendingController& log = start();
    const std::optional<std::string> refusals[] = {"", "<html>", R"({"status": "error", "ts": 900})",
                                                   R"({"maintenance": "true"})", std::nullopt};
    for (const auto& refusal : refusals) {
        // Cleared before the answer, so that a batch sent by the answer itself would be counted
        // along with the one from the flush.
        log.batches.clear();
        Ref<Call>(log.call)->answerWith(refusal);
        log.flushLogs();
        EXPECT_THAT(log.batches, ElementsAre(1)) << refusal.value_or("no data");
    }
    // Of the five refusals, only the missing text is reported as a problem.
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("null data")));
}

// One action is too few for a lazy queue to send by itself. Once the app is inactive, background
// running is held until the answer arrives.
TEST_F(LogControllerTest, KeepsRunningInTheBackgroundUntilItsBatchIsThrough) {
    SendingController& log = startIdle();
    log.log(1);
    Lifecycle::instance().setActive(false);
    EXPECT_TRUE(Lifecycle::instance().executeInBackground);
    log.accept();
    EXPECT_FALSE(Lifecycle::instance().executeInBackground);
}

}
}
