/*
 * Brings up the domain for a test and puts it into a wanted state. startDomain() loads data if
 * there is none, builds the beans around one shared serializer and starts their context.
 * createBeans() sets the fixture's members on the way, so helpers that use those members need
 * startDomain() first. The preset functions write scores through the ProgressController and save
 * once at the end.
 */
#include "support/DomainTest.h"

#include "domain/persistence/Mobile.h"
#include "domain/persistence/MobileWsSerializer.h"
#include "domain/player/MobileGameModel.h"
#include "domain/player/MobileHpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/progress/bonus/BonusContentUpdateCommand.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/events/AppEvents.h"
#include "platform/device/Lifecycle.h"
#include "platform/storage/LocalStore.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

/// Keeps the beans for as long as the Runtime.
struct RunningContext {
    // Holds the context, to which DomainTest itself has only a Weak.
    Ref<Context> context;
};

// Needs StaticData loaded, since the rules for lives come from its global values. One Mobile
// serves both the game model and the lives model.
Ref<GameModel> createGameModel(const Ref<CacheSerizalizer>& serializer) {
    const StaticGameData& global = StaticData::instance().global();
    const HpModel::Rules lives{global.hpMoreIn(), global.hpMoreInInc(), global.hpInit(), global.hpMax(),
                               global.hpStartGameDec()};
    const auto platformSerializer = make<Mobile>();
    return make<MobileGameModel>(serializer, platformSerializer, make<MobileHpModel>(lives, platformSerializer));
}

}

void presetStepsWon(ProgressController& progress, int count, int sagaId, int score) {
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(sagaId)) {
        progress.mapCreateProgress(map->id());
        const int steps = static_cast<int>(map->positions().steps().size());
        for (int step = 0; step < std::min(count, steps); ++step) {
            progress.mapProgressCache()->addScore(score, map->id(), step);
        }
        progress.mapProgressFromId(map->id())->resetNewProgress();
        progress.mapProgressFromId(map->id())->resetNewHighScore();
        count -= steps;
        // A count of exactly 0 goes round once more, which creates progress on the next map
        // without a score and so unlocks it. With maps of 15 steps, a count of 15 leaves 0 after
        // the first map and still creates the second; 20 leaves 5, scores 5 steps there, reaches
        // -10 and stops.
        if (count < 0) {
            break;
        }
    }
    progress.save();
}

void presetSpotsWon(ProgressController& progress, const Ref<BonusBoxModel>& box, int count, int score) {
    const Ref<BonusContentContext>& content = StaticData::instance().bonusContentContext();
    content->init();
    for (int spot = 0; spot < count; ++spot) {
        const auto [pageIdx, spotIdx] = std::div(spot, BonusPageModel::MAX_SPOT_PER_PAGE);
        progress.getBonusProgressCache(box->bonusBoxId())->addScore(score, pageIdx, spotIdx);
        const auto record = progress.bonusProgressModel()->getBaseProgress(box->pageAt(pageIdx)->pageUniqueId());
        record->resetNewProgress();
        record->resetNewHighScore();
        // Done after every spot rather than once at the end, so that the next pass looks up its
        // page with this score already taken in.
        content->refresh();
    }
    progress.save();
}

void DomainTest::startDomain(const Ref<EventDispatcher>& contextDispatcher) {
    if (!StaticData::instance().initialized()) {
        loadSmallGameData();
    }
    dispatcher = contextDispatcher ? contextDispatcher : make<EventDispatcher>();
    // createBeans() runs as an argument here, so the members used below are set before the context
    // is made.
    context = Runtime::get<RunningContext>().context = make<Context>(dispatcher, createBeans());
    context->start();
    gameModel->globalSerializer()->finishCachesRegistration(SyncParams{{SessionModelDefs::STATE_MOBILE_LANDING}});
    progress->init();
}

BeanList DomainTest::createBeans() {
    const auto serializer = make<MobileWsSerializer>();
    BeanList beans;
    beans.addCommand<BonusContentUpdateCommand>(GameEvent::CMD_GENERATE_BONUS_CONTENT);
    beans.add("progressController", progress = make<ProgressController>(serializer));
    beans.add(tuning = make<TuningController>());
    beans.add("gameplaySessionController", scope = make<GameplaySessionController>());
    beans.add("sessionModel", session = make<SessionModel>(serializer));
    beans.add("progressModel", make<MapListSession>(serializer));
    beans.add("bonusProgressModel", make<BonusBoxListSession>(serializer));
    beans.add(&TutorialGate::instance());
    // Has to come before the next two beans, which are taken from this model.
    beans.add("gameModel", gameModel = createGameModel(serializer));
    beans.add("hpModel", gameModel->hpCache());
    beans.add("ppModel", gameModel->ppCache());
    beans.add("bonusContentFactory", bonusContent = make<BonusContentFactory>());
    addBeans(beans);
    return beans;
}

void DomainTest::quit(std::int64_t secondsLater) {
    // The event goes out while the old beans still live, so they can react to it before restart()
    // drops them.
    Lifecycle::instance().dispatch(Lifecycle::EXITING);
    restart(secondsLater);
}

// Looking up a key that is not there yet adds it with a null value.
Json& DomainTest::saved(const std::string& key) {
    return LocalStore::open(CacheSerizalizer::dataFileName(), "/")->data()[key];
}

void DomainTest::startGrid(int mapId, int stepIndex, int gridIndex, bool retry) {
    session->setCurrentMap(mapOf(mapId));
    scope->switchToMapContext();
    scope->init(mapId, stepIndex, gridIndex, retry, true);
    session->startTime();
}

// Copies only the filled cells of the solution; the others keep what they hold. On the ring
// SMALL_PICTURE_ID, 16 of the 25 cells are set and the 9 inside are left alone.
void DomainTest::solveGrid() {
    DataSession& grid = *session->current();
    for (int index = 0; index < grid.refGrid().statesCount(); ++index) {
        if (grid.refGrid().getStateAtIndex(index) == Grid::PLAIN) {
            grid.currentGrid().setStateAtIndex(index, Grid::PLAIN);
        }
    }
}

Ref<BonusBoxModel> DomainTest::bonusBox(int sagaId, int seasonIndex) const {
    return bonusContent->getBonusBoxBySagaAndSeason(SeasonState::sagaIdToSaga(sagaId),
                                                    SeasonState::seasonIndexToSeason(seasonIndex));
}

}
