#include "app/launch/Launch.h"
#include "drive/Driver.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/host/Host.h"
#include "platform/render/Window.h"
#include "ui/screens/ScreenController.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace quarrow {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the game is watched once it has gone to the background.
constexpr auto BACKGROUND_WATCH = std::chrono::seconds(5);

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// What a fresh process did: the figure that its work returned, and the most memory that it held.
struct ChildRun {
    double figure = 0;
    double peakMb = 0;
};

/// Hands a child's figure to the bench and ends the child at once, from whichever thread it is on.
using Report = std::function<void(double)>;

/// Runs `work` in a process of its own, so that each run starts from the same memory and its peak is its own. The
/// child ends without unwinding, as the game's own process would at a kill.
ChildRun inChild(const std::function<void(const Report&)>& work) {
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Report report = [&](double figure) {
            [[maybe_unused]] const auto written = write(channel[1], &figure, sizeof figure);
            _exit(0);
        };
        try {
            work(report);
        } catch (...) {
        }
        _exit(1);
    }
    close(channel[1]);
    ChildRun run;
    const auto got = read(channel[0], &run.figure, sizeof run.figure);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got != sizeof run.figure) {
        throw std::runtime_error("the measured process failed (is there a display?)");
    }
    run.peakMb = usage.ru_maxrss / 1024.0;
    return run;
}

LaunchOptions gameOptions(const TemporaryFolder& data) {
    LaunchOptions options = Driver::defaults().game;
    options.dataDir = data.path();
    options.mute = true;
    return options;
}

bool startScreenIsUp() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && screens->isScreenOfTypeName("StartScreen");
}

/// The floor: a window of the game's size with its graphics context, and one frame shown.
void emptyWindow(const Report& report) {
    const auto start = Clock::now();
    const Runtime runtime;
    const TemporaryFolder data;
    const LaunchOptions options = gameOptions(data);
    Window::instance().open({.title = "empty", .width = options.windowWidth, .height = options.windowHeight});
    const Size size = Window::instance().sizeInPixels();
    Display::instance().resize(static_cast<int>(size.width), static_cast<int>(size.height));
    Display::instance().drawFrame();
    report(msSince(start));
}

/// Runs the game in its window from an empty data folder until the start screen has been drawn, then calls `there`
/// once.
void runGameUntilStartScreen(const std::function<void()>& there) {
    const TemporaryFolder data;
    Ref<Timer> watch;
    std::optional<std::uint64_t> upAtFrame;
    runInWindow(gameOptions(data), [&] {
        launchApplication();
        watch = MainLoop::instance().every(1, {Runtime::owner(), [&] {
                                                   const std::uint64_t frame = MainLoop::instance().frameCount();
                                                   if (!upAtFrame && startScreenIsUp()) {
                                                       upAtFrame = frame;
                                                   } else if (upAtFrame && frame > *upAtFrame) {
                                                       watch->cancel();
                                                       there();
                                                   }
                                               }});
    });
}

/// From nothing to the start screen's first frame, in the game's own window on the real clock.
void launch(const Report& report) {
    const auto start = Clock::now();
    runGameUntilStartScreen([&] { report(msSince(start)); });
}

/// The share of one core that the whole process, all its threads, spends once the game is in the background.
void background(const Report& report) {
    std::atomic<bool> behind = false;
    std::thread watcher([&] {
        while (!behind) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const double before = cpuSeconds();
        std::this_thread::sleep_for(BACKGROUND_WATCH);
        report((cpuSeconds() - before) / std::chrono::duration<double>(BACKGROUND_WATCH).count() * 100);
    });
    watcher.detach();
    runGameUntilStartScreen([&] {
        Lifecycle::instance().setActive(false);
        behind = true;
    });
}

/// Launch beside an empty window: the times to the first frame, and the peak memory of each process.
void BM_Launch(benchmark::State& state) {
    double windowMs = 0;
    double gameMs = 0;
    double windowMb = 0;
    double gameMb = 0;
    for (auto _ : state) {
        const ChildRun window = inChild(emptyWindow);
        const ChildRun game = inChild(launch);
        state.SetIterationTime(game.figure / 1000);
        windowMs += window.figure;
        gameMs += game.figure;
        windowMb = std::max(windowMb, window.peakMb);
        gameMb = std::max(gameMb, game.peakMb);
    }
    state.counters["empty_window_ms"] = windowMs / static_cast<double>(state.iterations());
    state.counters["launch_ms"] = gameMs / static_cast<double>(state.iterations());
    state.counters["launch_per_window"] = gameMs / windowMs;
    state.counters["empty_window_peak_mb"] = windowMb;
    state.counters["launch_peak_mb"] = gameMb;
    state.counters["extra_mb"] = gameMb - windowMb;
}
BENCHMARK(BM_Launch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// The game on its start screen in the background: the share of a core that it keeps using.
void BM_Background(benchmark::State& state) {
    double percent = 0;
    for (auto _ : state) {
        percent = std::max(percent, inChild(background).figure);
        state.SetIterationTime(std::chrono::duration<double>(BACKGROUND_WATCH).count());
    }
    state.counters["core_percent"] = percent;
}
BENCHMARK(BM_Background)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}
}
