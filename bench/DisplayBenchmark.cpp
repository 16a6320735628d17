/*
 * Times the display's script work and whole frames on two scenes: a swarm of small images cut from
 * one atlas, and a card that slides under a glow. Each bench makes its own runtime, puts its scene
 * on the GPU stage and passes control to `runFrames`. The scenes move themselves in listeners for
 * the GPU frame event, so the loop only has to run the main loop, record, present and read back.
 */
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Filters.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace quarrow {
namespace {

constexpr int IMAGE_COUNT = 2000;
constexpr int ATLAS_SIDE = 512;
constexpr int CELL = 32;
constexpr int CELLS_PER_ROW = ATLAS_SIDE / CELL;
constexpr Point CENTER{512, 384};

/// Atlas images that circle and spin, every one on every frame.
class Swarm : public Sprite {
private:
    void construct() override {
        const auto atlas = make<Texture>(make<Bitmap>(ATLAS_SIDE, ATLAS_SIDE, true, 0xC0FFC12E));
        for (int index = 0; index < IMAGE_COUNT; ++index) {
            const double column = index % CELLS_PER_ROW;
            // Both divisions are of whole numbers, and the last remainder wraps the rows: image
            // 300 gets column 12 and row 18 % 16 = 2, the same cell as image 44. The 2000 images
            // thus share 256 cells.
            const double row = index / CELLS_PER_ROW % CELLS_PER_ROW;
            _images.push_back(addChild(make<Image>(atlas->region({column * CELL, row * CELL, CELL, CELL}))));
        }
        on(DisplayEvent::GPU_FRAME, this, &Swarm::step);
    }

    void step() {
        _turn += 0.01;
        for (int index = 0; index < IMAGE_COUNT; ++index) {
            const Angle angle = Angle::fromRadians(_turn + index);
            // The radius grows with the index, from 0 for the first image to 192 for image 1000
            // and just under 384 for the last. Neighbours stand one radian apart, which spreads
            // them into a spiral.
            _images[index]->setPosition(CENTER + Point::polar(CENTER.y * index / IMAGE_COUNT, angle));
            _images[index]->setRotation(angle);
        }
    }

    std::vector<Ref<Image>> _images;
    double _turn = 0;
};

/// Runs whole frames, each until its pixels are there. The time reported is the script's: all but the drawing.
void runFrames(benchmark::State& state) {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Display& display = Display::instance();
    display.capture();
    Seconds total{};
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = Time::now();
        MainLoop::instance().runFrame();
        display.recordFrame();
        // Set before the frame is presented, so the reported time leaves out the drawing, while
        // `total` below takes in both.
        state.SetIterationTime(Seconds(Time::now() - start).count());
        display.presentFrame();
        benchmark::DoNotOptimize(Renderer::instance().readFrame());
        total += Time::now() - start;
        drawCalls = std::max(drawCalls, display.statistics().drawCalls);
    }
    state.counters["drawCalls"] = drawCalls;
    // The counter divides the sum by the iterations: 1200 ms over 300 frames show as 4.
    state.counters["frameMs"] = {total.count() * 1000, benchmark::Counter::kAvgIterations};
}

void movingAtlasImages(benchmark::State& state) {
    const Runtime runtime;
    GpuStage::instance().addChild(make<Swarm>());
    runFrames(state);
}

/// A card that slides over a background under a glow whose blur swings by `pulse`.
void glowingCard(benchmark::State& state, double pulse) {
    const Runtime runtime;
    GpuStage::instance().addChild(make<Image>(make<Bitmap>(1024, 768, false, 0x22B4F0)));
    const auto card = GpuStage::instance().addChild(make<Image>(make<Bitmap>(300, 400, true, 0xF0F8F2DC)));
    const auto glow = make<GlowFilter>();
    card->setFilter(glow);
    double frame = 0;
    // The listener refers to locals of this function, so the frames have to run before it returns,
    // as they do below.
    card->on(DisplayEvent::GPU_FRAME, card, [&] {
        card->setPosition(++frame, 100);
        // A pulse of 8 swings the blur between 14 and 30, about once in 63 frames; a pulse of 0
        // holds it at 22 while the card still slides.
        glow->setBlur(22 + pulse * std::sin(frame / 10));
    });
    runFrames(state);
}

void byFrames(benchmark::internal::Benchmark* benchmark) {
    // A fixed number of iterations makes every run play the same stretch of movement, and manual
    // time is what makes the library use the times set in `runFrames`.
    benchmark->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
}

BENCHMARK(movingAtlasImages)->Apply(byFrames);
BENCHMARK_CAPTURE(glowingCard, still, 0)->Apply(byFrames);
BENCHMARK_CAPTURE(glowingCard, pulsing, 8)->Apply(byFrames);

}
}
