#pragma once

#include "platform/core/Callback.h"

#include <cstdint>

namespace quarrow::inline lumo {

/// Measures the frame rate.
class FPSCounter final : public Object {
public:
    /// The window of the average, in seconds.
    static constexpr int DURATION_USED_FOR_AVG = 3;

    void start();
    void stop();
    /// Called after every counted frame.
    void setTickCallback(const Callback<>& callback) { _tickCallback = callback; }

    /// 0 until the first window has closed.
    int averageFps() const { return _session.averageFps; }
    int instantFps() const { return _session.instantFps; }
    int maxFps() const { return _session.maxFps; }
    int minFps() const { return _session.minFps; }
    /// Seconds between the last two frames.
    double currentTimeDiff() const { return _session.frameSeconds; }
    /// Seconds from start() to stop(), or to now.
    double sessionDuration() const;
    int sessionFPS() const;
    bool running() const { return _running; }

    void dispose() override;

private:
    struct Session {
        std::int64_t startMs = 0;
        std::int64_t stopMs = 0;
        std::int64_t lastFrameMs = 0;
        int frames = 0;
        double frameSeconds = 0;
        double windowSeconds = 0;
        int windowFrames = 0;
        int averageFps = 0;
        int instantFps = 0;
        int maxFps = 0;
        int minFps = 0;
    };

    void onFrame();
    void addToWindow(double seconds);

    Session _session;
    Callback<> _tickCallback;
    bool _running = false;
};

}
