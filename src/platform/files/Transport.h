#pragma once

#include "platform/core/Callback.h"
#include "platform/files/Bytes.h"

#include <string>

namespace quarrow::inline platform {

enum class HttpMethod { Get, Post };

/// What to load: a file of the application directory, or an http or https address.
struct UrlRequest {
    std::string url{};
    HttpMethod method = HttpMethod::Get;
    std::string body{};
    std::string contentType = "application/x-www-form-urlencoded";
};

struct LoadProgress {
    std::size_t bytesLoaded = 0;
    /// 0 while unknown.
    std::size_t bytesTotal = 0;

    bool operator==(const LoadProgress&) const = default;
};

struct UrlResponse {
    /// The HTTP status, or 0 when there is none.
    int status = 0;
    Bytes body{};
    /// Why no whole answer came; empty when one did.
    std::string error{};
};

/// Fetches http and https addresses. Tests put their own in its place.
class Transport {
public:
    /// The network, unless another transport has been installed in the Runtime.
    static Transport& instance();

    virtual ~Transport() = default;

    /// Calls back later, never inside this call. Disposing of the returned object gives the transfer up.
    virtual Ref<Object> start(const UrlRequest& request, const Callback<LoadProgress>& progressed,
                              const Callback<UrlResponse>& finished) = 0;
};

}
