#pragma once

#include "domain/gamedata/BoDataGrid.h"
#include "domain/puzzle/GridInfo.h"

#include <cstdint>

namespace quarrow::inline domain {

/// A grid record whose solution is generated on the device: the same for the same record, seed base and counter.
class BoRandomGrid : public BoDataGrid {
public:
    static constexpr int MAX_TRIES = 100;

    BoRandomGrid(Description description, double scale, int difficulty);
    static Ref<BoRandomGrid> fromObject(const Json& record);

    /// The seed base of all random grids, 7 unless set. With 0 the grids differ from run to run.
    [[nodiscard]] static int Seed();
    static void setSeed(int seed);
    [[nodiscard]] static int diffBound(int difficulty);

    /// The size of the noise's features, as a share of the grid's.
    [[nodiscard]] double scale() const { return _scale; }
    void setScale(double scale) { _scale = scale; }
    /// The difficulty aimed at.
    [[nodiscard]] int difficulty() const { return _difficulty; }
    void setDifficulty(int difficulty) { _difficulty = difficulty; }
    /// -1 until it is set or first used; every generation adds 1.
    [[nodiscard]] int tries() const override { return _tries; }
    void setTries(int tries) override { _tries = tries; }

    const std::optional<ReferenceGrid>& grid() override;
    const std::optional<ReferenceGrid>& updateGrid() override;
    /// Generates the next solution and gives its rating.
    GridInfo randomizeGrid(int maxTries = MAX_TRIES);
    /// The noise seed of one attempt of the next generation.
    [[nodiscard]] std::int32_t seedOf(int attempt) const;

    [[nodiscard]] Ref<BoDataGrid> clone() const override;

    bool displayTraces = true;

private:
    double _scale;
    int _difficulty;
    int _tries = -1;
    std::optional<ReferenceGrid> _randomizedGrid;
};

}
