#include "pack/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace quarrow::pack {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // The calling thread and its helpers draw indices from this one counter, so a slow item holds
    // up only its own thread.
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
                // Ends the handing out of indices; work already begun still runs to its end.
                next = count;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < std::min<std::size_t>(count, std::thread::hardware_concurrency()); ++i) {
            helpers.emplace_back(drain);
        }
        // The caller works too, so all gets done even if hardware_concurrency gives 0. Leaving the
        // block joins the helpers before the failures are read.
        drain();
    }
    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}
