#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Timer.h"

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline platform {

/// An exception that has unwound to the main loop.
struct UncaughtError {
    std::exception_ptr exception;
    std::string message;
    /// Set by a handler that has dealt with the error; otherwise the loop logs it.
    bool handled = false;
    /// Set by a handler to keep the error from the handlers after it.
    bool stopped = false;
};

/// The order of the work of a frame, as priorities on MainLoop::frame. Ordinary listeners use GAME, the default.
namespace FramePriority {
inline constexpr int CLOCK = 3000;
inline constexpr int CLIPS = 2000;
inline constexpr int CLASSIC_TWEENS = 1000;
inline constexpr int GAME = 0;
inline constexpr int ANIMATION_CLOCK = -1000;
inline constexpr int BINDINGS = -2000;
}

/// Runs everything on the script thread: posted tasks, plain timers and frames. Each runs under guard, and unowned
/// objects are destroyed between them. The host (or a test) decides when to call runPending and runFrame.
class MainLoop {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

    static MainLoop& instance();

    /// Every frame, with the seconds since the one before.
    Signal<double> frame;
    /// After all the listeners of `frame`, before the frame is drawn.
    Signal<> frameEnd;
    Signal<UncaughtError&> uncaughtError;

    /// Runs the task soon, but never inside this call. Keeps its owner alive until then.
    void post(const Callback<>& task);
    Ref<Timer> after(double ms, const Callback<>& callback);
    Ref<Timer> every(double ms, const Callback<>& callback);

    /// Runs the function and hands whatever it throws to the uncaught-error handlers.
    void guard(const std::function<void()>& function);
    void report(const std::exception_ptr& exception);

    /// Ends the application once control is back in the loop.
    void exit(int status = 0) { _exitStatus = _exitStatus.value_or(status); }
    std::optional<int> exitStatus() const { return _exitStatus; }

    /// Runs the finished background work, the tasks posted so far and the timers that are due.
    void runPending();
    void runFrame();

    /// How long the host may sleep before runPending has something to do; none when nothing is scheduled.
    std::optional<double> idleMs() const;
    std::uint64_t frameCount() const { return _frameCount; }

private:
    void runTask(const std::function<void()>& task);
    void runDueTimers();

    std::deque<Callback<>> _tasks;
    std::vector<Ref<Timer>> _timers;
    std::optional<double> _lastFrameMs;
    std::uint64_t _frameCount = 0;
    std::optional<int> _exitStatus;
};

}
