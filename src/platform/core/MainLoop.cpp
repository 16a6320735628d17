/*
 * Drives the script thread in two steps: runPending hands on finished worker results, posted tasks
 * and due timers, and runFrame tells the frame listeners how much time has passed. Their callbacks
 * go through runTask, which drops them once an exit status is set and otherwise runs them under
 * guard, so that an exception ends in report instead of unwinding the loop. Both steps finish by
 * collecting the heap, after their callbacks have returned.
 */
#include "platform/core/MainLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/Heap.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Workers.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

constexpr double SHORTEST_INTERVAL_MS = 1;
constexpr double WORKER_POLL_MS = 2;

// An exception_ptr reveals what it holds only by being rethrown.
std::string describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

double dueIn(double ms) {
    // Written so that a NaN delay, like a negative one, means now.
    return Clock::instance().elapsedMs() + (ms > 0 ? ms : 0);
}

}

MainLoop& MainLoop::instance() {
    return Runtime::get<MainLoop>();
}

void MainLoop::post(const Callback<>& task) {
    _tasks.push_back(task.retained());
}

Ref<Timer> MainLoop::after(double ms, const Callback<>& callback) {
    return _timers.emplace_back(make<Timer>(dueIn(ms), 0, callback));
}

Ref<Timer> MainLoop::every(double ms, const Callback<>& callback) {
    // An interval of 0 marks a one-shot timer in runDueTimers, so the floor of 1 ms is what keeps
    // every(0) repeating.
    return _timers.emplace_back(make<Timer>(dueIn(ms), std::max(SHORTEST_INTERVAL_MS, ms), callback));
}

void MainLoop::guard(const std::function<void()>& function) {
    try {
        function();
    } catch (...) {
        report(std::current_exception());
    }
}

void MainLoop::report(const std::exception_ptr& exception) {
    UncaughtError error{exception, describe(exception)};
    uncaughtError.forEach([&](const auto& handler) {
        try {
            if (!error.stopped) {
                handler(error);
            }
        } catch (...) {
            // Reporting this one as well could go round for ever.
            Log::error("Error while handling an error: " + describe(std::current_exception()));
        }
    });
    if (!error.handled) {
        Log::error("Uncaught error: " + error.message);
    }
}

void MainLoop::runPending() {
    if (Workers* workers = Runtime::find<Workers>()) {
        for (const auto& completion : workers->takeCompletions()) {
            runTask(completion);
        }
    }
    // The queue is emptied before the first task runs, so a task that posts itself again waits for
    // the next call instead of keeping this loop going.
    for (const Callback<>& task : std::exchange(_tasks, {})) {
        runTask([&] { task(); });
    }
    runDueTimers();
    Runtime::heap().collect();
}

void MainLoop::runFrame() {
    const double now = Clock::instance().elapsedMs();
    // The first frame has no predecessor and counts as one nominal frame, 1/60 of a second.
    const double seconds = (now - _lastFrameMs.value_or(now - FRAME_MS)) / 1000;
    _lastFrameMs = now;
    ++_frameCount;

    frame.forEach([&](const auto& listener) { runTask([&] { listener(seconds); }); });
    frameEnd.forEach([&](const auto& listener) { runTask([&] { listener(); }); });
    Runtime::heap().collect();
}

std::optional<double> MainLoop::idleMs() const {
    if (!_tasks.empty()) {
        return 0;
    }
    std::optional<double> idle;
    if (const Workers* workers = Runtime::find<Workers>(); workers && workers->busy()) {
        // Finished work is picked up in runPending, so the host must keep looking in while workers
        // are busy.
        idle = WORKER_POLL_MS;
    }
    const double now = Clock::instance().elapsedMs();
    for (const Ref<Timer>& timer : _timers) {
        const double wait = std::max(0.0, timer->_dueMs - now);
        if (timer->running() && (!idle || wait < *idle)) {
            idle = wait;
        }
    }
    return idle;
}

void MainLoop::runTask(const std::function<void()>& task) {
    if (!_exitStatus) {
        guard(task);
    }
}

void MainLoop::runDueTimers() {
    const double now = Clock::instance().elapsedMs();
    // Callbacks may start timers, which can reallocate _timers; the separate list of Refs stays
    // valid meanwhile.
    std::vector<Ref<Timer>> due;
    std::ranges::copy_if(_timers, std::back_inserter(due),
                         [&](const Ref<Timer>& timer) { return timer->_dueMs <= now; });
    // Being stable, the sort leaves timers due at the same moment in the order of their creation.
    std::ranges::stable_sort(due, {}, [](const Ref<Timer>& timer) { return timer->_dueMs; });

    for (const Ref<Timer>& timer : due) {
        // Copied first, so that the call does not depend on what cancel() or the callback does to
        // the timer.
        const Callback<> callback = timer->_callback;
        if (timer->_intervalMs == 0) {
            timer->cancel();
        } else {
            // Beats that were missed while the process stood still are dropped, not made up for.
            const double nextBeat = timer->_dueMs + timer->_intervalMs;
            // With a beat due at 100 and an interval of 10, running at 104 sets 110, while running
            // at 135 sets 145.
            timer->_dueMs = nextBeat > now ? nextBeat : now + timer->_intervalMs;
        }
        runTask([&] { callback(); });
    }
    std::erase_if(_timers, [](const Ref<Timer>& timer) { return !timer->running(); });
}

}
