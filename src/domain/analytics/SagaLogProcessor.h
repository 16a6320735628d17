#pragma once

#include "domain/analytics/BaseLogProcessor.h"

namespace quarrow::inline domain {

class GameplaySessionController;
class SessionModel;
struct StarTimeData;

/// Fills the records from the grid in play and from the player's progress. Only the place on a map or on a bonus page
/// is left to the subclasses.
class SagaLogProcessor : public BaseLogProcessor {
public:
    void wire(Wiring& wiring) override;

    bool fillEndGridLogSession(const FillEndGridLogParam& end) override;
    const BoosterUseLogSession& fillBoosterUseLogSession(const BoosterUseLogParam& use) override;
    const EndStepLogsSession& fillEndStepLogSession() override;
    const BankCloseLogsSession& closeBank() override;

protected:
    void initGridSkillsLogsSession(BaseGridSkillsLogsSession& record) const override;
    void initVirtualGoodBuySession(VirtualGoodBuyLogsSession& record) const override;
    void initBankLogsSession(BankLogsSession& record, const BankActionLogParam& bank) const override;
    void initPPEco(PPEcoLogSession& record) const override;
    void initBoosterEco(BoosterEcoLogSession& record, const BoosterEcoLogParams& reward) const override;

    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _gameplaySessionController;

private:
    void initGridLogsSession(BaseGridLogsSession& record) const;
    void fillSkills(SkillFields& skills) const;
    void fillSolution(EndGridLogsSession& record) const;
    void fillPlay(EndGridLogsSession& record, const FillEndGridLogParam& end) const;
    void addGridToStep() const;
    void reportGridEnded() const;
    void fillRemainingTimes(BoosterUseLogSession& record) const;

    /// None unless the grid in play is one that gives stars.
    std::optional<StarTimeData> starTimes() const;
    int starsWon() const;
    int sagaLevel(int sagaId) const;
    int boostersOwned() const;
    bool isMaxReached() const;
};

}
