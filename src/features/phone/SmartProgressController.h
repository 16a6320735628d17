#pragma once

#include "domain/progress/ProgressController.h"
#include "features/phone/SmartBoosterUnlockModel.h"

namespace quarrow::inline features {

/// The phone's progress: the records of the main quest's first bonus box, whose page 0 stands for map 112, and the
/// fixed table of booster unlocks.
class SmartProgressController final : public ProgressController {
public:
    using ProgressController::ProgressController;

    void init() override;

    /// Whatever the map: the levels won on page 0.
    int getMapLevel(int mapId) const override;
    const std::vector<int>& unlockedBoosters() const override { return _boosterUnlock.unlockedBoosters(); }
    int numLockedBoosters() const override;

    void checkBoosterUnlockAtLevel(int level) { _boosterUnlock.checkBoosterUnlock(level); }
    /// The first box's cache; empty before init.
    Ref<BonusProgressCache> smartProgressCache() const;

private:
    SmartBoosterUnlockModel _boosterUnlock;
};

}
