/*
 * Runs HTTP requests through libcurl from a timer of the main loop, without blocking it. Each
 * start() makes a transfer with an easy and a multi handle of its own; its constructor only
 * configures them, and the repeating poll then moves the request forward. Arriving bytes gather in
 * the transfer's body, whose growth is reported as progress, and the body is moved out with the
 * final answer. The timer is stopped before that answer is given.
 */
#include "platform/files/Transport.h"

#include "platform/core/Handle.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <curl/curl.h>

namespace quarrow::inline platform {
namespace {

constexpr double POLL_MS = 10;
constexpr long MOST_REDIRECTS = 10;
constexpr const char* PROTOCOLS = "http,https";

/// One request, driven without blocking by a timer of the main loop.
class CurlTransfer final : public Object {
public:
    CurlTransfer(const UrlRequest& request, const Callback<LoadProgress>& progressed,
                 const Callback<UrlResponse>& finished)
        : _progressed(progressed), _finished(finished) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
        if (request.method == HttpMethod::Post) {
            _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
            // The size must be set first: COPYPOSTFIELDS copies that many bytes at once, and
            // without a size it would stop at the first zero byte of the body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        curl_multi_add_handle(_multi.get(), easy);
    }

    // An easy handle has to leave its multi handle before either is cleaned up, and the members
    // are destroyed only after this body.
    ~CurlTransfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    void dispose() override {
        disposeAndReset(_poll);
        Object::dispose();
    }

private:
    // libcurl takes a returned count other than the one it passed as a write error and ends the
    // transfer.
    static std::size_t receive(const char* data, std::size_t size, std::size_t count, void* body) {
        auto& bytes = *static_cast<Bytes*>(body);
        bytes.insert(bytes.end(), data, data + size * count);
        return size * count;
    }

    void construct() override { _poll = MainLoop::instance().every(POLL_MS, {this, &CurlTransfer::poll}); }

    void poll() {
        const std::size_t before = _body.size();
        int remaining = 0;
        curl_multi_perform(_multi.get(), &remaining);
        if (_body.size() != before) {
            curl_off_t total = 0;
            // libcurl gives -1 while the length is unknown, which the max() below turns into 0.
            curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            _progressed({_body.size(), static_cast<std::size_t>(std::max<curl_off_t>(total, 0))});
        }
        // The progress callback above may have disposed of this transfer; then no answer is sent.
        if (const CURLMsg* end = curl_multi_info_read(_multi.get(), &remaining); end && !disposed()) {
            finish(end->data.result);
        }
    }

    void finish(CURLcode result) {
        // Only the timer goes here. The curl handles live until the destructor, so the status can
        // still be read.
        dispose();
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _finished({static_cast<int>(status), std::move(_body), result == CURLE_OK ? "" : curl_easy_strerror(result)});
    }

    Callback<LoadProgress> _progressed;
    Callback<UrlResponse> _finished;
    Bytes _body;
    // Declared before the easy handle and so freed after it: libcurl uses the list without copying
    // it.
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Weak<Timer> _poll;
};

class CurlTransport final : public Transport {
public:
    Ref<Object> start(const UrlRequest& request, const Callback<LoadProgress>& progressed,
                      const Callback<UrlResponse>& finished) override {
        return make<CurlTransfer>(request, progressed, finished);
    }
};

}

Transport& Transport::instance() {
    return Runtime::get<Transport, CurlTransport>();
}

}
