#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Driver.h"
#include "features/play/GameController.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "ui/screens/ScreenController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace quarrow {
namespace {

/// Far enough for the map button, the bonus box and the gallery.
constexpr int STEPS_WON = 90;
/// The frames that a change takes, from the tap to the new screens in place, with room to spare.
constexpr int FRAMES_A_CHANGE = 150;
constexpr double FRAME_BUDGET_MS = 16;

template <class T>
Ref<T> bean(std::string_view id) {
    return Runtime::find<Context>()->bean<T>(id);
}

Ref<GameController> flow() {
    return bean<GameController>("gameController");
}

Ref<BoMap> currentMap() {
    return bean<ProgressController>("progressController")->season().firstNonCompleteMap(SeasonState::mainSaga());
}

struct Route {
    std::string name;
    std::function<void()> take;
};

/// Each leads from where the one before left the player.
const std::vector<Route>& routes() {
    static const std::vector<Route> ROUTES{
        {"start_to_map", [] { flow()->goToMap(currentMap()); }},
        {"map_to_selector", [] { flow()->goToMapSelector(false); }},
        {"selector_to_map", [] { flow()->goToMap(currentMap()); }},
        {"map_to_bonus_page", [] { flow()->goToPage(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1)); }},
        {"bonus_page_to_map", [] { flow()->goToMap(currentMap()); }},
        {"map_to_gallery", [] { flow()->goToGallery(); }},
        {"gallery_to_map", [] { flow()->gotoMapOrPage(); }},
        {"map_to_grid",
         [] { flow()->goToStep(bean<GameplaySessionController>("gameplaySessionController")->level()); }},
        {"grid_to_map", [] { flow()->goToCurrentMap(); }},
        {"map_to_start", [] { flow()->goToStartScreen(); }},
    };
    return ROUTES;
}

void prepare(Driver& game) {
    game.launch();
    game.advance(5000);
    ProgressController& progress = *bean<ProgressController>("progressController");
    int left = STEPS_WON;
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID)) {
        progress.mapCreateProgress(map->id());
        const int steps = std::min(left, static_cast<int>(map->positions().steps().size()));
        for (int step = 0; step < steps; ++step) {
            progress.mapProgressCache()->addScore(1, map->id(), step);
        }
        progress.mapProgressFromId(map->id())->resetNewProgress();
        progress.mapProgressFromId(map->id())->resetNewHighScore();
        if ((left -= steps) == 0) {
            break;
        }
    }
    progress.save();
    TamselDataStore::instance().setTutoHeavy(true);
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
    TamselDataStore::instance().setBonusTutoStage(2);
    const auto gameModel = bean<GameModel>("gameModel");
    for (const int booster : progress.unlockedBoosters()) {
        gameModel->rewardedBoostersInventory()->addBooster(booster);
    }
    gameModel->hpCache()->winHp(gameModel->hpCache()->hpMaxGD());
    gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
}

/// The script's time in the worst frame of a change, the route's own call counted in its first frame.
double worstFrameOf(Driver& game, const Route& route) {
    const auto start = std::chrono::steady_clock::now();
    route.take();
    const double callMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const FrameTimings timings = game.frames(FRAMES_A_CHANGE);
    double worst = callMs + (timings.scriptMs.empty() ? 0 : timings.scriptMs.front());
    for (const double ms : timings.scriptMs) {
        worst = std::max(worst, ms);
    }
    // What the arrival left on screen goes before the next change.
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game.advance(1500);
    return worst;
}

/// Every route between the navigation screens, again and again: the counters are the worst frame of each route
/// over all runs, and whether all of them kept within a 60 Hz frame.
void BM_ScreenChange(benchmark::State& state) {
    Driver game;
    prepare(game);
    std::map<std::string, double> worst;
    for (auto _ : state) {
        double slowest = 0;
        for (const Route& route : routes()) {
            const double ms = worstFrameOf(game, route);
            worst[route.name] = std::max(worst[route.name], ms);
            slowest = std::max(slowest, ms);
        }
        state.SetIterationTime(slowest / 1000);
    }
    double overall = 0;
    for (const auto& [name, ms] : worst) {
        state.counters[name + "_ms"] = ms;
        overall = std::max(overall, ms);
    }
    state.counters["worst_frame_ms"] = overall;
    state.counters["within_budget"] = overall < FRAME_BUDGET_MS ? 1 : 0;
}
BENCHMARK(BM_ScreenChange)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}
}
