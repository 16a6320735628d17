/*
 * Checks the game clock, the timers, the lock, the stopwatch and the frame counter on virtual
 * time. Waiting moves that time on and fires timers but runs no frame, whereas frameAfter runs one
 * frame once the wait is over. The difference matters because the game clock and the frame counter
 * advance with frames.
 */
#include "lumo/time/Time.h"

#include "lumo/time/Chrono.h"
#include "lumo/time/FPSCounter.h"
#include "lumo/time/IntervalTimer.h"
#include "lumo/time/TimedLock.h"
#include "platform/core/MainLoop.h"
#include "platform/device/Lifecycle.h"
#include "support/RuntimeTest.h"

namespace quarrow {
namespace {

class TimeTest : public RuntimeTest {
protected:
    void wait(double ms) { time().idle(ms); }
    void frameAfter(double ms) {
        wait(ms);
        MainLoop::instance().runFrame();
    }

    int calls = 0;
    const Callback<> count{owner(), [this] { ++calls; }};
};

TEST_F(TimeTest, TheClockMovesWithFramesAndIgnoresTheDevicesDate) {
    wait(250);
    Time::init();
    const double start = VirtualTime::DEFAULT_EPOCH + 0.25;
    // The device's date jumps by a day, which the game clock must not notice.
    time().clock().shiftWall(86'400'000);
    wait(1900);
    // 1900 ms have passed, but without a frame the clock stands still.
    EXPECT_EQ(Time::universal(), start);
    frameAfter(0);
    EXPECT_EQ(Time::relative(), 2150);
    // The 1.9 seconds since the start count as 2, so the elapsed time is rounded and not cut off.
    EXPECT_EQ(Time::universal(), start + 2);

    Time::updateServerTs(1000);
    // Zero, negative and NaN timestamps are each reported and leave the server time at 1000, which
    // two seconds later reads 1002.
    for (const double refused : {0.0, -5.0, std::nan("")}) {
        Time::updateServerTs(refused);
    }
    EXPECT_EQ(takeProblems().size(), 3);
    frameAfter(2000);
    EXPECT_EQ(Time::universal(), 1002);
}

// No frame runs in the background: the return itself brings the clock up to date, before anyone asks it the time.
TEST_F(TimeTest, TheClockIsUpToDateForEveryoneWhoHearsOfTheReturnFromTheBackground) {
    Time::init();
    const double start = Time::universal();
    std::optional<double> seenOnReturn;
    Lifecycle::instance().on(Lifecycle::ACTIVATE, owner(), [&] { seenOnReturn = Time::universal(); });
    Lifecycle::instance().setActive(false);
    wait(3 * 3'600'000);
    Lifecycle::instance().setActive(true);
    ASSERT_TRUE(seenOnReturn);
    EXPECT_EQ(*seenOnReturn, start + 3 * 3600);
}

TEST_F(TimeTest, AResumedTimerWaitsItsWholeDelayAndFiresOnce) {
    const auto timer = OneShotTimer::after(10'000, count);
    wait(9000);
    OneShotTimer::pauseAll();
    wait(60'000);
    // Resuming starts the full 10'000 ms again, not the 1000 that were left when the timer was
    // paused.
    OneShotTimer::resumeAll();
    wait(9999);
    EXPECT_EQ(calls, 0);
    wait(1);
    EXPECT_EQ(calls, 1);

    // A timer that has fired must not be revived by a pause and resume, and finishing it again
    // does not call back.
    OneShotTimer::pauseAll();
    OneShotTimer::resumeAll();
    EXPECT_FALSE(timer->running());
    timer->finish();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, ATimerThatIsStoppedOrFinishedWhilePausedStaysEnded) {
    const auto stopped = OneShotTimer::after(100, count);
    const auto finished = OneShotTimer::after(100, count);
    OneShotTimer::pauseAll();
    stopped->stop();
    finished->finish();
    OneShotTimer::resumeAll();
    EXPECT_FALSE(stopped->running() || finished->running());
    wait(1000);
    // The one call comes from finish, which runs the callback at once even while paused. A stopped
    // timer never calls, and resuming brings neither back.
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, ATimerKeepsItsOwnerAliveUntilItHasFired) {
    // The test keeps only a weak reference. The owner therefore outlasts the 200 ms of the pause
    // through the timer, and it is gone once the callback has run.
    const Weak<Object> timerOwner = make<Object>();
    OneShotTimer::after(100, {timerOwner, [this] { ++calls; }});
    OneShotTimer::pauseAll();
    advance(200);
    OneShotTimer::resumeAll();
    advance(200);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timerOwner);
}

TEST_F(TimeTest, AnIntervalTimerCountsItsRepetitions) {
    const auto thrice = IntervalTimer::every(100, count, 3);
    wait(1000);
    // Ten intervals fit into the wait, but the timer ends after its three.
    EXPECT_EQ(std::exchange(calls, 0), 3);
    EXPECT_EQ(thrice->intervalCount(), 0);

    const auto endless = IntervalTimer::every(100, count);
    wait(100);
    // Finishing makes one last call on top of the tick at 100 ms, and then the timer is silent.
    endless->finish();
    wait(1000);
    EXPECT_EQ(std::exchange(calls, 0), 2);

    // Declared before it is assigned because the callback refers to the timer itself, which has to
    // survive being disposed of from inside its own callback.
    Ref<IntervalTimer> selfEnding;
    selfEnding = IntervalTimer::every(100, {owner(), [&] { selfEnding->dispose(); }});
    wait(100);
    EXPECT_FALSE(selfEnding->running());
}

TEST_F(TimeTest, ALockOpensWhenItsDelayRunsOut) {
    const auto open = make<TimedLock>(100, count, true, false);
    const auto locked = make<TimedLock>(100);
    EXPECT_FALSE(open->isLocked());
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(locked->isLocked());
        wait(100);
        EXPECT_FALSE(locked->isLocked());
        // Starting the lock again closes it for another full 100 ms, which the second round
        // checks.
        locked->start();
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, AStopwatchLeavesOutItsPauses) {
    Chrono chrono;
    chrono.pause();
    wait(300);
    chrono.start();
    wait(1000);
    chrono.pause();
    wait(4000);
    // A second pause adds nothing: the 4000 ms since the first one stay out.
    chrono.pause();
    EXPECT_EQ(chrono.time(), 1000);
    chrono.start();
    wait(1000);
    // Starting a running stopwatch does not reset it, so the two stretches of 1000 ms add up to 2
    // seconds.
    chrono.start();
    EXPECT_EQ(chrono.timeSeconds(), 2);
}

TEST_F(TimeTest, ALongFrameClosesSeveralWindowsOfTheAverage) {
    const auto meter = make<FPSCounter>();
    meter->start();
    for (int frame = 0; frame < 125; ++frame) {
        frameAfter(20);
    }
    // 125 frames of 20 ms make 2500 ms, which is too short for a first average.
    EXPECT_EQ(meter->averageFps(), 0);
    frameAfter(4500);
    // Integer division, so 20. The short frames give the maximum of 1000 / 20 = 50, and the long
    // one brings the minimum down to 0.
    EXPECT_EQ(meter->averageFps(), 125 / 6);
    EXPECT_EQ(meter->maxFps(), 50);
    EXPECT_EQ(meter->minFps(), 0);
    meter->stop();
    frameAfter(1000);
    // 126 frames in 7 seconds make 18. The second after stop is left out.
    EXPECT_EQ(meter->sessionFPS(), 18);
}

}
}
