#include "BenchSupport.h"
#include "drive/Driver.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace quarrow {
namespace {

constexpr int FRAMES_MEASURED = 300;
/// Two seconds, so that a pulse or a twinkle is seen through at least once.
constexpr int FRAMES_COUNTED = 120;
/// Long enough for every arrival's clips and popups to have ended.
constexpr double SETTLE_MS = 4000;

/// Each navigation screen once it has settled: the script's time of a frame at the 99th percentile, the median whole
/// frame beside the floor's, drawn right after it in a fresh process on the same renderer, and the share of the window
/// that the renderer draws a second once it draws only what changes.
void BM_FrameOnEachScreen(benchmark::State& state) {
    Driver game;
    bench::launchAsSeasonedPlayer(game);
    std::map<std::string, double> scriptP99;
    std::map<std::string, double> scriptCpuP99;
    std::map<std::string, double> perFloor;
    std::map<std::string, bench::Drawn> drawn;
    for (auto _ : state) {
        for (const bench::Route& route : bench::navigationRoutes()) {
            route.take();
            game.advance(SETTLE_MS);
            std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
            game.advance(1000);
            const bench::FrameCosts costs =
                bench::measureFrames(FRAMES_MEASURED, [&] { game.advance(MainLoop::FRAME_MS); });
            const double frameMs = bench::percentile(costs.wholeMs, 0.5);
            const double floorMs = bench::measureProbe("layers").figure;
            const bench::Drawn seen = bench::drawnOver(FRAMES_COUNTED, [&] { game.advance(MainLoop::FRAME_MS); });
            const std::string& screen = route.arrival;
            drawn[screen].keepMost(seen);
            scriptP99[screen] = std::max(scriptP99[screen], bench::percentile(costs.scriptMs, 0.99));
            scriptCpuP99[screen] = std::max(scriptCpuP99[screen], bench::percentile(costs.scriptCpuMs, 0.99));
            if (frameMs / floorMs > perFloor[screen]) {
                perFloor[screen] = frameMs / floorMs;
                state.counters[screen + "_frame_ms"] = frameMs;
                state.counters[screen + "_ten_layers_ms"] = floorMs;
            }
        }
    }
    double worstScript = 0;
    double worstFrame = 0;
    for (const auto& [screen, ms] : scriptCpuP99) {
        state.counters[screen + "_script_p99_ms"] = scriptP99[screen];
        state.counters[screen + "_script_cpu_p99_ms"] = ms;
        state.counters[screen + "_drawn_percent"] = drawn[screen].windowPercent;
        state.counters[screen + "_layers_a_second"] = drawn[screen].layersASecond;
        state.counters[screen + "_layer_percent"] = drawn[screen].layerPercent;
        worstScript = std::max(worstScript, ms);
        worstFrame = std::max(worstFrame, perFloor[screen]);
    }
    state.counters["worst_script_cpu_p99_ms"] = worstScript;
    state.counters["worst_frame_per_floor"] = worstFrame;
}
BENCHMARK(BM_FrameOnEachScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}
}
