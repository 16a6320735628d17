#pragma once

#include "lumo/loader/Request.h"

#include <string>
#include <vector>

namespace quarrow::inline lumo {

/// The manager's requests, by rank and then in order of arrival.
class RequestQueue {
public:
    explicit RequestQueue(int runningLimit) : _runningLimit(runningLimit) {}

    /// At the end of the request's rank.
    void add(const Ref<Request>& request);
    /// False for a request that is not queued.
    bool remove(const Ref<Request>& request);
    Ref<Request> find(const Ref<ILoader>& loader) const;

    /// The request to start now, if any: a rank that is full holds up those after it too.
    Ref<Request> next() const;

    std::string toString() const;

private:
    using Rank = std::vector<Ref<Request>>;

    int _runningLimit;
    std::vector<Rank> _ranks{1};
};

}
