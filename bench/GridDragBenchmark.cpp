#include "BenchSupport.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/MapState.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "features/play/GameController.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/Display.h"
#include "platform/inject/Context.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace quarrow {
namespace {

using bench::bean;
using bench::realMsOf;

constexpr int SIDE = 20;
constexpr int OWNED = 2;
constexpr std::array BOOSTERS{13, 15, 16, 74, 76, 77, 78};
constexpr double SCRIPT_BUDGET_MS = 2;
constexpr int DRAW_CALL_BUDGET = 40;
constexpr int MOST_SECONDS_TO_START = 30;

/// The first star step of the main quest that is one grid of the largest size.
std::pair<Ref<BoMap>, int> largestStep() {
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID)) {
        const int steps = static_cast<int>(map->positions().steps().size());
        for (int index = 0; index < steps; ++index) {
            const Ref<BoStep> step = MapState::stepAt(*map, index);
            const BoGrid& grid = *step->grids().front();
            if (step->type() == BoStep::TYPE_STAR && step->grids().size() == 1 && grid.width() == SIDE &&
                grid.height() == SIDE && !grid.hasTimeLimit()) {
                return {map, index};
            }
        }
    }
    throw std::runtime_error("no step of one 20x20 grid");
}

/// Records the steps before that one as won, as a player who has come so far.
void winStepsUpTo(const BoMap& last, int stepIndex) {
    bench::winMainQuestStepsUntil(
        [&](const BoMap& map, int step, int) { return map.id() == last.id() && step == stepIndex; });
}

void tapButton(Driver& game, std::string_view name) {
    const auto button = Look::take().button(name);
    if (!button) {
        throw std::runtime_error("no button " + std::string(name));
    }
    game.tap(button->bounds.center());
    game.advance(1100);
}

/// Starts the grid with the booster panel shown, crosses instead of filling so that no trap ends a drag, and sets a
/// freeze and a scatter going.
GridLook enterLargestGrid(Driver& game) {
    game.launch();
    game.advance(4000);
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    const auto [map, stepIndex] = largestStep();
    winStepsUpTo(*map, stepIndex);
    TamselDataStore::instance().setTutoHeavy(true);
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
    bean<HpModel>("hpModel")->winHp(3);
    for (const int id : BOOSTERS) {
        bean<GameModel>("gameModel")->boostersInventory()->addBooster(id, OWNED);
    }
    bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
    bean<SessionModel>("sessionModel")->setCurrentMap(map);
    bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
    const Ref<GameController> controller = bean<GameController>("gameController");
    controller->goToStep(stepIndex);
    // The step's mission waits for a tap.
    for (int second = 0; !controller->isPlaying(); ++second) {
        if (second == MOST_SECONDS_TO_START) {
            throw std::runtime_error("the grid does not start");
        }
        game.advance(1000);
        if (MessageBoxManager::instance().messageBoxCount() > 0) {
            game.tap({512, 600});
        }
    }
    game.advance(1000);
    tapButton(game, "item_booster_freeze_time");
    tapButton(game, "item_booster_solver_scatter");
    tapButton(game, "icon_mark");
    // The first choice of the cross tool explains it.
    if (MessageBoxManager::instance().messageBoxCount() > 0) {
        game.key({.key = Key::Back});
        game.advance(1000);
    }
    return GridLook::take().value();
}

bool differsAround(const Pixels& before, const Pixels& after, Point center, int half) {
    const Matrix toWindow = Driver::referenceToWindow();
    const Point corner = toWindow.apply(center - Point{half / 2.0, half / 2.0});
    const Point across = toWindow.apply(center + Point{half / 2.0, half / 2.0});
    for (int y = static_cast<int>(corner.y); y < static_cast<int>(across.y); ++y) {
        for (int x = static_cast<int>(corner.x); x < static_cast<int>(across.x); ++x) {
            const std::size_t offset = before.offsetOf(x, y);
            if (!std::equal(before.rgba.begin() + offset, before.rgba.begin() + offset + Pixels::BYTES_PER_PIXEL,
                            after.rgba.begin() + offset)) {
                return true;
            }
        }
    }
    return false;
}

/// One frame an iteration: the finger moves on by one cell, row after row, each row one drag. Script time counts the
/// touch's handling, the frame's logic and its recording; a touch is late when the pixels of its cell are still those
/// of the frame before. One touch in ten is looked at, as reading the pixels back takes longer than the frame.
void draggingAcrossTheLargestGrid(benchmark::State& state) {
    // The software rasteriser then draws on this thread, and its workers do not share the processor with the script
    // that is measured, as a graphics card would not. It has to be said before the graphics context is made.
    setenv("LP_NUM_THREADS", "0", 0);
    Driver game;
    const GridLook grid = enterLargestGrid(game);
    Display& display = Display::instance();
    // The first picture since the grid began.
    game.frames(1);
    std::vector<double> scriptMs;
    int drawCalls = 0;
    int checked = 0;
    int late = 0;
    int cell = 0;
    for (auto _ : state) {
        const int column = cell % SIDE;
        const Point at = grid.centers.at(static_cast<std::size_t>(cell % (SIDE * SIDE)));
        const bool check = cell % 10 == 5;
        const Pixels before = check ? display.capture() : Pixels{};
        double script = realMsOf([&] { column == 0 ? game.press(at) : game.move(at); });
        const FrameTimings frame = game.frames(1);
        script += frame.scriptMs.front();
        if (column == SIDE - 1) {
            script += realMsOf([&] { game.release(at); });
        }
        state.SetIterationTime(script / 1000);
        scriptMs.push_back(script);
        drawCalls = std::max(drawCalls, frame.mostDrawCalls);
        if (check) {
            ++checked;
            late += differsAround(before, display.capture(), at, grid.pitch / 2) ? 0 : 1;
        }
        ++cell;
    }
    std::ranges::sort(scriptMs);
    const double p99 = scriptMs.at(scriptMs.size() * 99 / 100);
    state.counters["p50ScriptMs"] = scriptMs.at(scriptMs.size() / 2);
    state.counters["p99ScriptMs"] = p99;
    state.counters["drawCalls"] = drawCalls;
    state.counters["lateTouches"] = late;
    state.counters["touchesLooked"] = checked;
    if (p99 >= SCRIPT_BUDGET_MS || drawCalls > DRAW_CALL_BUDGET || late > 0) {
        const std::string report = "over budget: " + std::to_string(p99) +
                                   " ms of script at the 99th percentile (2), " + std::to_string(drawCalls) +
                                   " draw calls (40), " + std::to_string(late) + " of " + std::to_string(checked) +
                                   " touches late (0)";
        state.SkipWithError(report.c_str());
    }
}

BENCHMARK(draggingAcrossTheLargestGrid)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}
}
