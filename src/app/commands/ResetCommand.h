#pragma once

#include "app/commands/FlowCommand.h"

namespace quarrow::inline app {

/// Returns to the start screen. Unless the event says BackToMainMenu, it first wipes the progress and the gems; lives,
/// boosters and settings stay.
class ResetCommand final : public FlowCommand {
public:
    void execute(Event& event) override;

private:
    void wipeProgress();
};

}
