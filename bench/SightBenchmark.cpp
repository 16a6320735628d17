#include "BenchSupport.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "drive/Player.h"
#include "drive/Tour.h"
#include "platform/core/MainLoop.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace quarrow {
namespace {

constexpr int FRAMES_A_SIGHT = 120;
/// A second of each sight drawn as the window draws it, only where it changes.
constexpr int FRAMES_COUNTED = 60;
constexpr double FRAME_BUDGET_MS = 16;
/// The first page of the phone's levels, its tutorial, and into the next page.
constexpr int PHONE_LEVELS = 20;
constexpr int PHONE_WIDTH = 640;
constexpr int PHONE_HEIGHT = 960;

/// What the frames of one sight cost, the most over its visits.
struct SightCost {
    /// The 99th percentile of the script's time, on the clock and in processor time.
    double scriptP99Ms = 0;
    double scriptCpuP99Ms = 0;
    /// The median whole frame, and the floor's, measured right beside it, at the sight's worst visit.
    double frameMs = 0;
    double floorMs = 0;
    /// The most that the renderer drew in a second of the sight.
    bench::Drawn drawn;

    double perFloor() const { return floorMs > 0 ? frameMs / floorMs : 0; }
};

/// A frame that cost the script much processor time, what was on show then and the sight met last before it.
struct WorstFrame {
    FrameTime time;
    std::string shown;
    std::string after;
};

/// The frames between sights that are listed with the figures, the worst first.
constexpr std::size_t WORST_LISTED = 5;

std::string shownNow() {
    const Look look = Look::take();
    return fmt::format("{} {}", fmt::join(look.screens, " "), fmt::join(look.popups, " "));
}

/// Follows a play: at each sight, the frames of that sight drawn as the window draws them; in between, from the first
/// sight on, every frame that time runs, screen changes and grid starts among them, walked as a drawing would walk it.
class SightMeter {
public:
    explicit SightMeter(Driver& game) : _game(game) { watchFrames(); }
    ~SightMeter() { _game.timeEachFrame({}); }
    SightMeter(const SightMeter&) = delete;
    SightMeter& operator=(const SightMeter&) = delete;

    /// The sight's frames, and then the floor in a fresh process, so that both meet the same load of the machine.
    void measure(const std::string& sight) {
        // Those frames are walked by the measure itself.
        _game.timeEachFrame({});
        const auto nextFrame = [this] { _game.advance(MainLoop::FRAME_MS); };
        const bench::FrameCosts costs = bench::measureFrames(FRAMES_A_SIGHT, nextFrame);
        const bench::Drawn drawn = bench::drawnOver(FRAMES_COUNTED, nextFrame);
        watchFrames();
        _lastSight = sight;
        const SightCost visit{.scriptP99Ms = bench::percentile(costs.scriptMs, 0.99),
                              .scriptCpuP99Ms = bench::percentile(costs.scriptCpuMs, 0.99),
                              .frameMs = bench::percentile(costs.wholeMs, 0.5),
                              .floorMs = bench::measureProbe("layers").figure};
        SightCost& cost = _sights[sight];
        cost.scriptP99Ms = std::max(cost.scriptP99Ms, visit.scriptP99Ms);
        cost.scriptCpuP99Ms = std::max(cost.scriptCpuP99Ms, visit.scriptCpuP99Ms);
        cost.drawn.keepMost(drawn);
        if (visit.perFloor() > cost.perFloor()) {
            cost.frameMs = visit.frameMs;
            cost.floorMs = visit.floorMs;
        }
    }

    /// The counters, and each sight's figures on the error stream, one line each.
    void report(benchmark::State& state, const std::string& layout) const {
        std::pair<std::string, SightCost> worstScript;
        std::pair<std::string, SightCost> worstFrame;
        for (const auto& [sight, cost] : _sights) {
            std::fprintf(stderr,
                         "%s %-70s script p99 %6.3f ms, processor %6.3f ms; frame %6.2f ms, floor %6.2f ms; "
                         "drawn %5.1f %%, layers %5.1f a second, %5.1f %%\n",
                         layout.c_str(), sight.c_str(), cost.scriptP99Ms, cost.scriptCpuP99Ms, cost.frameMs,
                         cost.floorMs, cost.drawn.windowPercent, cost.drawn.layersASecond, cost.drawn.layerPercent);
            // A screen met by the game's own road, with nothing over it.
            if (sight.ends_with("Screen") && sight.find(' ') == std::string::npos) {
                state.counters[sight + "_drawn_percent"] = cost.drawn.windowPercent;
                state.counters[sight + "_layers_a_second"] = cost.drawn.layersASecond;
                state.counters[sight + "_layer_percent"] = cost.drawn.layerPercent;
            }
            if (cost.scriptCpuP99Ms > worstScript.second.scriptCpuP99Ms) {
                worstScript = {sight, cost};
            }
            if (cost.perFloor() > worstFrame.second.perFloor()) {
                worstFrame = {sight, cost};
            }
        }
        state.counters["sights"] = static_cast<double>(_sights.size());
        state.counters["worst_script_p99_ms"] = worstScript.second.scriptP99Ms;
        state.counters["worst_script_cpu_p99_ms"] = worstScript.second.scriptCpuP99Ms;
        state.counters["worst_frame_ms"] = worstFrame.second.frameMs;
        state.counters["its_ten_layers_ms"] = worstFrame.second.floorMs;
        state.counters["worst_frame_per_floor"] = worstFrame.second.perFloor();
        state.counters["launch_worst_cpu_ms"] = _launchWorst.time.scriptCpuMs;
        state.counters["frames_between"] = _framesTimed;
        state.counters["over_16ms_cpu"] = _framesOverBudget;
        state.counters["over_16ms"] = _framesOverBudgetOnClock;
        state.counters["over_16ms_writing"] = _framesOverBudgetWriting;
        for (const WorstFrame& frame : _worst) {
            std::fprintf(stderr, "%s frame between sights: processor %6.2f ms, clock %6.2f ms, on %s after %s\n",
                         layout.c_str(), frame.time.scriptCpuMs, frame.time.scriptMs, frame.shown.c_str(),
                         frame.after.c_str());
        }
        state.counters["worst_between_cpu_ms"] = _worst.empty() ? 0 : _worst.front().time.scriptCpuMs;
        state.counters["worst_between_ms"] = _worstOnClockMs;
        state.SetLabel(fmt::format("script: {}; frame: {}; between: {}", worstScript.first, worstFrame.first,
                                   _worst.empty() ? "" : _worst.front().shown));
    }

private:
    /// The frames before the first sight are the launch's, which its own figure bounds.
    void watchFrames() {
        _game.timeEachFrame([this](const FrameTime& frame) {
            if (_sights.empty()) {
                if (frame.scriptCpuMs > _launchWorst.time.scriptCpuMs) {
                    _launchWorst = {.time = frame, .shown = shownNow()};
                }
                return;
            }
            ++_framesTimed;
            _framesOverBudget += frame.scriptCpuMs > FRAME_BUDGET_MS ? 1 : 0;
            if (frame.scriptMs > FRAME_BUDGET_MS) {
                ++_framesOverBudgetOnClock;
                _framesOverBudgetWriting += frame.blocksWritten > 0 ? 1 : 0;
            }
            _worstOnClockMs = std::max(_worstOnClockMs, frame.scriptMs);
            noteAmongWorst(frame);
        });
    }

    void noteAmongWorst(const FrameTime& frame) {
        const auto slower = [](const WorstFrame& one, const WorstFrame& other) {
            return one.time.scriptCpuMs > other.time.scriptCpuMs;
        };
        if (_worst.size() == WORST_LISTED && frame.scriptCpuMs <= _worst.back().time.scriptCpuMs) {
            return;
        }
        const WorstFrame noted{.time = frame, .shown = shownNow(), .after = _lastSight};
        _worst.insert(std::ranges::upper_bound(_worst, noted, slower), noted);
        if (_worst.size() > WORST_LISTED) {
            _worst.pop_back();
        }
    }

    Driver& _game;
    std::map<std::string, SightCost> _sights;
    WorstFrame _launchWorst;
    std::vector<WorstFrame> _worst;
    std::string _lastSight;
    double _worstOnClockMs = 0;
    int _framesTimed = 0;
    int _framesOverBudget = 0;
    int _framesOverBudgetOnClock = 0;
    /// Of those, the frames in which the script thread waited for the disk to take a write.
    int _framesOverBudgetWriting = 0;
};

/// A new player's tour of the tablet game: the tutorial map and the next, a lost step, every menu of the map, the
/// offers and the other screens.
void BM_FrameAtEachSightOnTablet(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        SightMeter meter(game);
        const TourReport tour =
            Tour(game, {.onSight = [&meter](const std::string& sight) { meter.measure(sight); }}).run();
        meter.report(state, "tablet");
        if (!tour.errors.empty()) {
            state.SkipWithError(("the tour met an error: " + tour.errors.front()).c_str());
        }
    }
}
BENCHMARK(BM_FrameAtEachSightOnTablet)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A new player of the phone layout, in a window 640 by 960: the tutorial page, its levels and into the next page.
void BM_FrameAtEachSightOnPhone(benchmark::State& state) {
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
        meter.report(state, "phone");
    }
}
BENCHMARK(BM_FrameAtEachSightOnPhone)->Iterations(1)->Unit(benchmark::kMillisecond);

}
}
