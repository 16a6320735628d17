#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "domain/puzzle/ReferenceGrid.h"
#include "platform/core/Object.h"

#include <array>

namespace quarrow::inline domain {

struct GridSize {
    int width = 0;
    int height = 0;

    bool operator==(const GridSize&) const = default;
};

/// A grid record of the game data. This class serves the drawn pictures; BoRandomGrid generates its solutions.
class BoDataGrid : public Object {
public:
    static constexpr std::string_view TYPE_RANDOM = "random";
    static constexpr std::string_view TYPE_PIXEL_ART = "pixel_art";
    /// By type code and by size code, both from 1.
    static constexpr std::array TYPES{TYPE_RANDOM, TYPE_PIXEL_ART};
    static constexpr std::array<GridSize, 6> SIZES{{{5, 5}, {10, 10}, {15, 15}, {20, 20}, {7, 7}, {7, 10}}};

    struct Description {
        std::string_view type = TYPE_PIXEL_ART;
        int id = 0;
        GridSize size = SIZES[0];
        /// A picture's solution, or a random record's template.
        std::optional<ReferenceGrid> grid;
        /// The number of cells to fill; -1 for half of them.
        int threshold = -1;
        bool solvable = true;
        int refTime = 0;
    };

    explicit BoDataGrid(Description description);
    static Ref<BoDataGrid> fromObject(const Json& record);
    [[nodiscard]] static GridSize sizeToDimensions(int sizeCode);

    [[nodiscard]] std::string_view type() const { return _description.type; }
    [[nodiscard]] int id() const { return _description.id; }
    [[nodiscard]] int width() const { return _description.size.width; }
    [[nodiscard]] int height() const { return _description.size.height; }
    /// The seconds that earn one star on a bonus page.
    [[nodiscard]] int refTime() const { return _description.refTime; }
    [[nodiscard]] int threshold() const { return _description.threshold; }
    void setThreshold(int threshold) { _description.threshold = threshold; }
    [[nodiscard]] bool solvable() const { return _description.solvable; }
    void setSolvable(bool solvable) { _description.solvable = solvable; }
    /// The flag as the game data gave it.
    [[nodiscard]] bool solvableGD() const { return _solvableGD; }

    [[nodiscard]] const std::optional<ReferenceGrid>& refGrid() const { return _description.grid; }
    /// The current solution, and the one for a new game.
    virtual const std::optional<ReferenceGrid>& grid() { return refGrid(); }
    virtual const std::optional<ReferenceGrid>& updateGrid() { return refGrid(); }
    /// The generation counter.
    [[nodiscard]] virtual int tries() const { return 0; }
    virtual void setTries(int /*tries*/) {}

    /// Empty for a picture record without a grid.
    [[nodiscard]] virtual Ref<BoDataGrid> clone() const;
    /// Inverts the stored grid in place: for a clone, never for the game data's own record.
    Ref<BoDataGrid> inverse();

protected:
    /// The record's "grid_data", which may be given as a JSON text; null when absent.
    [[nodiscard]] static Json jsonParseGridData(const Json& record);
    [[nodiscard]] static Description describe(const Json& record, const Json& gridData);
    [[nodiscard]] const Description& description() const { return _description; }

private:
    Description _description;
    bool _solvableGD;
};

class BoGrids : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "grids"; }
    void initialize(const Json& value) override;

    [[nodiscard]] const std::vector<Ref<BoDataGrid>>& grids() const { return _grids.all(); }
    [[nodiscard]] Ref<BoDataGrid> getGridById(int id) const { return _grids.find(id); }

private:
    RecordTable<BoDataGrid> _grids;
};

}
