#pragma once

#include "domain/progress/GameplayElementAccumulator.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

/// The star and treasure totals that follow from progress records. Results reach the records through it.
class IProgressCache : public Object {
public:
    /// Counts everything afresh from the records.
    virtual void init() = 0;
    virtual void addScore(int score, int globalScopeIdx, int localScopeIdx) = 0;
    /// The number of steps or spots won on that map or page.
    virtual int getLevel(int globalScopeIdx) const = 0;

    IRGameplayElementAccumulator& starProgress() const { return _starProgress; }
    IRGameplayElementAccumulator& treasureProgress() const { return _treasureProgress; }

protected:
    GameplayElementAccumulator _starProgress;
    GameplayElementAccumulator _treasureProgress;
};

using IRProgressCache = const IProgressCache;

}
