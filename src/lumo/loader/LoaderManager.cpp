/*
 * Drives a load from addLoader() to its end. A loader gets one Request in the queue, which
 * startWaiting() starts when its rank has room; a local file is started directly. The request
 * answers through onReport(), which leads the end of a try to onComplete() or, after a failure, to
 * retry(), where the tries left are counted down. Success and final failure both pass through
 * remove(), which frees the place and starts whatever waits. A time-out also sets a flag that cuts
 * later loads to one try until something completes.
 */
#include "lumo/loader/LoaderManager.h"

#include "lumo/errors/ErrorsManager.h"
#include "lumo/loader/DataLoaderSequencer.h"
#include "lumo/loader/Registry.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

constexpr double RETRY_DELAY_STEP_MS = 1000;
/// The statuses after which another try is pointless.
constexpr int FINAL_STATUSES[] = {400, 403, 404};

void trace(std::string_view what, const Ref<ILoader>& loader) {
    Log::debug(fmt::format("{}{}", what, loader->url()));
}

// The loader's preset becomes the handling flags: the default preset asks for a server log and a
// throw, while getWSNoErrorHandler() asks for neither and marks the error as a warning.
void reportError(const Ref<ILoader>& loader, const BaseError& error) {
    const LoaderPreset& preset = loader->settings();
    ErrorsManager::instance().handleError(
        error, {.serverLog = !preset.silentError, .throws = !preset.allowError, .isWarning = preset.allowError});
}

}

LoaderManager& LoaderManager::instance() {
    return Runtime::get<LoaderManager>();
}

void LoaderManager::addLoaderWithPreset(const Ref<ILoader>& loader, const LoaderPreset& preset) {
    loader->setSettings(preset);
    addLoader(loader, preset.retryCount, preset.priority, preset.timeout);
}

void LoaderManager::addLoader(const Ref<ILoader>& loader, int tries, int priority, double timeoutMs) {
    if (loader->remote()) {
        trace("** build loadermanager request ", loader);
    }
    if (loader->url().empty()) {
        throw Error("Attempting to load a loader using null url!");
    }
    const int allowedTries = _down ? 1 : tries;
    Ref<Request> request = _queue.find(loader);
    if (request) {
        setLoaderPriority(loader, priority);
        request->restore(allowedTries, _down);
    } else {
        const Request::Reporter reporter{this, &LoaderManager::onReport};
        request = make<Request>(loader, allowedTries, priority, timeoutMs, reporter);
        _queue.add(request);
        trace("    >> ADD - ", loader);
    }
    if (loader->remote()) {
        startWaiting();
    } else {
        // A local file does not go through next(), so a full rank cannot hold it up, yet while
        // running it counts towards the limit of its rank.
        makeRequest(request);
    }
}

void LoaderManager::setLoaderPriority(const Ref<ILoader>& loader, int priority) {
    const Ref<Request> request = _queue.find(loader);
    // A running request stays where it is, because the limit counts the running requests of each
    // rank. A waiting one has to be taken out and added again, since add() reads the priority only
    // once to choose the rank.
    if (request && !request->running() && request->priority != priority) {
        _queue.remove(request);
        request->priority = priority;
        _queue.add(request);
    }
}

void LoaderManager::closeLoader(const Ref<ILoader>& loader) {
    if (const Ref<Request> request = _queue.find(loader)) {
        // Done before close(), so that the request no longer listens when the loader closes. A
        // loader that is not queued is still closed.
        remove(request);
    }
    if (!loader->isClosed()) {
        loader->close();
    }
}

bool LoaderManager::updateSequencer(const Ref<DataLoaderSequencer>& sequencer, bool startAtOnce) {
    // Replacing a sequencer takes two calls: one with null, which disposes of the old one and its
    // data, then one with the new.
    if (_sequencer && sequencer) {
        return false;
    }
    if (_sequencer) {
        _sequencer->disposeAndDestroyLoadedData();
    }
    _sequencer = sequencer;
    if (sequencer && startAtOnce) {
        sequencer->launch();
    }
    return true;
}

void LoaderManager::startWaiting() {
    // The loop ends because makeRequest() marks each request as running, even one that is held
    // back, so next() cannot return it twice.
    while (const Ref<Request> request = _queue.next()) {
        makeRequest(request);
    }
}

void LoaderManager::makeRequest(const Ref<Request>& request) {
    Log::debug(fmt::format("loader manager [make request] {} {}", request->running(), _queue.toString()));
    if (!request->running()) {
        const bool holdingBack = lossy || (netStateObserverCollection && netStateObserverCollection->pooling());
        request->makeRequest(holdingBack && request->loader()->remote());
    }
}

void LoaderManager::remove(const Ref<Request>& request) {
    // The request must leave the queue before startWaiting(): endTry() has made it a waiting one,
    // which next() could otherwise pick again.
    request->endTry();
    _queue.remove(request);
    Log::debug("loader manager [remove request] " + _queue.toString());
    startWaiting();
}

void LoaderManager::announce(const Ref<ILoader>& loader, LoadVerdict verdict) {
    // A listener that throws must not leave the queue half updated.
    MainLoop::instance().guard([&] {
        dispatch(verdict == LoadVerdict::Success ? LoadingEvent::LM_SUCCESS : LoadingEvent::LM_FAIL, loader);
        loader->onLoadingEvent(verdict);
    });
}

void LoaderManager::onReport(const Ref<Request>& request, const TryReport& report) {
    const Ref<ILoader>& loader = request->loader();
    const bool shown = loader->settings().displayError();
    switch (report.kind) {
    case TryReport::Kind::Complete:
        return onComplete(request);
    case TryReport::Kind::IoError:
        trace("XXXXXXX    IO error: ", loader);
        return retry(request, ResourceLoadError(loader->url(), "IOErrorEvent", shown));
    case TryReport::Kind::ErrorStatus:
        return onErrorStatus(request, report.status);
    case TryReport::Kind::SecurityError:
        trace("XXXXXXX    Security error: ", loader);
        // With one try left, the decrement in retry() reaches 0, so this failure is final however
        // many tries remained.
        request->numOfRetry = 1;
        return retry(request, ResourceLoadError(loader->url(), "SecurityErrorEvent", shown));
    case TryReport::Kind::CorruptedFile:
        return onCorruptedFile(request);
    case TryReport::Kind::Timeout:
        return onTimeout(request, report.firstTry);
    }
}

void LoaderManager::onComplete(const Ref<Request>& request) {
    _down = false;
    trace("    << DONE - ", request->loader());
    // The request is still queued and running while the listeners are called; its place is freed
    // only afterwards.
    announce(request->loader(), LoadVerdict::Success);
    remove(request);
    request->loader()->done();
}

void LoaderManager::onErrorStatus(const Ref<Request>& request, int status) {
    const Ref<ILoader>& loader = request->loader();
    trace("XXXXXXX    Status error: ", loader);
    if (std::ranges::count(FINAL_STATUSES, status) > 0) {
        // An error status does not end the try, so nothing is retried here; the next failure
        // reported for this request becomes the final one. Set before reportError(), which may
        // throw.
        request->numOfRetry = 1;
    }
    reportError(loader,
                HTTPResourceLoadError(loader->url(), "HTTPStatusEvent", status, loader->settings().displayError()));
}

void LoaderManager::onCorruptedFile(const Ref<Request>& request) {
    const Ref<ILoader>& loader = request->loader();
    trace("XXXXXXX    Currupted file error: ", loader);
    // Cuts off the suffix of an earlier try; without one, find() gives npos and the whole address
    // is kept. With three tries, "a.png" becomes "a.png?retry=0" after the first failure and
    // "a.png?retry=1" after the second. The queue finds requests by loader, so the new address
    // does not lose this one.
    const std::string file = loader->url().substr(0, loader->url().find(CACHE_BREAKER_STRING));
    loader->urlRequest().url = fmt::format("{}{}{}", file, CACHE_BREAKER_STRING, RETRY_COUNT - request->numOfRetry);
    retry(request,
          CorruptedFileError(file, loader->bytesLoaded(), "ExtenderLoaderEvent", loader->settings().displayError()));
}

void LoaderManager::onTimeout(const Ref<Request>& request, bool firstTry) {
    const Ref<ILoader>& loader = request->loader();
    trace("XXXXXXX    timeout error: ", loader);
    const std::string text = fmt::format("request {} has been timeouted", loader->url());
    if (firstTry) {
        reportError(loader, TimeoutError(text, false));
    }
    _down = true;
    retry(request, TimeoutError(text, loader->settings().displayError()));
}

void LoaderManager::retry(const Ref<Request>& request, const BaseError& error) {
    // The count includes the try that has just failed: starting from 3 it goes 2, 1, 0, which
    // makes three tries in all.
    if (--request->numOfRetry <= 0) {
        // Removed first, so that a listener can add the loader again; reported last, because that may throw.
        remove(request);
        announce(request->loader(), LoadVerdict::Failure);
        trace("Handle retry failed! - ", request->loader());
        reportError(request->loader(), error);
        return;
    }
    // Called while this request still counts as running, so that it is not picked up and started
    // again ahead of the delay below.
    startWaiting();
    request->endTry();
    if (!request->delayed()) {
        retryIfWaiting(request);
    } else if (request->numOfRetry < RETRY_COUNT) {
        // The pause grows with the tries used: 1000 ms with two left, (3 - 1) * 1000 = 2000 ms
        // with one left. Meanwhile the request is an ordinary waiting one, which startWaiting()
        // may launch earlier.
        const double delayMs = (RETRY_COUNT - request->numOfRetry) * RETRY_DELAY_STEP_MS;
        MainLoop::instance().after(delayMs, {this, [this, request] { retryIfWaiting(request); }});
    }
}

void LoaderManager::retryIfWaiting(const Ref<Request>& request) {
    // During the delay the loader may have been closed, or closed and added again under a new
    // request; only the request that is still queued may start.
    if (_queue.find(request->loader()) == request) {
        makeRequest(request);
    }
}

}
