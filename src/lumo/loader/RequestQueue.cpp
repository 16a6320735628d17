/*
 * Keeps one list per rank, indexed by priority, and works out what may start from the running
 * state of the requests themselves, so no counter has to be kept in step.
 */
#include "lumo/loader/RequestQueue.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

bool isRunning(const Ref<Request>& request) {
    return request->running();
}

}

void RequestQueue::add(const Ref<Request>& request) {
    // A negative priority falls into rank 0. The list of ranks only grows: priority 2 with one
    // rank present makes three.
    const auto rank = static_cast<std::size_t>(std::max(0, request->priority));
    _ranks.resize(std::max(_ranks.size(), rank + 1));
    _ranks[rank].push_back(request);
}

bool RequestQueue::remove(const Ref<Request>& request) {
    return std::ranges::any_of(_ranks, [&](Rank& rank) { return std::erase(rank, request) > 0; });
}

Ref<Request> RequestQueue::find(const Ref<ILoader>& loader) const {
    for (const Rank& rank : _ranks) {
        for (const Ref<Request>& request : rank) {
            if (request->loader() == loader) {
                return request;
            }
        }
    }
    return nullptr;
}

Ref<Request> RequestQueue::next() const {
    for (const Rank& rank : _ranks) {
        // The limit holds per rank, not in total: with a limit of 3, two running in rank 0 and
        // none waiting there, rank 1 may still run three.
        if (std::ranges::count_if(rank, isRunning) >= _runningLimit) {
            break;
        }
        if (const auto waiting = std::ranges::find_if_not(rank, isRunning); waiting != rank.end()) {
            return *waiting;
        }
    }
    return nullptr;
}

std::string RequestQueue::toString() const {
    std::string text;
    for (std::size_t rank = 0; rank < _ranks.size(); ++rank) {
        text += fmt::format("[{} total:{} running:{}] ", rank, _ranks[rank].size(),
                            std::ranges::count_if(_ranks[rank], isRunning));
    }
    return text;
}

}
