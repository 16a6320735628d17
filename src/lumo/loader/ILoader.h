#pragma once

#include "lumo/loader/LoaderPreset.h"
#include "platform/files/UrlLoader.h"

namespace quarrow::inline lumo {

class ILoader;

/// The verdicts of the loading manager, each with the loader that it is about.
namespace LoadingEvent {
/// On the manager.
inline constexpr EventType<Ref<ILoader>> LM_SUCCESS{"LoadingManSuccess"};
inline constexpr EventType<Ref<ILoader>> LM_FAIL{"loadingManFail"};
/// On the loader: what its caller listens to.
inline constexpr EventType<Ref<ILoader>> LOADER_SUCCESS{"loaderLoadingSuccess"};
inline constexpr EventType<Ref<ILoader>> LOADER_FAIL{"loaderLoadingFail"};
}

enum class LoadVerdict { Success, Failure };

/// One load that the LoaderManager runs. A loader only reports what happens, with the platform's LoadEvents; the
/// manager decides what comes of it.
class ILoader : public EventDispatcher {
public:
    /// The display loader's own errors.
    static constexpr EventType<std::string> IO_ERROR{"io_error"};
    static constexpr EventType<> CORRUPTED_FILE_EVENT{"corrupted_file"};
    /// The first try has timed out.
    static constexpr EventType<> TIMEOUT_ERROR{"timeout_error"};

    UrlRequest& urlRequest() { return _request; }
    const std::string& url() const { return _request.url; }
    /// Whether the address lies outside the application directory.
    bool remote() const;

    /// Starts the load from the beginning.
    virtual void launch();
    /// Sends the manager's verdict on this loader as LOADER_SUCCESS or LOADER_FAIL.
    virtual void onLoadingEvent(LoadVerdict verdict);
    /// Stops the load and takes the loader out of the manager.
    void close();
    void done() { _launched = false; }
    bool isClosed() const { return _closed; }
    bool isLaunched() const { return _launched; }
    std::size_t bytesLoaded() const { return _source->progress().bytesLoaded; }

    /// A loader that was given none counts as critical.
    const LoaderPreset& settings() const { return _settings; }
    void setSettings(const LoaderPreset& preset) { _settings = preset; }

    void dispose() override;

protected:
    ILoader(UrlRequest request, const Ref<UrlLoader>& source) : _source(source), _request(std::move(request)) {}

    void forward(Event& event) { relay(event); }

    /// What does the fetching.
    Ref<UrlLoader> _source;
    bool _closed = false;

private:
    UrlRequest _request;
    LoaderPreset _settings;
    bool _launched = false;
};

}
