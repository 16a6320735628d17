#pragma once

#include "domain/gamedata/BoGrid.h"
#include "domain/persistence/MobileCachable.h"
#include "domain/puzzle/Grid.h"
#include "domain/puzzle/GridClues.h"
#include "domain/session/GridDoobers.h"

namespace quarrow::inline domain {

class GridSubstitutionController;

/// A grid's place in the game; -1 names nothing.
struct GridScope {
    /// A map's id or a bonus page's index.
    int globalIdx = -1;
    /// The index of the step or spot.
    int localIdx = -1;
    /// The index of the grid in it.
    int gridIdx = -1;
};

/// The one grid that is being played. Each start makes a new session, so whoever keeps a reference to one of its
/// grids also keeps a Ref to it. Before the first start there is an idle session, which has no grid.
class DataSession : public MobileCachable {
public:
    using Grids = std::vector<Ref<BoGrid>>;

    int globalScopeIdx() const { return _scope.globalIdx; }
    int localScopeIdx() const { return _scope.localIdx; }
    int gridScopeIdx() const { return _scope.gridIdx; }

    /// The grids of the step or spot; none in the idle session.
    virtual const Grids& allGrids() const = 0;
    int gridsCount() const { return static_cast<int>(allGrids().size()); }
    /// It comes before the last grid of its step or spot.
    bool isPreliminary() const { return gridScopeIdx() < gridsCount() - 1; }
    /// The type of the last grid, and of this one, from SessionModelDefs.
    virtual int gridBaseType() const = 0;
    int gridType() const;
    /// None for a treasure step.
    virtual std::optional<StarTimeData> starTimeData() const = 0;

    /// The record in play; empty in the idle session.
    const Ref<BoGrid>& boGrid() const { return _boGrid; }
    /// The record that the scope names, or its substitute. Throws for a grid index beyond the last.
    Ref<BoGrid> getBoGrid() const;
    bool hasSubstituteGrid() const { return static_cast<bool>(_substituteGrid); }
    bool hasSubstituteInverse() const { return _substituteGrid && _substituteGrid->grid().isInverse(); }

    /// Without a solution, the accessors of the grids and clues throw.
    bool hasSolution() const { return _refGrid.has_value(); }
    /// The solution, trimmed and cropped.
    const ReferenceGrid& refGrid() const { return built(_refGrid, "solution"); }
    const GridClues& clues() const { return built(_clues, "clues"); }
    /// The player's grid.
    Grid& currentGrid() { return built(_currentGrid, "player's grid"); }
    const Grid& currentGrid() const { return built(_currentGrid, "player's grid"); }
    int columns() const { return _refGrid ? _refGrid->width() : 0; }
    int rows() const { return _refGrid ? _refGrid->height() : 0; }

    bool isHCluesComplete(int row) const { return currentGrid().isHCluesComplete(row, refGrid()); }
    bool isVCluesComplete(int column) const { return currentGrid().isVCluesComplete(column, refGrid()); }
    bool isFinished() const;
    /// The untouched cells that are still to be filled: all of them, and the most in one row or column.
    int nbPlainLeft() const;
    int nbMaxPlainRowLeft() const;
    int nbMaxPlainColumnLeft() const;

    /// The grid's health. Play changes it through SessionModel::setDps, which applies the rules.
    int dps() const { return _dps; }
    void setDps(int dps) { _dps = dps; }
    int maxDps() const { return _maxDps; }
    int initialDps() const;
    void continueGame() { _maxDps = initialDps(); }

    /// Places the pick-ups, after the tuning's preinit. Until then their accessors throw.
    void computeDoobers(const Ref<TuningController>& tuningController);
    int getBonusDpValue(int column, int row) const { return doobers().dpValue(column, row); }
    int getBonusTimeValue(int column, int row) const { return doobers().timeValue(column, row); }
    int getNbBonusDP() const { return doobers().nbBonusDP(); }
    int getNbBonusTime() const { return doobers().nbBonusTime(); }
    double getAvgDP() const { return doobers().avgDP(); }

    /// Builds the grid afresh, at full health.
    void init() override;
    std::string key() const override { return "map_session"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

protected:
    DataSession(GridScope scope, const Ref<CacheSerizalizer>& serializer,
                const Ref<GridSubstitutionController>& substitutionController)
        : MobileCachable(serializer), _scope(scope), _substitutionController(substitutionController) {}

    void construct() override;
    /// The pack that names the world from which a substitute may come.
    virtual std::string worldName() const = 0;
    /// Where a random grid's generation counter begins.
    virtual int gridTries() const { return 0; }

private:
    /// A part that the grid's building or the placing of the pick-ups makes; asking for it before is the caller's
    /// fault.
    template <class Part>
    static Part& built(std::optional<Part>& part, const char* what) {
        if (!part) {
            missing(what);
        }
        return *part;
    }
    template <class Part>
    static const Part& built(const std::optional<Part>& part, const char* what) {
        if (!part) {
            missing(what);
        }
        return *part;
    }
    [[noreturn]] static void missing(const char* what);
    const GridDoobers& doobers() const { return built(_doobers, "pick-ups"); }

    void buildGrid();
    void restoreGrid(const Json& record, const BoGrid& grid);
    int plainLeftIn(Orientation orientation, int line) const;
    int mostPlainLeftInALine(Orientation orientation) const;

    GridScope _scope;
    Weak<GridSubstitutionController> _substitutionController;
    Ref<BoGrid> _substituteGrid;
    Ref<BoGrid> _boGrid;
    std::optional<ReferenceGrid> _refGrid;
    std::optional<GridClues> _clues;
    std::optional<Grid> _currentGrid;
    std::optional<GridDoobers> _doobers;
    int _dps = 0;
    int _maxDps = 0;
};

using IRDataSession = const DataSession;

}
