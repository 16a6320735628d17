#pragma once

#include "platform/events/CommonEvents.h"
#include "platform/events/EventDispatcher.h"
#include "platform/files/Transport.h"

namespace quarrow::inline platform {

/// A load sends OPEN, PROGRESS any number of times and HTTP_STATUS if a server answered. It ends with exactly one of
/// COMPLETE, IO_ERROR and SECURITY_ERROR; one that cannot start sends only its error.
namespace LoadEvent {
inline constexpr EventType<> OPEN{"open"};
inline constexpr EventType<LoadProgress> PROGRESS{"progress"};
inline constexpr EventType<int> HTTP_STATUS{"httpStatus"};
inline constexpr EventType<> COMPLETE = CommonEvent::COMPLETE;
/// The errors carry their text.
inline constexpr EventType<std::string> IO_ERROR{"ioError"};
/// The address leaves the application directory, or is of a kind that is never loaded.
inline constexpr EventType<std::string> SECURITY_ERROR{"securityError"};
}

/// Whether the address is an http or https one.
bool isWebAddress(std::string_view url);

/// Loads the bytes behind an address. No event is sent inside load(), and a running load keeps its loader alive.
class UrlLoader : public EventDispatcher {
public:
    /// Gives up any load that is under way and starts from the beginning.
    void load(const UrlRequest& request);
    /// Gives up the load, which then sends nothing more.
    void close();

    bool loading() const { return static_cast<bool>(_keepAlive); }
    const std::string& url() const { return _url; }
    const LoadProgress& progress() const { return _progress; }

    /// What the last load received.
    const Bytes& bytes() const { return _bytes; }
    Bytes takeBytes() { return std::exchange(_bytes, {}); }
    /// The bytes as UTF-8, without a byte order mark.
    std::string text() const;

    void dispose() override;

protected:
    /// Begins a load that fetches nothing.
    void restart(std::string url);
    /// All bytes are there. An override must end the load, now or later, with complete() or fail().
    virtual void received(Bytes bytes);
    void complete();
    void fail(const std::string& reason, const EventType<std::string>& error = LoadEvent::IO_ERROR);

    /// A callback that does nothing once the present load has been given up or has ended.
    template <class... Args, class Function>
    Callback<Args...> whileLoading(Function function) {
        return {this, [this, function, load = _loadNumber](Args... args) {
                    if (load == _loadNumber) {
                        function(std::move(args)...);
                    }
                }};
    }

private:
    void advance(const LoadProgress& progress);
    void finish(UrlResponse response);

    std::string _url;
    Bytes _bytes;
    LoadProgress _progress;
    bool _opened = false;
    std::uint64_t _loadNumber = 0;
    Ref<Object> _transfer;
    Ref<Object> _keepAlive;
};

}
