#pragma once

#include "app/commands/FlowCommand.h"

namespace quarrow::inline app {

/// Rebuilds whatever screen is showing in the new language, once that language's library has loaded.
class LocaleCommand final : public FlowCommand {
public:
    void execute(Event& event) override;

private:
    void refreshScreen();
    void gotoStep();
};

}
