#pragma once

#include "lumo/loader/ILoader.h"
#include "lumo/loader/RequestQueue.h"

namespace quarrow::inline lumo {

class BaseError;
class DataLoaderSequencer;
class Registry;

/// The one queue through which files are loaded, retried and reported. A file of the application directory starts at
/// once and never times out; a remote one waits for a place in its rank. A queued loader is kept alive.
///
///     const auto loader = make<ExtendedLoader>(url);
///     loader->on(LoadingEvent::LOADER_SUCCESS, this, &Gallery::showPicture);
///     LoaderManager::instance().addLoaderWithPreset(loader, LoaderPreset::getSkippableAllowError());
class LoaderManager final : public EventDispatcher {
public:
    static constexpr int MAX_SIMULTANEOUS_REQUESTS = 3;
    static constexpr int RETRY_COUNT = 3;
    /// Added to the address of a corrupted file, so that no cache answers the next try.
    static constexpr std::string_view CACHE_BREAKER_STRING = "?retry=";

    static LoaderManager& instance();

    void addLoaderWithPreset(const Ref<ILoader>& loader, const LoaderPreset& preset);
    /// A loader that is already queued keeps its request, which gets its tries back.
    void addLoader(const Ref<ILoader>& loader, int tries = RETRY_COUNT, int priority = LoaderPreset::PRIORITY_NORMAL,
                   double timeoutMs = LoaderPreset::DEFAULT_TIMEOUT);
    /// Moves a waiting loader to the end of another rank.
    void setLoaderPriority(const Ref<ILoader>& loader, int priority);
    void closeLoader(const Ref<ILoader>& loader);

    /// False from a time-out until the next completion; meanwhile every new load gets a single try.
    bool isUp() const { return !_down; }

    /// The pictures of the current screens.
    const Ref<DataLoaderSequencer>& sequencer() const { return _sequencer; }
    /// Empties the slot, or fills it when it is empty; false when it is taken.
    bool updateSequencer(const Ref<DataLoaderSequencer>& sequencer, bool startAtOnce = true);

    /// A developer switch: remote requests are never launched, and time out.
    bool lossy = false;
    /// May hold remote requests back.
    Ref<Registry> netStateObserverCollection;

private:
    friend Maker;
    LoaderManager() = default;

    void startWaiting();
    void makeRequest(const Ref<Request>& request);
    void remove(const Ref<Request>& request);
    void announce(const Ref<ILoader>& loader, LoadVerdict verdict);

    void onReport(const Ref<Request>& request, const TryReport& report);
    void onComplete(const Ref<Request>& request);
    void onErrorStatus(const Ref<Request>& request, int status);
    void onCorruptedFile(const Ref<Request>& request);
    void onTimeout(const Ref<Request>& request, bool firstTry);
    void retry(const Ref<Request>& request, const BaseError& error);
    void retryIfWaiting(const Ref<Request>& request);

    RequestQueue _queue{MAX_SIMULTANEOUS_REQUESTS};
    Ref<DataLoaderSequencer> _sequencer;
    bool _down = false;
};

}
