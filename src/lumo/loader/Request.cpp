/*
 * Runs the tries of one loader: makeRequest() listens, launches and arms the timer, and the first
 * ending to arrive goes to the reporter. The manager then calls endTry() before another try can
 * start.
 */
#include "lumo/loader/Request.h"

#include "platform/core/MainLoop.h"

namespace quarrow::inline lumo {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

}

void Request::makeRequest(bool heldBack) {
    // Set first, because armTimeout() arms nothing for a request that is not running.
    _running = true;
    armTimeout();
    if (!heldBack) {
        watchLoader();
        _loader->launch();
    }
}

void Request::endTry() {
    unregisterEvents();
    _running = false;
}

void Request::restore(int count, bool mandatory) {
    // With 2 tries left and a count of 1, the request keeps 2, but drops to 1 when mandatory.
    numOfRetry = mandatory ? count : std::max(numOfRetry, count);
    _first = true;
}

void Request::watchLoader() {
    using enum TryReport::Kind;
    const std::pair<EventName, TryReport::Kind> endings[] = {
        {LoadEvent::COMPLETE, Complete},
        {LoadEvent::IO_ERROR, IoError},
        {ILoader::IO_ERROR, IoError},
        {LoadEvent::SECURITY_ERROR, SecurityError},
        {ILoader::CORRUPTED_FILE_EVENT, CorruptedFile},
    };
    for (const auto& ending : endings) {
        _loader->addListener(ending.first, {this, [this, kind = ending.second] { reportEnd({kind}); }});
    }
    _loader->on(LoadEvent::HTTP_STATUS, this, &Request::onStatus);
    // Progress restarts the timer, so a slow load survives as long as data keeps coming.
    _loader->on(LoadEvent::PROGRESS, this, &Request::armTimeout);
}

void Request::unregisterEvents() {
    _loader->offAll(this);
    disposeAndReset(_timer);
}

void Request::armTimeout() {
    disposeAndReset(_timer);
    if (_running && _loader->remote()) {
        _timer = MainLoop::instance().after(_first ? MIN_TIMEOUT : _timeoutMs, {this, &Request::onTimeout});
    }
}

void Request::onStatus(int status) {
    if (status >= FIRST_ERROR_STATUS) {
        _reporter(this, {.kind = TryReport::Kind::ErrorStatus, .status = status});
    }
}

void Request::onTimeout() {
    const bool firstTry = _first;
    if (firstTry) {
        _loader->dispatch(ILoader::TIMEOUT_ERROR);
    }
    // Cleared before the report, so that delayed() is already true when the manager chooses
    // between an immediate and a postponed retry.
    _first = false;
    reportEnd({.kind = TryReport::Kind::Timeout, .firstTry = firstTry});
}

void Request::reportEnd(const TryReport& report) {
    // An earlier listener of the loader may have closed it.
    if (_running) {
        // Must precede the report, which may start the next try with new listeners and a new
        // timer.
        unregisterEvents();
        _reporter(this, report);
    }
}

}
