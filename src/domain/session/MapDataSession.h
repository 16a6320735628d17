#pragma once

#include "domain/session/DataSession.h"

namespace quarrow::inline domain {

class BoStep;

/// A grid of a map's step.
class MapDataSession : public DataSession {
public:
    MapDataSession(GridScope scope, const Ref<CacheSerizalizer>& serializer,
                   const Ref<GridSubstitutionController>& substitutionController = {}, int guessedGridTries = 0)
        : DataSession(scope, serializer, substitutionController), _guessedGridTries(guessedGridTries) {}

    /// Empty in the idle session. Throws for a step that the game data lacks.
    Ref<BoStep> boStep() const;

    const Grids& allGrids() const override;
    int gridBaseType() const override;
    std::optional<StarTimeData> starTimeData() const override;

private:
    std::string worldName() const override;
    int gridTries() const override { return _guessedGridTries; }

    int _guessedGridTries;
    /// Kept once found, so that the session outlives a reload of the game data.
    mutable Ref<BoStep> _boStep;
};

}
