/*
 * Queues analytics actions and drains them from the head, one batch at a time. The logging methods
 * end in log, which stamps, appends, flushes if due and then saves. flushLogs sets _pendingIndex
 * and starts a request, whose outcome reaches completeBatch; that clears the index and, on
 * success, removes as many actions. The index doubles as the busy flag, so actions may join the
 * tail while a batch is out, but the head must stay as it is.
 */
#include "domain/analytics/LogController.h"

#include "domain/analytics/BaseLogProcessor.h"
#include "domain/analytics/server/RPCLoader.h"
#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/persistence/TamselDataStore.h"
#include "lumo/context/SOManager.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"
#include "lumo/utils/System.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/Lifecycle.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// An eager queue of 250 actions leaves as 100, 100 and 50, each batch following the delivery of
// the one before.
constexpr std::size_t LARGEST_BATCH = 100;
/// A lazy queue is sent when it is this long, or when the oldest of a few actions has waited long enough.
constexpr std::size_t FULL_QUEUE = 5;
constexpr std::size_t SHORTEST_OVERDUE_QUEUE = 2;
constexpr double PATIENCE_SECONDS = 15;

/// The beginnings of the referrers, by selector type.
constexpr std::array<std::string_view, 3> SELECTOR_PREFIXES{"rqS", "rqA", "rqI"};

struct Statics {
    bool EXECUTE_IN_BACKGROUND = false;
};

void resetBackgroundSetting() {
    // Puts back the chosen setting after onDeactivate has raised the flag for a batch under way.
    Lifecycle::instance().executeInBackground = Runtime::get<Statics>().EXECUTE_IN_BACKGROUND;
}

int selectorTypeOf(std::string_view referrer) {
    const auto found =
        std::ranges::find_if(SELECTOR_PREFIXES, [&](auto prefix) { return referrer.starts_with(prefix); });
    // The result is the position in the prefix list: "rqA" at the start gives 1, and no listed
    // prefix gives -1.
    return found == SELECTOR_PREFIXES.end() ? -1 : static_cast<int>(found - SELECTOR_PREFIXES.begin());
}

}

Ref<LogController> LogController::instance() {
    return Runtime::find<LogController>();
}

void LogController::setExecuteInBackground(bool execute) {
    Runtime::get<Statics>().EXECUTE_IN_BACKGROUND = execute;
    resetBackgroundSetting();
}

void LogController::construct() {
    // Comes before anything is logged, so that actions from an earlier run stay at the head and
    // are sent first.
    readStoredQueue();
    if (instance()) {
        warning("LogController instantiated more than once");
    } else {
        Runtime::install<LogController>(this);
    }
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, &LogController::onDeactivate);
    Lifecycle::instance().on(Lifecycle::ACTIVATE, this, &LogController::onActivate);
    MobileLocalNotificationManager::instance().opened.connect(
        {this, [this](const std::string& code, const NotificationActionData& data) {
             logLocalNotifAction(code, data.fireDate, data.interval.value_or(LogsSession::UNSET));
         }});
    checkInstallation();
    flushLogs();
}

void LogController::readStoredQueue() {
    const StoredRecord store("logs", "");
    for (const Json& action : json::field(store.data(), "queue")) {
        _logActionQueue.push_back(LogAction::fromObject(action));
    }
}

void LogController::checkInstallation() {
    TamselDataStore& store = TamselDataStore::instance();
    const std::string version = MobileApplication::versionNumber();
    // A missing stored version also differs from the running one, so a first run logs the
    // installation too.
    if (store.mobileVersion() == version) {
        updateTs();
        return;
    }
    const auto& languages = DeviceFacts::current().languages;
    logAction("app_installed", {{"os", System::platform()},
                                {"version", version},
                                {"locale", languages.empty() ? Json() : Json(languages.front())}});
    if (_onVersionChange) {
        // Must run before setMobileVersion, which overwrites the previous version passed here.
        _onVersionChange(store.mobileVersion(), version);
    }
    store.setMobileVersion(version);
}

void LogController::logFue(const std::string& stageName, int stageId, std::optional<double> earlySkills) {
    logAction("fue_step_v2", {{"stage_name", stageName},
                              {"stage_id", stageId},
                              {"early_skills", earlySkills ? Json(*earlySkills) : Json()}});
}

void LogController::logVirality(const std::string& referrer, int selected, int displayed, int canceled) {
    logAction("virality_prompt", {{"referrer", referrer},
                                  {"selector_type", selectorTypeOf(referrer)},
                                  {"num_selected", selected},
                                  {"num_displayed", displayed},
                                  {"canceled", canceled}});
}

void LogController::logLocalNotifAction(const std::string& code, double fireDate, double interval) {
    logAction(
        "local_notif_action",
        {{"code", code}, {"fire_date", fireDate}, {"action_date", Clock::instance().wallMs()}, {"interval", interval}});
}

void LogController::logVirtualGoodBuy(const IBuyable& good, const PurchaseContext& context) {
    if (const auto processor = currentLogProcessor()) {
        logSession(processor->virtualGoodBuy(good, context));
    }
}

void LogController::logVirtualGoodBuy(const BuyMediatorItem& request) {
    if (const auto processor = currentLogProcessor()) {
        logSession(processor->virtualGoodBuy(request));
    }
}

void LogController::mobilePurchase(const BuyMediatorItem& request) {
    if (const auto processor = currentLogProcessor(); processor && TamselConfig::instance().isMobile()) {
        logSession(processor->fillMobilePurchaseLogSession(request));
    }
}

void LogController::saveGlobalLogSession(const GlobalLogIds& ids) {
    if (const auto processor = currentLogProcessor()) {
        processor->saveGlobalLogSession(ids);
    }
}

void LogController::logSession(const LogsSession& record) {
    log(record.toLogAction());
}

void LogController::logAction(std::string name, Json params) {
    log({std::move(name), std::move(params)});
}

void LogController::log(const LogAction& action) {
    // The stamp is stored as an integer and replaces any "ts" among the caller's parameters.
    _logActionQueue.push_back(action.stamped(toInt64(Time::universal())));
    if (!_lazy || isBatchDue()) {
        flushLogs();
    }
    saveLogs(false);
}

// Five actions are due whatever their age. With two to four, the oldest must have waited more than
// 15 seconds: stamped 100, it is due once the time passes 115. A lone action waits for another or
// for a direct flush. This is asked only when an action is logged, so the passing of time alone
// sends nothing.
bool LogController::isBatchDue() const {
    return _logActionQueue.size() >= FULL_QUEUE ||
           (_logActionQueue.size() >= SHORTEST_OVERDUE_QUEUE &&
            _logActionQueue.front().ts() + PATIENCE_SECONDS < Time::universal());
}

void LogController::flushLogs() {
    if (_logActionQueue.empty() || isSending()) {
        return;
    }
    // Set before sendLogs, so that a flush made during that call finds a batch under way and
    // returns.
    _pendingIndex = std::min(LARGEST_BATCH, _logActionQueue.size());
    const auto request = sendLogs({_logActionQueue.begin(), _logActionQueue.begin() + _pendingIndex});
    if (!request) {
        // Treated as a failed delivery: the index is cleared and the actions stay for a later
        // flush.
        completeBatch(false);
        return;
    }
    request->on(LoadingEvent::LOADER_SUCCESS, this, &LogController::onAnswer);
    request->on(LoadingEvent::LOADER_FAIL, this, [this] { completeBatch(false); });
}

// That an answer has come does not mean that the server has taken the batch.
void LogController::onAnswer(const Ref<ILoader>& request) {
    const RPCLoader& call = *request.as<RPCLoader>();
    completeBatch(!call.error() && !call.maintenance() && !call.hasParseError());
}

void LogController::completeBatch(bool delivered) {
    // Cleared first, because the flushLogs below would return at once while the index is set.
    const std::size_t count = std::exchange(_pendingIndex, 0);
    if (count == 0) {
        warning("null pending index");
    } else if (delivered) {
        // The first actions are still the ones sent, since log only appends and no other batch
        // starts meanwhile.
        _logActionQueue.erase(_logActionQueue.begin(), _logActionQueue.begin() + count);
        saveLogs(false);
        if (!_lazy) {
            flushLogs();
        }
    }
    // Once no batch is out, the background time asked for by onDeactivate is over. If the flush
    // above began another batch, this waits for that one to complete.
    if (!isSending() && Lifecycle::instance().executeInBackground) {
        saveLogs(true);
        resetBackgroundSetting();
    }
}

void LogController::onDeactivate() {
    // Saved before sending, so that the queue is handed to saveLogs even if no answer comes.
    saveLogs(true);
    flushLogs();
    if (isSending()) {
        Lifecycle::instance().executeInBackground = true;
    }
}

void LogController::onActivate() {
    resetBackgroundSetting();
    updateTs();
    flushLogs();
}

}
