#pragma once

#include "domain/gamedata/BoDataGrid.h"
#include "domain/gamedata/BoDistribModel.h"

namespace quarrow::inline domain {

/// A grid as it is played in a step or on a bonus page: a grid record with its pick-ups, damage and time limit.
class BoGrid : public Object {
public:
    struct Params {
        /// Seconds; 0 for none.
        int timeLimit = 0;
        std::vector<int> boostersDisabled;
        /// Only named in the warning about a missing model.
        int debugStepId = 0;
    };

    /// Without a model the grid has neither damage nor pick-ups, and a warning says so.
    BoGrid(const Ref<BoDataGrid>& record, const Ref<BoDistribModel>& model, Params params);
    /// `refData` played under the rules of `refGrid`; empty without `refData`.
    static Ref<BoGrid> createGridFrom(const Ref<BoGrid>& refGrid, const Ref<BoDataGrid>& refData);

    [[nodiscard]] const Ref<BoDataGrid>& record() const { return _record; }
    [[nodiscard]] std::string_view type() const { return _record->type(); }
    [[nodiscard]] int id() const { return _record->id(); }
    [[nodiscard]] int width() const { return _record->width(); }
    [[nodiscard]] int height() const { return _record->height(); }
    [[nodiscard]] int threshold() const { return _record->threshold(); }
    [[nodiscard]] bool solvable() const { return _record->solvable(); }
    [[nodiscard]] int tries() const { return _record->tries(); }
    void setTries(int tries) { _record->setTries(tries); }
    /// A random record's target; 0 for a picture.
    [[nodiscard]] int expectedDifficulty() const;

    /// The current solution, and the one for a new game. Both throw for a picture record that has none.
    const ReferenceGrid& grid() { return required(_record->grid()); }
    const ReferenceGrid& updateGrid() { return required(_record->updateGrid()); }

    [[nodiscard]] int timeLimit() const { return _params.timeLimit; }
    [[nodiscard]] bool hasTimeLimit() const { return _params.timeLimit > 0; }
    [[nodiscard]] const std::vector<int>& allBoostersDisabled() const { return _params.boostersDisabled; }
    [[nodiscard]] bool isBoosterDisabled(int boosterId) const;

    /// The health that a mistake costs, before it is tuned to the player.
    [[nodiscard]] int dpHit() const { return _dpHit; }
    [[nodiscard]] int distribId() const { return _model ? _model->id() : 0; }
    [[nodiscard]] std::optional<Distribution> bonusDp() const;
    [[nodiscard]] std::optional<Distribution> bonusTime() const;
    [[nodiscard]] std::optional<Distribution> traps() const;

private:
    [[nodiscard]] const ReferenceGrid& required(const std::optional<ReferenceGrid>& solution) const;

    Ref<BoDataGrid> _record;
    Ref<BoDistribModel> _model;
    Params _params;
    int _dpHit = 0;
};

}
