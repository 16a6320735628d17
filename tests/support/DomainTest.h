#pragma once

#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"
#include "platform/inject/Context.h"
#include "support/FrameworkTest.h"
#include "support/GameDataFixture.h"

namespace quarrow {

/// A score that earns three stars anywhere.
inline constexpr int FAST_SCORE = 10;

/// Records the first `count` steps of a quest as won, map after map, and unlocks the map of the next one.
void presetStepsWon(ProgressController& progress, int count, int sagaId = BoSaga::MAIN_SAGA_ID, int score = FAST_SCORE);
/// Likewise for the spots of a bonus box, whose pages it has generated and unlocks.
void presetSpotsWon(ProgressController& progress, const Ref<BonusBoxModel>& box, int count, int score = FAST_SCORE);

/// A FrameworkTest with the domain's beans. They are there after startDomain(), as the start command leaves them.
class DomainTest : public FrameworkTest {
protected:
    /// Loads the small game data, unless the test has loaded some. The dispatcher defaults to one of its own.
    void startDomain(const Ref<EventDispatcher>& contextDispatcher = {});
    /// A fixture's own beans, which come after the domain's.
    virtual void addBeans(BeanList& /*beans*/) {}

    /// Makes the save outlast quit(). It comes first in a test.
    void keepSave() {
        useDataFolder();
        restart();
    }
    /// Quits in an orderly way and restarts, without game data or beans.
    void quit(std::int64_t secondsLater = 0);
    /// What the local store holds under a key, and a way to put it there before startDomain().
    static Json& saved(const std::string& key);

    void winSteps(int count, int sagaId = BoSaga::MAIN_SAGA_ID) { presetStepsWon(*progress, count, sagaId); }
    /// Makes the map current and starts a grid of it, with its clocks running.
    void startGrid(int mapId, int stepIndex, int gridIndex = 0, bool retry = false);
    /// Fills in the grid in play.
    void solveGrid();

    static Ref<BoMap> mapOf(int id) { return StaticData::instance().maps().getMapById(id); }
    Ref<BonusBoxModel> bonusBox(int sagaId = BoSaga::MAIN_SAGA_ID, int seasonIndex = 0) const;

    Weak<Context> context;
    Weak<EventDispatcher> dispatcher;
    Weak<GameModel> gameModel;
    Weak<ProgressController> progress;
    Weak<TuningController> tuning;
    Weak<GameplaySessionController> scope;
    Weak<SessionModel> session;
    Weak<BonusContentFactory> bonusContent;

private:
    BeanList createBeans();
};

}
