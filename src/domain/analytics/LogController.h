#pragma once

#include "domain/analytics/LogAction.h"
#include "domain/analytics/LogEvent.h"
#include "domain/analytics/PurchaseContext.h"
#include "platform/core/Object.h"

#include <deque>
#include <functional>
#include <optional>

namespace quarrow::inline lumo {
class ILoader;
}

namespace quarrow::inline domain {

class BaseLogProcessor;
class BuyMediatorItem;
class IBuyable;
class LogsSession;
class RPCLoader;

/// The analytics queue. It stamps each action and hands the oldest ones to a sender in batches, which leave the queue
/// only once they have arrived. The game has no sender, so nothing leaves the device.
class LogController : public Object {
public:
    /// Told of the first run of a new version: the previous one, if any, and the running one.
    using VersionChangeHandler = std::function<void(const std::optional<std::string>&, const std::string&)>;

    /// The first controller made; empty before there is one.
    static Ref<LogController> instance();
    /// Whether the application keeps running in the background even when no batch is under way.
    static void setExecuteInBackground(bool execute);

    explicit LogController(VersionChangeHandler onVersionChange = {}) : _onVersionChange(std::move(onVersionChange)) {}

    /// The early skill holds no number until its first change, and is sent as null until then.
    void logFue(const std::string& stageName, int stageId, std::optional<double> earlySkills);
    void logVirality(const std::string& referrer, int selected, int displayed, int canceled);
    /// Milliseconds. The controller calls this itself when a notification is opened.
    void logLocalNotifAction(const std::string& code, double fireDate, double interval);
    /// For a good paid with gems, and for one bought in the store.
    void logVirtualGoodBuy(const IBuyable& good, const PurchaseContext& context);
    void logVirtualGoodBuy(const BuyMediatorItem& request);
    void mobilePurchase(const BuyMediatorItem& request);
    virtual void logGateUnlocked(int /*mapId*/, bool /*keyUnlock*/ = false) {}
    virtual void logClassicLanding() {}

    /// Writes down where the player is; see GlobalLogSession.
    void saveGlobalLogSession(const GlobalLogIds& ids = {});

    /// Of the grid in play: its continues of each kind, and its retries.
    virtual int nbExtraTime() const { return 0; }
    virtual int nbMedikit() const { return 0; }
    virtual int nbGridRetries() const { return 0; }
    virtual PurchaseContext currentGridInfoStruct() const { return {}; }
    virtual PurchaseContext currentStepStruct() const { return {}; }
    /// Adds the tuning, and whether a bonus page is being played.
    virtual void completeContext(PurchaseContext& /*context*/) const {}
    virtual void setFirstTry(bool /*firstTry*/) {}

    /// A lazy queue waits for a few actions; an eager one sends each at once.
    void setLazy(bool lazy) { _lazy = lazy; }
    /// Sends the oldest actions, unless a batch is under way.
    void flushLogs();
    /// Oldest first.
    const std::deque<LogAction>& queue() const { return _logActionQueue; }

protected:
    void construct() override;

    void logSession(const LogsSession& record);
    void logAction(std::string name, Json params);

    /// Empty while there is no play to describe.
    virtual Ref<BaseLogProcessor> currentLogProcessor() const { return nullptr; }
    /// Starts the delivery of a batch. No request means that it cannot be sent now.
    virtual Ref<RPCLoader> sendLogs(const std::vector<LogAction>& /*batch*/) { return nullptr; }
    /// For keeping the queue across runs: the field "queue" of the local store "logs" is read back at the next start.
    virtual void saveLogs(bool /*flush*/) {}
    /// For a sender that can ask its server for the time.
    virtual void updateTs() {}

private:
    void readStoredQueue();
    void checkInstallation();
    void log(const LogAction& action);
    bool isBatchDue() const;
    bool isSending() const { return _pendingIndex > 0; }
    void onAnswer(const Ref<ILoader>& request);
    void completeBatch(bool delivered);
    void onDeactivate();
    void onActivate();

    VersionChangeHandler _onVersionChange;
    std::deque<LogAction> _logActionQueue;
    /// How many actions at the head of the queue are under way.
    std::size_t _pendingIndex = 0;
    bool _lazy = true;
};

}
