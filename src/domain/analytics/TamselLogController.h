#pragma once

#include "domain/analytics/LogController.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {

class GameplaySessionController;
class LogModel;
class SessionModel;

/// The game's analytics: it hands each LogEvent to the processor of the map or bonus page in play, and queues the
/// records that come back.
class TamselLogController : public LogController {
public:
    using LogController::LogController;

    void wire(Wiring& wiring) override;

    void logGateUnlocked(int mapId, bool keyUnlock = false) override;
    /// For the web edition's start; at most once a day.
    void logClassicLanding() override;

    int nbExtraTime() const override;
    int nbMedikit() const override;
    int nbGridRetries() const override;
    PurchaseContext currentGridInfoStruct() const override;
    PurchaseContext currentStepStruct() const override;
    void completeContext(PurchaseContext& context) const override;
    void setFirstTry(bool firstTry) override;

protected:
    Ref<BaseLogProcessor> currentLogProcessor() const override;

private:
    void wireCounters(Wiring& wiring);
    void wireRecords(Wiring& wiring);
    void wirePrompts(Wiring& wiring);
    /// Hands the event, with its payload if it has one, to the current processor.
    template <class Payload, class Operation>
    void forward(Wiring& wiring, const EventType<Payload>& type, Operation operation);
    /// Likewise, and queues the record that the processor returns.
    template <class Payload, class Operation>
    void record(Wiring& wiring, const EventType<Payload>& type, Operation operation);

    void onLogControllerPostConstruct();
    void onAdjustReceive();
    void endStepSave();
    void fillEndGridLogSession(const FillEndGridLogParam& end);
    void fillBoosterUseLogSession(const BoosterUseLogParam& use);
    void logFeedbackApp(const FeedbackLogParam& boxes);
    void logAdDisplayed(const AdDisplayLogParam& ad);

    Injected<SessionModel> _sessionModel;
    Injected<LogModel> _logModel;
    Injected<GameplaySessionController> _scope;
    Injected<BaseLogProcessor> _mapLogProcessor;
    Injected<BaseLogProcessor> _bonusLogProcessor;
};

}
