/*
 * Drives the main loop through the test clock and checks the order of timers, posted calls and
 * frame listeners, and the way errors and finished work come back to the loop. Callbacks made by
 * note() add their text to one list, which then shows what ran and in which order.
 */
#include "platform/core/MainLoop.h"
#include "platform/core/Workers.h"
#include "support/RuntimeTest.h"

#include <thread>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MainLoopTest : public RuntimeTest {
protected:
    Callback<> note(const std::string& text) {
        return {owner(), [this, text] { notes.push_back(text); }};
    }

    MainLoop& loop = MainLoop::instance();
    std::vector<std::string> notes;
};

TEST_F(MainLoopTest, TimersFireInOrderOfTheirTimesEvenWithoutFrames) {
    loop.after(12, note("late"));
    loop.after(4, note("early"));
    loop.after(8, note("cancelled"))->cancel();
    const auto beat = loop.every(100, note("beat"));
    loop.post(note("posted"));

    // One frame and 290 ms of idling pass 300 ms, enough for three beats. Idling adds no frames;
    // the 500 ms after it add 30, which makes 31.
    advanceFrames(1);
    time().idle(290);
    beat->cancel();
    advance(500);

    EXPECT_THAT(notes, ElementsAre("posted", "early", "late", "beat", "beat", "beat"));
    EXPECT_EQ(loop.frameCount(), 31);
}

TEST_F(MainLoopTest, ARunningTimerKeepsItsOwner) {
    const Weak<Object> holder = make<Object>();
    // The pending timer is all that holds the object, and lets go of it after firing.
    loop.after(100, {holder, [] {}});
    advance(50);
    EXPECT_TRUE(holder);
    advance(100);
    EXPECT_FALSE(holder);
}

TEST_F(MainLoopTest, AnErrorInOneListenerSparesTheRestOfTheFrame) {
    loop.frame.connect({owner(), [] { throw std::runtime_error("broken"); }}, FramePriority::CLOCK);
    loop.frameEnd.connect(note("end"));
    advanceFrames(1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("broken")));

    // Runs before the handler below because of its priority, and stops the error from reaching it.
    // "end" is noted in both frames.
    loop.uncaughtError.connect({owner(), [](UncaughtError& error) { error.handled = error.stopped = true; }}, 1);
    loop.uncaughtError.connect({owner(), [this] { notes.emplace_back("second handler"); }});
    advanceFrames(1);
    EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(MainLoopTest, WorkCompletesLaterOnTheScriptThread) {
    // Real threads take the place of the runtime's workers. Results still arrive through
    // runPending() on this thread, so worker needs no lock and is empty until the loop below.
    Workers& workers = Runtime::emplace<Workers>(Workers::Mode::Threads);
    std::optional<std::thread::id> worker;
    workers.run([] { return std::this_thread::get_id(); }, {owner(), [&](std::thread::id id) { worker = id; }});
    workers.run([]() -> int { throw std::runtime_error("unreadable"); }, {owner(), [] { FAIL(); }});
    EXPECT_FALSE(worker);

    while (workers.busy()) {
        loop.runPending();
    }

    EXPECT_NE(worker.value(), std::this_thread::get_id());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("unreadable")));
}

}
}
