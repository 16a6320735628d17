/*
 * Runs a generation pass whenever the command is executed. The factory has to be injected through
 * wire() first, and the event's content is not read.
 */
#pragma once

#include "domain/progress/bonus/BonusContentFactory.h"
#include "platform/inject/Command.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {

/// Answers "generate_bcontent" with a generation pass.
class BonusContentUpdateCommand : public Command {
public:
    void wire(Wiring& wiring) override { wiring.inject(_factory, "bonusContentFactory"); }
    void execute(Event&) override { _factory->generateContent(); }

private:
    Injected<IBonusContentFactory> _factory;
};

}
