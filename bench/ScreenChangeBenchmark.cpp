#include "BenchSupport.h"
#include "drive/Driver.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/ThreadTime.h"
#include "ui/screens/ScreenController.h"

#include <benchmark/benchmark.h>

namespace quarrow {
namespace {

/// The frames that a change takes, from the tap to the new screens in place, with room to spare.
constexpr int FRAMES_A_CHANGE = 150;
constexpr double FRAME_BUDGET_MS = 16;

/// The script's time in the worst frame of a change, on the clock and in processor time.
struct WorstFrame {
    double ms = 0;
    double cpuMs = 0;
};

double worstOf(const std::vector<double>& frames, double firstExtra) {
    double worst = frames.empty() ? firstExtra : frames.front() + firstExtra;
    for (const double ms : frames) {
        worst = std::max(worst, ms);
    }
    return worst;
}

/// The route's own call counts in its first frame.
WorstFrame worstFrameOf(Driver& game, const bench::Route& route) {
    const double cpuBefore = threadCpuMs();
    const double callMs = bench::realMsOf(route.take);
    const double callCpuMs = threadCpuMs() - cpuBefore;
    const FrameTimings timings = game.frames(FRAMES_A_CHANGE);
    // What the arrival left on screen goes before the next change.
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game.advance(1500);
    return {.ms = worstOf(timings.scriptMs, callMs), .cpuMs = worstOf(timings.scriptCpuMs, callCpuMs)};
}

/// Every route between the navigation screens, again and again: the counters are the worst frame of each route
/// over all runs, on the clock and in processor time, which other programs on the machine do not swell, and whether
/// all of them kept within a 60 Hz frame.
void BM_ScreenChange(benchmark::State& state) {
    Driver game;
    bench::launchAsSeasonedPlayer(game);
    std::map<std::string, WorstFrame> worst;
    for (auto _ : state) {
        double slowest = 0;
        for (const bench::Route& route : bench::navigationRoutes()) {
            const WorstFrame frame = worstFrameOf(game, route);
            worst[route.name].ms = std::max(worst[route.name].ms, frame.ms);
            worst[route.name].cpuMs = std::max(worst[route.name].cpuMs, frame.cpuMs);
            slowest = std::max(slowest, frame.ms);
        }
        state.SetIterationTime(slowest / 1000);
    }
    WorstFrame overall;
    for (const auto& [name, frame] : worst) {
        state.counters[name + "_ms"] = frame.ms;
        state.counters[name + "_cpu_ms"] = frame.cpuMs;
        overall.ms = std::max(overall.ms, frame.ms);
        overall.cpuMs = std::max(overall.cpuMs, frame.cpuMs);
    }
    state.counters["worst_frame_ms"] = overall.ms;
    state.counters["worst_frame_cpu_ms"] = overall.cpuMs;
    state.counters["within_budget"] = overall.cpuMs < FRAME_BUDGET_MS ? 1 : 0;
}
BENCHMARK(BM_ScreenChange)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}
}
