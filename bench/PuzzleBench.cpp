#include "domain/puzzle/GridGenerator.h"

#include <benchmark/benchmark.h>

namespace quarrow {
namespace {

constexpr int SIDE = 20;
constexpr int MAX_TRIES = 100;
constexpr int UNREACHABLE_DIFFICULTY = -1;

/// No candidate is ever accepted, so all the tries run. It has to fit into one frame of 16 ms.
/// The arguments are the noise's scale and the share of filled cells, both in per cent.
void GenerateLargestGridAtWorst(benchmark::State& state) {
    const GridGenerator generator{.width = SIDE,
                                  .height = SIDE,
                                  .scale = static_cast<double>(state.range(0)) / 100,
                                  .filledCells = static_cast<int>(SIDE * SIDE * state.range(1) / 100),
                                  .difficulty = UNREACHABLE_DIFFICULTY};
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(generator.generate(MAX_TRIES, std::identity()));
    }
}

BENCHMARK(GenerateLargestGridAtWorst)->ArgsProduct({{8, 15, 28}, {50, 60}})->Unit(benchmark::kMillisecond);

}
}
