/*
 * Measures the display's frames and brings the game into the states that benches start from.
 * `measureFrames` times frames that are forced to redraw, while `drawnOver` counts what is redrawn
 * without forcing; both leave the script's part of a frame to a callback. The routes and the quest
 * steps act on the running game through its beans, looked up at the time of use, so they need a
 * game whose context already exists.
 */
#include "BenchSupport.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/tutorial/TutorialState.h"
#include "features/play/GameController.h"
#include "platform/core/MainLoop.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace quarrow::bench {

double realMsOf(const std::function<void()>& work) {
    // The steady clock does not jump when the time of day is set. Time in which the thread merely
    // waits counts as well.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every frame adds one entry to each of the three lists, so the same index in each belongs to the
// same frame.
FrameCosts measureFrames(int count, const std::function<void()>& runFrame) {
    Display& display = Display::instance();
    FrameCosts costs;
    for (int frame = 0; frame < count; ++frame) {
        // Without this, a screen on which nothing changed would have little or nothing to draw,
        // and its frames would look too cheap.
        display.invalidate();
        const FrameTime script = Driver::timed([&] {
            runFrame();
            display.recordFrame();
        });
        costs.scriptMs.push_back(script.scriptMs);
        costs.scriptCpuMs.push_back(script.scriptCpuMs);
        costs.wholeMs.push_back(script.scriptMs + realMsOf([&] {
                                    display.presentFrame();
                                    // Reading the pixels back holds the clock until they are
                                    // drawn, and `DoNotOptimize` keeps the otherwise unused result
                                    // alive.
                                    benchmark::DoNotOptimize(Renderer::instance().readFrame());
                                }));
    }
    return costs;
}

// Each field is compared on its own, so the result can mix measures: 10 percent with 5 layers and
// 4 percent with 9 layers become 10 percent with 9 layers.
void Drawn::keepMost(const Drawn& other) {
    windowPercent = std::max(windowPercent, other.windowPercent);
    layersASecond = std::max(layersASecond, other.layersASecond);
    layerPercent = std::max(layerPercent, other.layerPercent);
}

Drawn drawnOver(int count, const std::function<void()>& runFrame) {
    constexpr double PERCENT = 100;
    Display& display = Display::instance();
    // From the frame as it stands, which the measure before may have drawn or not.
    display.drawFrame();
    const ClassicStage& window = ClassicStage::instance();
    const double pixels = window.stageWidth() * window.stageHeight();
    double drawn = 0;
    double layers = 0;
    double layerPixels = 0;
    for (int frame = 0; frame < count; ++frame) {
        runFrame();
        display.drawFrame();
        const RenderStatistics& statistics = display.statistics();
        drawn += double(statistics.pixelsRedrawn);
        layers += statistics.layersDrawn;
        layerPixels += double(statistics.layerPixelsDrawn);
    }
    // The sums become averages over the frames, so `count` has to be above zero. For example, 120
    // layers over 60 frames are 2 a frame, which at 60 Hz makes 120 a second.
    return {.windowPercent = PERCENT * drawn / (pixels * count),
            .layersASecond = layers * MainLoop::FRAME_RATE / count,
            .layerPercent = PERCENT * layerPixels / (pixels * count)};
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes the nearest rank and never a value between two neighbours: for 5 values and a share of
    // 0.5, ceil(2.5) - 1 gives index 2, the third smallest. The index is unsigned, so the list
    // must not be empty and the share has to be above 0.
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

double tenLayersFrameMs(int frames) {
    constexpr int LAYERS = 10;
    constexpr int WIDTH = 1024;
    constexpr int HEIGHT = 768;
    const Runtime runtime;
    Display::instance().resize(WIDTH, HEIGHT);
    const auto picture = make<Texture>(make<Bitmap>(WIDTH, HEIGHT, true, 0x80C0A060));
    for (int layer = 0; layer < LAYERS; ++layer) {
        GpuStage::instance().addChild(make<Image>(picture));
    }
    // The median keeps a few slow frames from raising the floor. `frames` has to be at least 1 for
    // there to be one.
    return percentile(measureFrames(frames, [] { MainLoop::instance().runFrame(); }).wholeMs, 0.5);
}

namespace {

Ref<GameController> flow() {
    return bean<GameController>("gameController");
}

Ref<BoMap> currentMap() {
    return bean<ProgressController>("progressController")->season().firstNonCompleteMap(SeasonState::mainSaga());
}

}

const std::vector<Route>& navigationRoutes() {
    // Built once, on the first call. The lambdas hold no part of the game and find it when they
    // are taken, so the list does not tie itself to one launch. The last way ends on the start
    // screen, where the first begins, so the round can be walked again.
    static const std::vector<Route> ROUTES{
        {"start_to_map", "map", [] { flow()->goToMap(currentMap()); }},
        {"map_to_selector", "selector", [] { flow()->goToMapSelector(false); }},
        {"selector_to_map", "map", [] { flow()->goToMap(currentMap()); }},
        {"map_to_bonus_page", "bonus_page",
         [] { flow()->goToPage(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1)); }},
        {"bonus_page_to_map", "map", [] { flow()->goToMap(currentMap()); }},
        {"map_to_gallery", "gallery", [] { flow()->goToGallery(); }},
        {"gallery_to_map", "map", [] { flow()->gotoMapOrPage(); }},
        {"map_to_grid", "grid",
         [] { flow()->goToStep(bean<GameplaySessionController>("gameplaySessionController")->level()); }},
        {"grid_to_map", "map", [] { flow()->goToCurrentMap(); }},
        {"map_to_start", "start", [] { flow()->goToStartScreen(); }},
    };
    return ROUTES;
}

// `stop` is asked before a step is recorded, and `won` runs on across the maps: if each map had 40
// steps, stopping at `won == 90` would leave step 10 of the third map as the first unwon. If
// `stop` never returns true, the whole main quest is won.
void winMainQuestStepsUntil(const std::function<bool(const BoMap& map, int step, int won)>& stop) {
    ProgressController& progress = *bean<ProgressController>("progressController");
    int won = 0;
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID)) {
        progress.mapCreateProgress(map->id());
        const int steps = static_cast<int>(map->positions().steps().size());
        bool stopped = false;
        // The bound is tested first, so `stop` never sees a step past the map's end; a map that
        // runs out leaves `stopped` false and the next one follows.
        for (int step = 0; step < steps && !(stopped = stop(*map, step, won)); ++step, ++won) {
            progress.mapProgressCache()->addScore(1, map->id(), step);
        }
        // Done before the break, so that the map where it stops is reset like those before it.
        progress.mapProgressFromId(map->id())->resetNewProgress();
        progress.mapProgressFromId(map->id())->resetNewHighScore();
        if (stopped) {
            break;
        }
    }
    progress.save();
}

void launchAsSeasonedPlayer(Driver& game) {
    constexpr int STEPS_WON = 90;
    constexpr double LAUNCH_MS = 5000;
    game.launch();
    game.advance(LAUNCH_MS);
    // This looks up beans in the running game's context, so it has to follow the launch.
    becomeSeasonedPlayer(STEPS_WON);
}

void becomeSeasonedPlayer(int steps) {
    // `won` is the number of steps already recorded, so exactly `steps` of them are won, or all if
    // the quest has fewer.
    winMainQuestStepsUntil([steps](const BoMap&, int, int won) { return won == steps; });
    TamselDataStore::instance().setTutoHeavy(true);
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
    TamselDataStore::instance().setBonusTutoStage(2);
    const auto gameModel = bean<GameModel>("gameModel");
    const ProgressController& progress = *bean<ProgressController>("progressController");
    // Read after the steps are won, so that the boosters match the new progress.
    for (const int booster : progress.unlockedBoosters()) {
        gameModel->rewardedBoostersInventory()->addBooster(booster);
    }
    gameModel->hpCache()->winHp(gameModel->hpCache()->hpMaxGD());
    gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
}

}
