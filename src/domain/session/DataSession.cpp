/*
 * Turns a grid's record into a session that can be played, saved and measured. Construction
 * settles on a substitute grid, if there is one; init() then derives the solution, the clues and
 * the player's starting grid from the record and sets the health by the grid's size, after which
 * computeDoobers() can place the pick-ups. Saving covers the scope, both grids and the health,
 * while the clues are worked out again from the solution.
 */
#include "domain/session/DataSession.h"

#include "domain/gamedata/StaticGameData.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tuning/GridSubstitutionController.h"
#include "domain/tuning/TuningController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quarrow::inline domain {
namespace {

constexpr const char* FIELD_MAP_ID = "mapId";
constexpr const char* FIELD_STEP_IDX = "stepIdx";
constexpr const char* FIELD_GRID_INDEX = "gridIndex";
constexpr const char* FIELD_REF_GRID = "refGrid";
constexpr const char* FIELD_CURRENT_GRID = "currentGrid";
constexpr const char* FIELD_MAX_DPS = "maxDps";
constexpr const char* FIELD_DPS = "dps";

// Leaves the value as it was when no integer can be read from the field.
void readIfPresent(const Json& record, std::string_view field, int& value) {
    value = json::integer(json::field(record, field)).value_or(value);
}

/// Without its margins, and no larger than the board.
ReferenceGrid playablePartOf(const ReferenceGrid& solution) {
    const ReferenceGrid trimmed = solution.cropEmpties();
    const int width = std::min(trimmed.width(), SettingsContext::MAX_GRID_WIDTH);
    const int height = std::min(trimmed.height(), SettingsContext::MAX_GRID_HEIGHT);
    return width == trimmed.width() && height == trimmed.height() ? trimmed : trimmed.crop(0, 0, width - 1, height - 1);
}

}

void DataSession::construct() {
    if (_substitutionController) {
        // Chosen before the base class's construct(), so that getBoGrid() already answers with the
        // substitute for whatever runs there.
        _substituteGrid = _substitutionController->getSubstituteGrid(allGrids(), gridScopeIdx(), worldName());
    }
    MobileCachable::construct();
}

int DataSession::gridType() const {
    using namespace SessionModelDefs;
    // With three grids, indexes 0 and 1 are preliminary and index 2 has the base type.
    if (!isPreliminary()) {
        return gridBaseType();
    }
    if (!hasSubstituteGrid()) {
        return GRID_PRELIMINARY_RANDOM;
    }
    return hasSubstituteInverse() ? GRID_PRELIMINARY_SUBSTITUTED_INVERSE : GRID_PRELIMINARY_SUBSTITUTED_STRAIGHT;
}

Ref<BoGrid> DataSession::getBoGrid() const {
    // A substitute wins over the scope. With a negative index and no substitute, this returns an
    // empty Ref, which callers take to mean that there is no grid.
    if (_substituteGrid || globalScopeIdx() < 0 || localScopeIdx() < 0 || gridScopeIdx() < 0) {
        return _substituteGrid;
    }
    if (gridScopeIdx() >= gridsCount()) {
        throw Warning(
            fmt::format("data session's requires grid index {} out of range {}", gridScopeIdx(), gridsCount()), {},
            std::source_location::current());
    }
    return allGrids()[static_cast<std::size_t>(gridScopeIdx())];
}

bool DataSession::isFinished() const {
    // Throws through refGrid() when there is no solution, instead of answering false.
    for (int column = 0; column < refGrid().width(); ++column) {
        if (!isVCluesComplete(column)) {
            return false;
        }
    }
    // With every column complete, every cell is filled, and so is every row.
    return true;
}

int DataSession::nbPlainLeft() const {
    int left = 0;
    for (int row = 0; row < rows(); ++row) {
        left += plainLeftIn(HORIZONTAL, row);
    }
    return left;
}

int DataSession::nbMaxPlainRowLeft() const {
    return mostPlainLeftInALine(HORIZONTAL);
}

int DataSession::nbMaxPlainColumnLeft() const {
    return mostPlainLeftInALine(VERTICAL);
}

int DataSession::initialDps() const {
    return StaticGameData::gridInitDp(columns(), rows());
}

void DataSession::computeDoobers(const Ref<TuningController>& tuningController) {
    // Needs the record that buildGrid() sets; without it or a controller nothing is placed, and
    // the pick-up accessors go on throwing.
    if (_boGrid && tuningController) {
        _doobers.emplace(refGrid(), *_boGrid, *tuningController, starTimeData());
    }
}

void DataSession::init() {
    // Must come first: initialDps() depends on the columns and rows of the solution, which are 0
    // until it is built. Without a solution the health stays as it was.
    buildGrid();
    if (hasSolution()) {
        _dps = initialDps();
    }
    _maxDps = _dps;
}

void DataSession::fromObject(const Json& record) {
    // The scope is read before the grids, since getBoGrid() uses it to find the record that gives
    // their size.
    readIfPresent(record, FIELD_MAP_ID, _scope.globalIdx);
    readIfPresent(record, FIELD_STEP_IDX, _scope.localIdx);
    readIfPresent(record, FIELD_GRID_INDEX, _scope.gridIdx);
    try {
        if (const Ref<BoGrid> grid = getBoGrid()) {
            restoreGrid(record, *grid);
        }
    } catch (const std::exception&) {
        // A scope that names no grid would fail every later use of the session, and be saved again.
        _scope = {};
        throw;
    }
}

Json DataSession::toObject() const {
    Json record{
        {FIELD_MAP_ID, globalScopeIdx()}, {FIELD_STEP_IDX, localScopeIdx()}, {FIELD_GRID_INDEX, gridScopeIdx()}};
    // The grids are written only if they exist, so a session without them saves just its scope and
    // health.
    if (_refGrid) {
        record[FIELD_REF_GRID] = _refGrid->toObject();
    }
    if (_currentGrid) {
        record[FIELD_CURRENT_GRID] = _currentGrid->toObject();
    }
    record[FIELD_MAX_DPS] = _maxDps;
    record[FIELD_DPS] = _dps;
    return record;
}

void DataSession::missing(const char* what) {
    throw std::logic_error(fmt::format("the data session has no {} yet", what));
}

void DataSession::buildGrid() {
    _boGrid = getBoGrid();
    if (!_boGrid) {
        return;
    }
    // A count of -1 is replaced by the starting value before updateGrid() runs. It is written to
    // the record itself, not to the session.
    if (_boGrid->tries() == -1) {
        _boGrid->setTries(gridTries());
    }
    _refGrid = playablePartOf(_boGrid->updateGrid());
    // Clues come from the trimmed and cropped solution, so that their rows and columns match those
    // of the player's grid.
    _clues.emplace(*_refGrid);
    _currentGrid = _refGrid->unknownPrefill();
    // Old pick-ups were placed for the previous solution, so they are dropped until
    // computeDoobers() runs again.
    _doobers.reset();
}

// Whatever the save lacks keeps its present value.
void DataSession::restoreGrid(const Json& record, const BoGrid& grid) {
    if (json::has(record, FIELD_REF_GRID)) {
        _refGrid = ReferenceGrid::fromObject(grid.width(), grid.height(), record[FIELD_REF_GRID]);
        _clues.emplace(*_refGrid);
    }
    if (json::has(record, FIELD_CURRENT_GRID)) {
        _currentGrid = Grid::fromObject(grid.width(), grid.height(), record[FIELD_CURRENT_GRID]);
    }
    readIfPresent(record, FIELD_MAX_DPS, _maxDps);
    readIfPresent(record, FIELD_DPS, _dps);
}

int DataSession::plainLeftIn(Orientation orientation, int line) const {
    int left = 0;
    for (int cell = 0; cell < (orientation == HORIZONTAL ? columns() : rows()); ++cell) {
        const int x = orientation == HORIZONTAL ? cell : line;
        const int y = orientation == HORIZONTAL ? line : cell;
        // Once the player has marked a cell in any way it no longer counts. A row with three plain
        // cells, one of them marked, gives 2.
        left += currentGrid().getState(x, y) == Grid::UNKNOWN && refGrid().isPlain(x, y) ? 1 : 0;
    }
    return left;
}

int DataSession::mostPlainLeftInALine(Orientation orientation) const {
    int most = 0;
    // Horizontal lines are counted by rows and vertical ones by columns, the reverse of the cell
    // count in plainLeftIn(). Rows with 2, 4 and 1 left give 4; without a solution there are no
    // lines and the result is 0.
    for (int line = 0; line < (orientation == HORIZONTAL ? rows() : columns()); ++line) {
        most = std::max(most, plainLeftIn(orientation, line));
    }
    return most;
}

}
