/*
 * Runs the benchmarks, or a single probe if the only argument is the probe option, which is taken
 * before the benchmark library parses anything.
 */
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]).starts_with(quarrow::bench::PROBE_OPTION)) {
        return quarrow::bench::runProbe(std::string_view(argv[1]).substr(quarrow::bench::PROBE_OPTION.size()));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
