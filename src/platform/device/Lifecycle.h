#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline platform {

/// The application coming to the front, going to the background, being invoked and ending. The host feeds it.
class Lifecycle final : public EventDispatcher {
public:
    using Arguments = std::vector<std::string>;

    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    /// An invocation waits until somebody listens, so the one of the launch is never missed.
    static constexpr EventType<Arguments> INVOKE{"invoke"};
    static constexpr EventType<> EXITING{"exiting"};
    /// The status of a game that ended with its last saves lost.
    static constexpr int SAVES_LOST = 1;

    static Lifecycle& instance();

    /// True from the launch on.
    bool active() const { return _active; }
    /// Sends its event only on a change.
    void setActive(bool active);

    /// The event comes later, never inside this call.
    void invoke(Arguments arguments);

    /// Ends the application at once, without an event.
    void exit(int status = 0);
    /// Ends it as the window's close button does: goes to the background, announces the end and exits, with
    /// SAVES_LOST when the last saves failed.
    void close();

    /// Asks the system to keep the application running in the background, as a desktop does anyway.
    bool executeInBackground = false;

private:
    friend Maker;

    Lifecycle() = default;

    void listenersChanged(const EventName& type) override;
    void deliverInvocations();

    bool _active = true;
    std::vector<Arguments> _invocations;
};

}
