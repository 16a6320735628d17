#pragma once

#include "domain/persistence/TamselDataStore.h"
#include "domain/tutorial/TutorialState.h"
#include "platform/core/Runtime.h"

#include <map>

namespace quarrow::inline tests {

/// Stands where the tutorial engine would, with quest levels that the test sets.
class FakeFirstUseEngine : public Object, public IFirstUseEngine {
public:
    static FakeFirstUseEngine& install() {
        auto& engine = Runtime::get<FakeFirstUseEngine>();
        TutorialState::facts().engine = &engine;
        return engine;
    }

    std::map<int, int> levels;

    int questLevel(int sagaId) const override { return levels.contains(sagaId) ? levels.at(sagaId) : 0; }
    bool active() const override { return false; }
    void tutoLayerToForeground() override {}
};

/// Makes the player one who has the lives, gems, trap and pick-up lessons behind them, or all but the pick-up's, which
/// comes on every grid until the player collects a pick-up during it. Needs the data store.
inline void finishFirstUse(bool pickUpLessonToo = true) {
    if (!TutorialState::facts().engine) {
        FakeFirstUseEngine::install();
    }
    TamselDataStore::instance().setTutoHeavy(true);
    TamselDataStore::instance().setTutoTrap(true);
    TamselDataStore::instance().setTutoDoober(pickUpLessonToo);
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
}

}
