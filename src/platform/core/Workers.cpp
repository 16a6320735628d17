/*
 * Runs submitted work on a few threads, or inside takeCompletions() when there are none, and pairs
 * each piece with a completion for the caller to run. submit() records a job and queues its task;
 * takeCompletions() later removes the finished jobs and returns their completions. The mutex
 * guards the queue but not the job list, so submit(), busy() and takeCompletions() belong on one
 * thread.
 */
#include "platform/core/Workers.h"

#include "platform/core/Runtime.h"
#include "platform/core/ThreadTime.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace quarrow::inline platform {
namespace {

constexpr int THREAD_COUNT = 3;

}

struct Workers::Pool {
    /// Completions hold Refs, so they never leave the script thread.
    struct Job {
        std::shared_future<void> outcome;
        std::function<void()> completion;
    };

    std::list<Job> jobs;
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::packaged_task<void()>> queue;
    // Declared last so that it is destroyed first: each jthread requests a stop and joins while
    // the queue, mutex and condition still exist.
    std::vector<std::jthread> threads;

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // A stop ends the loop even with work queued; that work is never run.
        while (wakeUp.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
            auto work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            // Runs unlocked, so other threads can take work meanwhile. The packaged task stores an
            // exception in its future, so it does not end the thread.
            work();
            lock.lock();
        }
    }
};

Workers& Workers::instance() {
    return Runtime::get<Workers>();
}

Workers::Workers(Mode mode) : _pool(std::make_unique<Pool>()) {
    for (int i = 0; mode == Mode::Threads && i < THREAD_COUNT; ++i) {
        _pool->threads.emplace_back([pool = _pool.get()](const std::stop_token& stop) { pool->serve(stop); });
    }
}

Workers::~Workers() = default;

bool Workers::busy() const {
    return !_pool->jobs.empty();
}

void Workers::submit(std::function<void()> work, std::function<void()> completion) {
    std::packaged_task<void()> task(std::move(work));
    _pool->jobs.push_back({task.get_future(), std::move(completion)});
    const std::scoped_lock lock(_pool->mutex);
    _pool->queue.push_back(std::move(task));
    _pool->wakeUp.notify_one();
}

std::vector<std::function<void()>> Workers::takeCompletions() {
    if (_pool->threads.empty()) {
        // Emptying the queue first means that work submitted by this work waits for the next call.
        for (auto& work : std::exchange(_pool->queue, {})) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = threadCpuMs();
            work();
            _inlineWorkMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            _inlineWorkCpuMs += threadCpuMs() - startCpu;
        }
    }

    std::vector<std::function<void()>> completions;
    _pool->jobs.remove_if([&](const Pool::Job& job) {
        // A zero wait only polls, so unfinished jobs stay listed without blocking the caller.
        if (job.outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        // Copies the job, since remove_if destroys the original.
        completions.emplace_back([job] {
            // Rethrows what the work threw, in which case the completion is skipped.
            job.outcome.get();
            job.completion();
        });
        return true;
    });
    return completions;
}

}
