/*
 * Loads a file of the application directory on a worker, or a web address through the Transport,
 * and turns the outcome into events. Both ways meet in finish(), which sends what is left of the
 * progress, then the status, then the end. A load number ties the callbacks to their load: close()
 * raises it, and whatever still arrives for an older number is dropped. As listeners may close or
 * restart the loader, the number is compared again after events that are followed by more.
 */
#include "platform/files/UrlLoader.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Strings.h"
#include "platform/core/Workers.h"
#include "platform/files/AppDirectory.h"
#include "platform/files/Digest.h"
#include "platform/files/FileIo.h"
#include "platform/files/PackageDigests.h"

#include <fmt/format.h>

namespace quarrow::inline platform {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A file has no HTTP status: the field stays 0, and finish() then sends no HTTP_STATUS. Without an
// expected digest the bytes are passed on unchecked.
UrlResponse responseFrom(const std::filesystem::path& file, const std::optional<std::string>& digest) {
    try {
        Bytes body = readFile(file);
        if (digest && md5Hex(asText(body)) != *digest) {
            return {.error = "the file is damaged"};
        }
        return {.body = std::move(body)};
    } catch (const IoError&) {
        // The error's own text would tell where the package is installed.
        return {.error = "the file is missing or unreadable"};
    }
}

}

bool isWebAddress(std::string_view url) {
    const std::string address = asciiLower(url);
    return address.starts_with("http://") || address.starts_with("https://");
}

void UrlLoader::load(const UrlRequest& request) {
    restart(request.url);
    // Made after restart(), so that it carries the new load's number; one made earlier would count
    // as given up.
    const auto finished = whileLoading<UrlResponse>([this](UrlResponse response) { finish(std::move(response)); });
    if (const auto file = AppDirectory::resolve(_url)) {
        Workers::instance().run(
            [file, digest = PackageDigests::instance().expected(*file)] { return responseFrom(*file, digest); },
            finished);
    } else if (isWebAddress(_url)) {
        const auto progressed = whileLoading<LoadProgress>([this](LoadProgress progress) { advance(progress); });
        _transfer = Transport::instance().start(request, progressed, finished);
    } else {
        // Posted rather than sent at once, because load() itself sends no event. A close() before
        // the post runs silences it.
        MainLoop::instance().post(
            whileLoading<>([this] { fail("the address is not allowed", LoadEvent::SECURITY_ERROR); }));
    }
}

void UrlLoader::close() {
    // Makes the callbacks of the old load do nothing. A job already handed to the workers is not
    // stopped; its result is merely ignored.
    ++_loadNumber;
    disposeAndReset(_transfer);
    _keepAlive.reset();
}

std::string UrlLoader::text() const {
    const std::string_view text = asText(_bytes);
    return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

void UrlLoader::dispose() {
    close();
    _bytes = Bytes();
    EventDispatcher::dispose();
}

void UrlLoader::restart(std::string url) {
    close();
    _keepAlive = this;
    _url = std::move(url);
    _bytes.clear();
    _progress = {};
    _opened = false;
}

void UrlLoader::received(Bytes bytes) {
    _bytes = std::move(bytes);
    complete();
}

void UrlLoader::complete() {
    // Closing comes first, so that loading() is already false for the listeners and a load()
    // started by one of them is not closed again here.
    close();
    dispatch(LoadEvent::COMPLETE);
}

void UrlLoader::fail(const std::string& reason, const EventType<std::string>& error) {
    close();
    dispatch(error, fmt::format("Cannot load {}: {}", _url, reason));
}

void UrlLoader::advance(const LoadProgress& progress) {
    // An OPEN listener may close or restart the loader; the number then differs, and progress of
    // the old load must not overwrite that of the new one.
    const auto load = _loadNumber;
    if (!std::exchange(_opened, true)) {
        dispatch(LoadEvent::OPEN);
    }
    if (load == _loadNumber) {
        _progress = progress;
        dispatch(LoadEvent::PROGRESS, progress);
    }
}

void UrlLoader::finish(UrlResponse response) {
    // Any listener may close the loader or start it anew.
    const auto stillLoading = [this, load = _loadNumber] { return load == _loadNumber; };
    // To the transport an error page is a complete answer. Here a 404 becomes the error "HTTP
    // status 404", and its body is not handed on.
    if (response.status >= FIRST_ERROR_STATUS) {
        response.error = fmt::format("HTTP status {}", response.status);
    }
    const LoadProgress whole{response.body.size(), response.body.size()};
    // Makes sure that a good load has sent OPEN and a final PROGRESS. After 500 of 500 bytes
    // nothing is repeated; after 500 of 0 (unknown), 500 of 500 follows; an empty file still sends
    // 0 of 0.
    if (response.error.empty() && (!_opened || _progress != whole)) {
        advance(whole);
    }
    if (stillLoading() && response.status != 0) {
        // A listener that throws must not leave the load without its end.
        MainLoop::instance().guard([&] { dispatch(LoadEvent::HTTP_STATUS, response.status); });
    }
    if (stillLoading()) {
        response.error.empty() ? received(std::move(response.body)) : fail(response.error);
    }
}

}
