#include "BenchSupport.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "drive/Player.h"
#include "drive/Tour.h"
#include "platform/core/MainLoop.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cstdio>
#include <map>

namespace quarrow {
namespace {

constexpr int FRAMES_A_SIGHT = 120;
constexpr double FRAME_BUDGET_MS = 16;
/// The first page of the phone's levels, its tutorial, and into the next page.
constexpr int PHONE_LEVELS = 20;
constexpr int PHONE_WIDTH = 640;
constexpr int PHONE_HEIGHT = 960;

/// What the frames of one sight cost, the most over its visits.
struct SightCost {
    double scriptP99Ms = 0;
    double frameMs = 0;
};

/// The frame that cost the script the most processor time, and what was on show then.
struct WorstFrame {
    FrameTime time;
    std::string shown;
};

std::string shownNow() {
    const Look look = Look::take();
    return fmt::format("{} {}", fmt::join(look.screens, " "), fmt::join(look.popups, " "));
}

/// Follows a play: at each sight, the frames of that sight drawn as the window draws them; in between, every frame
/// that time runs, screen changes and grid starts among them, walked as a drawing would walk it.
class SightMeter {
public:
    explicit SightMeter(Driver& game) : _game(game) { watchFrames(); }
    ~SightMeter() { _game.timeEachFrame({}); }
    SightMeter(const SightMeter&) = delete;
    SightMeter& operator=(const SightMeter&) = delete;

    void measure(const std::string& sight) {
        // Those frames are walked by the measure itself.
        _game.timeEachFrame({});
        const bench::FrameCosts costs =
            bench::measureFrames(FRAMES_A_SIGHT, [this] { _game.advance(MainLoop::FRAME_MS); });
        watchFrames();
        SightCost& cost = _sights[sight];
        cost.scriptP99Ms = std::max(cost.scriptP99Ms, bench::percentile(costs.scriptMs, 0.99));
        cost.frameMs = std::max(cost.frameMs, bench::percentile(costs.wholeMs, 0.5));
    }

    /// The counters, and each sight's figures on the error stream, one line each.
    void report(benchmark::State& state, const std::string& layout, double floorMs) const {
        std::pair<std::string, SightCost> worstScript;
        std::pair<std::string, SightCost> worstFrame;
        for (const auto& [sight, cost] : _sights) {
            std::fprintf(stderr, "%s %-70s script p99 %6.3f ms, whole frame %6.2f ms\n", layout.c_str(), sight.c_str(),
                         cost.scriptP99Ms, cost.frameMs);
            if (cost.scriptP99Ms > worstScript.second.scriptP99Ms) {
                worstScript = {sight, cost};
            }
            if (cost.frameMs > worstFrame.second.frameMs) {
                worstFrame = {sight, cost};
            }
        }
        state.counters["sights"] = static_cast<double>(_sights.size());
        state.counters["worst_script_p99_ms"] = worstScript.second.scriptP99Ms;
        state.counters["worst_frame_ms"] = worstFrame.second.frameMs;
        state.counters["ten_layers_frame_ms"] = floorMs;
        state.counters["worst_frame_per_floor"] = worstFrame.second.frameMs / floorMs;
        state.counters["frames_between"] = _framesTimed;
        state.counters["over_16ms_cpu"] = _framesOverBudget;
        state.counters["worst_between_cpu_ms"] = _worst.time.scriptCpuMs;
        state.counters["worst_between_ms"] = _worstOnClockMs;
        state.SetLabel(
            fmt::format("script: {}; frame: {}; between: {}", worstScript.first, worstFrame.first, _worst.shown));
    }

private:
    void watchFrames() {
        _game.timeEachFrame([this](const FrameTime& frame) {
            ++_framesTimed;
            _framesOverBudget += frame.scriptCpuMs > FRAME_BUDGET_MS ? 1 : 0;
            _worstOnClockMs = std::max(_worstOnClockMs, frame.scriptMs);
            if (frame.scriptCpuMs > _worst.time.scriptCpuMs) {
                _worst = {.time = frame, .shown = shownNow()};
            }
        });
    }

    Driver& _game;
    std::map<std::string, SightCost> _sights;
    WorstFrame _worst;
    double _worstOnClockMs = 0;
    int _framesTimed = 0;
    int _framesOverBudget = 0;
};

/// A new player's tour of the tablet game: the tutorial map and the next, a lost step, every menu of the map, the
/// offers and the other screens.
void BM_FrameAtEachSightOnTablet(benchmark::State& state) {
    const double floorMs = bench::tenLayersFrameMs();
    for (auto _ : state) {
        Driver game;
        SightMeter meter(game);
        const TourReport tour =
            Tour(game, {.onSight = [&meter](const std::string& sight) { meter.measure(sight); }}).run();
        meter.report(state, "tablet", floorMs);
        if (!tour.errors.empty()) {
            state.SkipWithError(("the tour met an error: " + tour.errors.front()).c_str());
        }
    }
}
BENCHMARK(BM_FrameAtEachSightOnTablet)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A new player of the phone layout, in a window 640 by 960: the tutorial page, its levels and into the next page.
void BM_FrameAtEachSightOnPhone(benchmark::State& state) {
    const double floorMs = bench::tenLayersFrameMs();
    DriverOptions options = Driver::defaults();
    options.game.layout = LayoutKind::Phone;
    options.game.windowWidth = PHONE_WIDTH;
    options.game.windowHeight = PHONE_HEIGHT;
    for (auto _ : state) {
        Driver game(options);
        SightMeter meter(game);
        Player player(game);
        player.watch([&meter](const std::string& sight) { meter.measure(sight); });
        game.launch();
        player.play(PHONE_LEVELS);
        meter.report(state, "phone", floorMs);
    }
}
BENCHMARK(BM_FrameAtEachSightOnPhone)->Iterations(1)->Unit(benchmark::kMillisecond);

}
}
