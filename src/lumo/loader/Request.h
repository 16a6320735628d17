#pragma once

#include "lumo/loader/ILoader.h"
#include "platform/core/Timer.h"

namespace quarrow::inline lumo {

/// What a request tells the manager about the try under way. All but an error status end the try.
struct TryReport {
    enum class Kind { Complete, IoError, ErrorStatus, SecurityError, CorruptedFile, Timeout };

    Kind kind;
    int status = 0;
    /// For a time-out: there has been none before it.
    bool firstTry = false;
};

/// A loader in the manager's queue, with the tries that it has left and the time-out that watches the current one.
class Request final : public Object {
public:
    /// The time-out of every try until one has timed out; the request's own applies from then on.
    static constexpr double MIN_TIMEOUT = 30'000;

    using Reporter = Callback<const Ref<Request>&, const TryReport&>;

    Request(const Ref<ILoader>& loader, int tries, int rank, double timeoutMs, const Reporter& reporter)
        : numOfRetry(tries), priority(rank), _loader(loader), _timeoutMs(timeoutMs), _reporter(reporter) {}

    const Ref<ILoader>& loader() const { return _loader; }
    /// From makeRequest() until the manager has dealt with the end of the try.
    bool running() const { return _running; }
    /// Whether a try has timed out.
    bool delayed() const { return !_first; }

    /// Starts a try. One that is held back launches nothing, and can only time out.
    void makeRequest(bool heldBack);
    /// Stops watching the loader and waits for the next try.
    void endTry();
    /// Forgets any time-out and raises the tries left to `count`, or sets them to it when that is mandatory.
    void restore(int count, bool mandatory = false);

    int numOfRetry;
    int priority;

private:
    void watchLoader();
    void unregisterEvents();
    void armTimeout();
    void onStatus(int status);
    void onTimeout();
    void reportEnd(const TryReport& report);

    Ref<ILoader> _loader;
    double _timeoutMs;
    Reporter _reporter;
    Ref<Timer> _timer;
    bool _first = true;
    bool _running = false;
};

}
