#pragma once

#include "platform/core/Runtime.h"
#include "platform/files/Transport.h"

#include <deque>

namespace quarrow::inline tests {

/// A network that answers only when the test does: `transport.calls[0].finished({200, toBytes("ok")})`.
class FakeTransport final : public Transport {
public:
    struct Call {
        UrlRequest request;
        Callback<LoadProgress> progressed;
        Callback<UrlResponse> finished;
        /// Disposed of once the loader has given the call up or has had its answer.
        Ref<Object> transfer;
    };

    static FakeTransport& install() { return Runtime::emplace<Transport, FakeTransport>(); }

    Ref<Object> start(const UrlRequest& request, const Callback<LoadProgress>& progressed,
                      const Callback<UrlResponse>& finished) override {
        return calls.emplace_back(Call{request, progressed, finished, make<Object>()}).transfer;
    }

    std::deque<Call> calls;
};

}
