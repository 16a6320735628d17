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

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quarrow {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the game is watched once it has gone to the background.
constexpr auto BACKGROUND_WATCH = std::chrono::seconds(5);
/// Lets the loads that the start screen began come to an end first.
constexpr auto BACKGROUND_SETTLING = std::chrono::seconds(1);

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// What a fresh process did: the figure that it printed, and the most memory that it held.
struct ChildRun {
    /// From the start of the process to its figure, as the bench saw it.
    double readyMs = 0;
    double figure = 0;
    double peakMb = 0;
};

/// The most memory that this process has held in its own address space. The count that its parent gets back when it
/// ends would not do: for a process started by posix_spawn it begins at the parent's own peak.
double ownPeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
    }
    throw std::runtime_error("no peak of memory in the process status");
}

/// Hands a probe's figure and its peak of memory to the bench, and ends its process at once, from whichever thread it
/// is on, without unwinding, as a kill would.
void report(double figure) {
    std::printf("%.6f %.3f\n", figure, ownPeakMb());
    std::fflush(stdout);
    _exit(0);
}

/// Runs this program again as one of the probes, so that each run starts from nothing and its peak is its own.
ChildRun measureProbe(const std::string& name) {
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    const std::string option = std::string(bench::PROBE_OPTION) + name;
    const auto start = Clock::now();
    std::array<char*, 3> arguments{const_cast<char*>("quarrow-bench"), const_cast<char*>(option.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (failed != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start a probe");
    }
    std::string printed;
    std::optional<double> readyMs;
    std::array<char, 64> buffer{};
    for (ssize_t got = 0; (got = read(channel[0], buffer.data(), buffer.size())) > 0;) {
        readyMs = readyMs.value_or(msSince(start));
        printed.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRun run;
    std::istringstream figures(printed);
    if (!readyMs || !(figures >> run.figure >> run.peakMb) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the " + name + " probe failed (is there a display?)");
    }
    run.readyMs = *readyMs;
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
void emptyWindow() {
    const Runtime runtime;
    const TemporaryFolder data;
    const LaunchOptions options = gameOptions(data);
    Window::instance().open({.title = "empty", .width = options.windowWidth, .height = options.windowHeight});
    const Size size = Window::instance().sizeInPixels();
    Display::instance().resize(static_cast<int>(size.width), static_cast<int>(size.height));
    Display::instance().drawFrame();
    report(0);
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
    runGameUntilStartScreen([] { report(0); });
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
        const ChildRun window = measureProbe("window");
        const ChildRun game = measureProbe("launch");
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
        percent = std::max(percent, measureProbe("background").figure);
        state.SetIterationTime(std::chrono::duration<double>(BACKGROUND_WATCH).count());
    }
    state.counters["core_percent"] = percent;
}
BENCHMARK(BM_Background)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}

int bench::runProbe(std::string_view name) {
    static const std::map<std::string_view, void (*)()> PROBES{
        {"window", emptyWindow}, {"launch", launch}, {"background", background}};
    const auto probe = PROBES.find(name);
    if (probe == PROBES.end()) {
        return 2;
    }
    probe->second();
    return 1;
}
}
