/*
 * Connects log events to the processor for the place in play and passes finished records to
 * logSession. wire() registers the handlers in three groups: events that only update the
 * processor's state, events whose result is also logged, and prompts that become plain actions
 * without a processor. The processor is looked up when an event arrives, not at wiring time.
 * End-of-step and end-of-grid data sit in the injected LogModel, so the order of counting,
 * filling, logging and resetting matters.
 */
#include "domain/analytics/TamselLogController.h"

#include "domain/analytics/BaseLogProcessor.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/gamedata/BoSaga.h"
#include "domain/progress/MapProgressSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/time/Time.h"
#include "lumo/utils/System.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Wiring.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// One day: 24 * 60 * 60 seconds.
constexpr double LANDING_PAUSE_SECONDS = 86'400;

/// Calls the operation with the payload if it takes one.
template <class Operation, class Payload>
decltype(auto) perform(Operation operation, BaseLogProcessor& processor, [[maybe_unused]] const Payload& payload) {
    // Decided at compile time, so one handler shape serves processor methods with and without a
    // parameter. For a method that takes none, the payload is dropped.
    if constexpr (std::is_invocable_v<Operation, BaseLogProcessor&>) {
        // The parentheses around the member call are required by ->* and .* precedence;
        // decltype(auto) passes on a returned reference as a reference, so records are not copied
        // here.
        return (processor.*operation)();
    } else {
        return (processor.*operation)(payload);
    }
}

// An absent value becomes JSON null, which keeps it distinct from an empty text.
Json textOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}

template <class Payload, class Operation>
void TamselLogController::forward(Wiring& wiring, const EventType<Payload>& type, Operation operation) {
    // The operation is captured by value because the handler outlives this call.
    // currentLogProcessor() runs inside the handler, so a switch between map and bonus page takes
    // effect with the next event.
    wiring.handle(type, [=, this](const Payload& payload) { perform(operation, *currentLogProcessor(), payload); });
}

// The operation must return something logSession accepts; one that returns void belongs in
// forward().
template <class Payload, class Operation>
void TamselLogController::record(Wiring& wiring, const EventType<Payload>& type, Operation operation) {
    wiring.handle(
        type, [=, this](const Payload& payload) { logSession(perform(operation, *currentLogProcessor(), payload)); });
}

void TamselLogController::wire(Wiring& wiring) {
    // The base class is wired first, then the injections are declared, and the handlers that use
    // them come after.
    LogController::wire(wiring);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_logModel, "logModel");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_mapLogProcessor, "mapLogProcessor");
    wiring.inject(_bonusLogProcessor, "bonusLogProcessor");
    wireCounters(wiring);
    wireRecords(wiring);
    wirePrompts(wiring);
    // Runs after injection, since the attribution may already be waiting by then or may still have
    // to be listened for.
    wiring.postConstruct(&TamselLogController::onLogControllerPostConstruct);
}

void TamselLogController::wireCounters(Wiring& wiring) {
    using namespace LogEvent;
    using Processor = BaseLogProcessor;
    // These operations change counters or prepare records and log nothing themselves. What they
    // gather goes out later, through the handlers of wireRecords().
    forward(wiring, LOG_SAVE_GLOBAL, &Processor::saveGlobalLogSession);
    forward(wiring, INIT_IN_GAME, &Processor::initIngameLogSession);
    forward(wiring, RETRY_IN_GAME, &Processor::increaseRetryCounter);
    forward(wiring, INC_EXTRA_TIME, &Processor::increaseExtraTimeCounter);
    forward(wiring, INC_MEDIKIT, &Processor::increaseMedikitCounter);
    forward(wiring, END_STEP_INIT, &Processor::initEndStepLogSession);
    forward(wiring, END_STEP_RETRY, &Processor::increaseEndStepRetryCounter);
    forward(wiring, END_STEP_INC_HP_LOST, &Processor::endStepIncreaseHpLost);
    forward(wiring, END_GRID_INIT, &Processor::initEndGridLogSession);
    forward(wiring, END_GRID_TUNING, &Processor::setTuning);
    forward(wiring, END_GRID_INC_ACTION, &Processor::increaseActionCounter);
    forward(wiring, END_GRID_INC_BONUS_TIME_USED, &Processor::increaseBonusTimeUsedCounter);
    forward(wiring, END_GRID_INC_DP_FOUND, &Processor::increaseDpFound);
    forward(wiring, END_GRID_INC_DP_USED, &Processor::increaseDpUsed);
    forward(wiring, GameEvent::BOOSTER_BOUGHT, &Processor::buyBoosterEndGridLogSession);
    forward(wiring, LOG_BANK_ADD_PP_HOME, &Processor::bankAddPPFromHomeOffer);
    forward(wiring, LOG_BANK_ADD_PP_PURCHASE, &Processor::bankAddPPFromPurchase);
    forward(wiring, LOG_BANK_SET_VIDEO_DATA, &Processor::bankSetVideoOfferValues);
}

void TamselLogController::wireRecords(Wiring& wiring) {
    using namespace LogEvent;
    using Processor = BaseLogProcessor;
    record(wiring, MAP_COMPLETED, &Processor::fillMapCompletedLogsSession);
    record(wiring, LOG_BANK_OPEN, &Processor::openBank);
    record(wiring, LOG_BANK_CLOSE, &Processor::closeBank);
    record(wiring, LOG_PP_ECO, &Processor::mobileTutoPPRewardedWith);
    record(wiring, LOG_BOOSTER_ECO, &Processor::logRewardedBooster);
    // These three need more than one processor call or a condition around the logging, so they
    // have methods of their own instead of record().
    wiring.handle(END_STEP, &TamselLogController::endStepSave);
    wiring.handle(END_GRID_FILL, &TamselLogController::fillEndGridLogSession);
    wiring.handle(LOG_BOOSTER_USE, &TamselLogController::fillBoosterUseLogSession);
}

void TamselLogController::wirePrompts(Wiring& wiring) {
    using namespace LogEvent;
    // The prompts' answers do not depend on the place in play, so they bypass the processors.
    wiring.handle(LOG_RECOMMEND_APP, [this](bool yes) { logAction("recommend_app", {{"action", yes}}); });
    wiring.handle(LOG_RATE_APP, [this](int result) { logAction("rate_app", {{"action", result}}); });
    wiring.handle(LOG_FEEDBACK_APP, &TamselLogController::logFeedbackApp);
    wiring.handle(LOG_AD_DISPLAY, &TamselLogController::logAdDisplayed);
}

// Null while there is no scope. The event handlers dereference the result directly, so log events
// that need a processor count on a scope being present.
Ref<BaseLogProcessor> TamselLogController::currentLogProcessor() const {
    if (!_scope) {
        return nullptr;
    }
    return _scope->isMapContext() ? _mapLogProcessor : _bonusLogProcessor;
}

void TamselLogController::onLogControllerPostConstruct() {
    // The attribution can arrive before or after this controller is built. If it is already there
    // it is logged at once; otherwise the controller waits for the event, provided there is a
    // native stage to listen on.
    if (TamselAppEventManager::instance().adjustData) {
        onAdjustReceive();
    } else if (const auto& root = settingsContext().nativeStage) {
        // once() and not a lasting listener, so that a repeated event does not log the
        // installation again.
        root->once(TamselAppEventManager::ADJUST_DATA, this, &TamselLogController::onAdjustReceive);
    }
}

void TamselLogController::onAdjustReceive() {
    // Checked again because the event itself carries no payload; the data is read from the
    // manager, which has to be filled before the event is sent.
    if (const auto& data = TamselAppEventManager::instance().adjustData) {
        logAction("adjust_install", {{"activity_kind", "session"},
                                     {"click_label", data->clickLabel},
                                     {"network", data->network},
                                     {"tracker_name", data->trackerName},
                                     {"tracker_token", data->trackerToken},
                                     {"campaign", textOrNull(data->campaign)},
                                     {"adgroup", textOrNull(data->adgroup)},
                                     {"creative", textOrNull(data->creative)}});
    }
}

void TamselLogController::endStepSave() {
    logSession(currentLogProcessor()->fillEndStepLogSession());
    // Reset only after the record has been handed over, so that the finished step reports its own
    // tries and lost hit points and the next one starts from zero.
    _logModel->endStepLogSession().num_tries = 0;
    _logModel->endStepLogSession().num_hp_lost = 0;
}

void TamselLogController::fillEndGridLogSession(const FillEndGridLogParam& end) {
    // False from the processor means there is nothing to report, and the record in the LogModel is
    // then left unlogged.
    if (currentLogProcessor()->fillEndGridLogSession(end)) {
        logSession(_logModel->endGridLogSession());
    }
}

void TamselLogController::fillBoosterUseLogSession(const BoosterUseLogParam& use) {
    // The use is noted in the end-of-grid record first, and only then is the separate booster
    // record filled and logged. One event thus feeds two records.
    currentLogProcessor()->useBoosterEndGridLogSession(use.boosterId);
    logSession(currentLogProcessor()->fillBoosterUseLogSession(use));
}

void TamselLogController::logFeedbackApp(const FeedbackLogParam& boxes) {
    logAction("feedback_app", {{"easy", boxes.easy},
                               {"hard", boxes.hard},
                               {"bug", boxes.bug},
                               {"style", boxes.style},
                               {"other", boxes.other}});
}

void TamselLogController::logAdDisplayed(const AdDisplayLogParam& ad) {
    logAction("ads", {{"case", ad.zone}, {"format", ad.format}, {"provider", ad.provider}});
}

// The helpers bought are those the player still lacked. If the gate needed 3 and 1 had been
// collected, 2 would be reported; without a progress session the full requirement counts as
// missing. Opening with a key reports 0.
void TamselLogController::logGateUnlocked(int mapId, bool keyUnlock) {
    const auto progress = _sessionModel->progressController()->getIRMapProgressSession(mapId);
    const int keysMissing =
        MapProgressSession::GATE_UNLOCKERS_REQUIRED - (progress ? progress->gateUnlockersIntermediateCount() : 0);
    logAction("gate_unlock", {{"map_id", mapId}, {"num_helpers_bought", keyUnlock ? 0 : keysMissing}});
}

void TamselLogController::logClassicLanding() {
    SettingsContext& settings = settingsContext();
    // Compared with >=, so exactly one day later is still too early: after a landing stamped
    // 1,000,000, a call at 1,086,400 returns and one at 1,086,401 goes on.
    if (settings.localSettings->logLandingDate() + LANDING_PAUSE_SECONDS >= Time::universal()) {
        return;
    }
    // Stamped before the action is logged, so a second call right after this one stops at the
    // check above.
    settings.localSettings->setLogLandingDate(Time::universal());
    // Session number 0 marks a new user. The flag is written to the shared settings, and only when
    // the landing is really logged.
    settings.IS_NEW_USER = TamselConfig::instance().sessionId() == 0;

    const SeasonState& quests = _sessionModel->progressController()->season();
    // The game knows no larger screen than its window.
    const ClassicStage& stage = ClassicStage::instance();
    // Driver details are asked for only while the GPU stage runs; otherwise a fixed text takes
    // their place.
    const bool hasGpu = GpuStage::instance().isRunning();
    logAction("classic_landing", {{"main_level", quests.sagaLevel(BoSaga::MAIN_SAGA_ID)},
                                  {"leg_level", quests.sagaLevel(BoSaga::HARD_SAGA_ID)},
                                  {"is_new_user", settings.IS_NEW_USER},
                                  {"screen_width", stage.stageWidth()},
                                  {"screen_height", stage.stageHeight()},
                                  {"viewport_width", stage.stageWidth()},
                                  {"viewport_height", stage.stageHeight()},
                                  {"os", System::os()},
                                  {"browser", TamselConfig::instance().browser()},
                                  {"classic", System::version()},
                                  {"driver_info", hasGpu ? Display::instance().driverInfo() : "not initialized"}});
}

int TamselLogController::nbExtraTime() const {
    return _logModel->nbExtraTime;
}

int TamselLogController::nbMedikit() const {
    return _logModel->nbMedikit;
}

int TamselLogController::nbGridRetries() const {
    return _logModel->nbGridRetries;
}

PurchaseContext TamselLogController::currentGridInfoStruct() const {
    return _sessionModel->currentGridInfoStruct();
}

PurchaseContext TamselLogController::currentStepStruct() const {
    return _sessionModel->currentStepStruct();
}

// Adds the two values that depend on the session as it is now; the other fields of the context
// stay as the caller set them.
void TamselLogController::completeContext(PurchaseContext& context) const {
    context.tuning_code = _sessionModel->tuningController()->tuningCode();
    context.is_bonus_box = _sessionModel->isBonusContext();
}

// Written straight into the end-of-grid record, so it has to be set before that record is logged.
void TamselLogController::setFirstTry(bool firstTry) {
    _logModel->endGridLogSession().first_try = firstTry;
}

}
