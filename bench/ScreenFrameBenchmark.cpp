#include "BenchSupport.h"
#include "drive/Driver.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Workers.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace quarrow {
namespace {

using bench::realMsOf;

constexpr int FRAMES_MEASURED = 300;
/// Long enough for every arrival's clips and popups to have ended.
constexpr double SETTLE_MS = 4000;
constexpr int FLOOR_LAYERS = 10;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

struct FrameCosts {
    std::vector<double> scriptMs;
    std::vector<double> wholeMs;
};

/// Runs frames as the window does, each drawn even when nothing has changed and waited for until its pixels are
/// there: the script's share, less the workers' jobs, and the whole frame.
FrameCosts measureFrames(const std::function<void()>& runFrame) {
    Display& display = Display::instance();
    const Workers& workers = Workers::instance();
    FrameCosts costs;
    for (int frame = 0; frame < FRAMES_MEASURED; ++frame) {
        display.invalidate();
        const double workedBefore = workers.inlineWorkMs();
        const double script = realMsOf([&] {
                                  runFrame();
                                  display.recordFrame();
                              }) -
                              (workers.inlineWorkMs() - workedBefore);
        costs.scriptMs.push_back(script);
        costs.wholeMs.push_back(script + realMsOf([&] {
                                    display.presentFrame();
                                    benchmark::DoNotOptimize(Renderer::instance().readFrame());
                                }));
    }
    return costs;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

/// The floor: ten half-transparent pictures that each cover the whole frame, blended over one another.
double tenLayersFrameMs() {
    const Runtime runtime;
    Display::instance().resize(WIDTH, HEIGHT);
    const auto picture = make<Texture>(make<Bitmap>(WIDTH, HEIGHT, true, 0x80C0A060));
    for (int layer = 0; layer < FLOOR_LAYERS; ++layer) {
        GpuStage::instance().addChild(make<Image>(picture));
    }
    return percentile(measureFrames([] { MainLoop::instance().runFrame(); }).wholeMs, 0.5);
}

/// Each navigation screen once it has settled: the script's time of a frame at the 99th percentile, and the median
/// whole frame beside the floor's, all measured in this run on the same renderer.
void BM_FrameOnEachScreen(benchmark::State& state) {
    const double floorMs = tenLayersFrameMs();
    Driver game;
    bench::launchAsSeasonedPlayer(game);
    std::map<std::string, double> scriptP99;
    std::map<std::string, double> frameMedian;
    for (auto _ : state) {
        for (const bench::Route& route : bench::navigationRoutes()) {
            route.take();
            game.advance(SETTLE_MS);
            std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
            game.advance(1000);
            const FrameCosts costs = measureFrames([&] { game.advance(MainLoop::FRAME_MS); });
            scriptP99[route.arrival] = std::max(scriptP99[route.arrival], percentile(costs.scriptMs, 0.99));
            frameMedian[route.arrival] = std::max(frameMedian[route.arrival], percentile(costs.wholeMs, 0.5));
        }
    }
    double worstScript = 0;
    double worstFrame = 0;
    for (const auto& [screen, ms] : scriptP99) {
        state.counters[screen + "_script_p99_ms"] = ms;
        state.counters[screen + "_frame_ms"] = frameMedian[screen];
        worstScript = std::max(worstScript, ms);
        worstFrame = std::max(worstFrame, frameMedian[screen]);
    }
    state.counters["ten_layers_frame_ms"] = floorMs;
    state.counters["worst_script_p99_ms"] = worstScript;
    state.counters["worst_frame_per_floor"] = worstFrame / floorMs;
}
BENCHMARK(BM_FrameOnEachScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}
}
