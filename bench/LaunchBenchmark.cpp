#include "BenchSupport.h"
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

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace quarrow {
namespace {

/// How long the game is watched once it has gone to the background.
constexpr auto BACKGROUND_WATCH = std::chrono::seconds(5);
/// Lets the loads that the start screen began come to an end first.
constexpr auto BACKGROUND_SETTLING = std::chrono::seconds(1);

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
void emptyWindow() {
    const Runtime runtime;
    const TemporaryFolder data;
    const LaunchOptions options = gameOptions(data);
    Window::instance().open({.title = "empty", .width = options.windowWidth, .height = options.windowHeight});
    const Size size = Window::instance().sizeInPixels();
    Display::instance().resize(static_cast<int>(size.width), static_cast<int>(size.height));
    Display::instance().drawFrame();
    bench::report(0);
}

/// Runs the game in its window from an empty data folder until the start screen has been drawn, then calls `there`
/// once.
void runGameUntilStartScreen(const std::function<void()>& there) {
    const TemporaryFolder data;
    Ref<Timer> watch;
    std::optional<std::uint64_t> upAtFrame;
    const auto launchAndWatch = [&] {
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
    };
    runInWindow(gameOptions(data), {.launch = launchAndWatch});
}

/// From nothing to the start screen's first frame, in the game's own window on the real clock.
void launch() {
    runGameUntilStartScreen([] { bench::report(0); });
}

/// The share of one core that the whole process, all its threads, spends once the game is in the background.
void background() {
    std::atomic<bool> behind = false;
    std::thread watcher([&] {
        while (!behind) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(BACKGROUND_SETTLING);
        const double before = cpuSeconds();
        std::this_thread::sleep_for(BACKGROUND_WATCH);
        bench::report((cpuSeconds() - before) / std::chrono::duration<double>(BACKGROUND_WATCH).count() * 100);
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
        const bench::ChildRun window = bench::measureProbe("window");
        const bench::ChildRun game = bench::measureProbe("launch");
        state.SetIterationTime(game.readyMs / 1000);
        windowMs += window.readyMs;
        gameMs += game.readyMs;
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
        percent = std::max(percent, bench::measureProbe("background").figure);
        state.SetIterationTime(std::chrono::duration<double>(BACKGROUND_WATCH).count());
    }
    state.counters["core_percent"] = percent;
}
BENCHMARK(BM_Background)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}

int bench::runProbe(std::string_view name) {
    static const std::map<std::string_view, void (*)()> PROBES{
        {"window", emptyWindow},
        {"launch", launch},
        {"background", background},
        {"layers", [] { bench::report(bench::tenLayersFrameMs(bench::LAYERS_FRAMES_BESIDE)); }}};
    const auto probe = PROBES.find(name);
    if (probe == PROBES.end()) {
        return 2;
    }
    probe->second();
    return 1;
}
}
