/*
 * Generates a grid's solution from numbered noise seeds and keeps the result until the next
 * generation. `grid()` generates on first use, while `updateGrid()` does so on each call; both go
 * through `randomizeGrid`, which has the generator ask `seedOf` for seeds. A seed depends on the
 * shared seed base, the record id and the generation counter, so these must be in place before
 * generating.
 */
#include "domain/gamedata/BoRandomGrid.h"

#include "domain/gamedata/RecordFields.h"
#include "domain/puzzle/GridGenerator.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr double DEFAULT_SCALE = 0.5;
constexpr double SEED_BASE_STEP = 100'000'000;
constexpr double SEED_OFFSET = 87'654'321;
constexpr double SEEDS_PER_GENERATION = 100;
constexpr int UNSEEDED_VARIANTS = 1000;
constexpr double LOW_SOLVABLE_RATE = 0.1;

struct SeedBase {
    int value = 7;
};

void reportLowSolvableRate(int id, const GridGenerator::Outcome& outcome) {
    const double rate = static_cast<double>(outcome.validCount) / outcome.tries;
    if (rate < LOW_SOLVABLE_RATE) {
        Log::debug(fmt::format("id {} solvable rate is too low: {} % ( {} / {} )", id,
                               numberToText(toInt32(rate * 1000) / 10.0), outcome.validCount, outcome.tries));
    }
}

}

BoRandomGrid::BoRandomGrid(Description description, double scale, int difficulty)
    : BoDataGrid(std::move(description)), _scale(scale), _difficulty(difficulty) {}

Ref<BoRandomGrid> BoRandomGrid::fromObject(const Json& record) {
    const Json gridData = jsonParseGridData(record);
    // The scale is cut to hundredths; a record without grid data gets 0.5.
    const double scale = gridData.is_null() ? DEFAULT_SCALE : toInt32(fields::number(gridData, "scale") * 100) / 100.0;
    return make<BoRandomGrid>(describe(record, gridData), scale, fields::integer(record, "difficulty", -1));
}

int BoRandomGrid::Seed() {
    return Runtime::get<SeedBase>().value;
}

void BoRandomGrid::setSeed(int seed) {
    Runtime::get<SeedBase>().value = seed;
}

int BoRandomGrid::diffBound(int difficulty) {
    return GridGenerator::diffBound(difficulty);
}

const std::optional<ReferenceGrid>& BoRandomGrid::grid() {
    return _randomizedGrid ? _randomizedGrid : updateGrid();
}

const std::optional<ReferenceGrid>& BoRandomGrid::updateGrid() {
    randomizeGrid();
    return _randomizedGrid;
}

// With base 7, id 12, counter 0 and attempt 3 the variant is 1203 and the seed 800,000,000 +
// 87,654,321 + 1203 = 887,655,524. The sum is made in doubles because from a base of 20 on it
// exceeds the int range.
std::int32_t BoRandomGrid::seedOf(int attempt) const {
    const double variant = Seed() != 0 ? SEEDS_PER_GENERATION * id() + SEEDS_PER_GENERATION * _tries + attempt
                                       : RandomSource::instance().below(UNSEEDED_VARIANTS);
    return toInt32((Seed() + 1.0) * SEED_BASE_STEP + SEED_OFFSET + variant);
}

GridInfo BoRandomGrid::randomizeGrid(int maxTries) {
    // The unused mark -1 must not reach `seedOf`: it would take 100 off the variant and land on
    // the seeds of the previous id.
    if (_tries == -1) {
        _tries = 0;
    }
    if (displayTraces) {
        Log::debug(fmt::format("generate grid difficulty {}", _difficulty));
    }

    // A negative threshold asks for half the cells, rounded down: 12 of a 5 x 5 grid.
    const GridGenerator generator{.width = width(),
                                  .height = height(),
                                  .scale = _scale,
                                  .filledCells = threshold() >= 0 ? threshold() : width() * height() / 2,
                                  .difficulty = _difficulty,
                                  .solvable = solvable(),
                                  .gridTemplate = refGrid()};
    auto outcome = generator.generate(maxTries, [this](int attempt) { return seedOf(attempt); });
    // Raised only after generating, since `seedOf` reads the counter for every attempt.
    _tries = toInt32(_tries + 1.0);
    if (solvable()) {
        reportLowSolvableRate(id(), outcome);
    }
    _randomizedGrid = std::move(outcome.best.grid);
    return outcome.best.info;
}

// The copy takes the current scale and difficulty but neither counter nor solution, so it starts
// again from -1.
Ref<BoDataGrid> BoRandomGrid::clone() const {
    return make<BoRandomGrid>(description(), _scale, _difficulty);
}

}
