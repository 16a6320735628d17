#pragma once

#include "app/commands/FlowCommand.h"

namespace quarrow::inline app {

/// Loads the saved state and asks for the first screen. By itself it is the web edition's, which has no start screen
/// to land on.
class StartupCommand : public FlowCommand {
public:
    void execute(Event& event) override;

protected:
    virtual void internalExec();
    virtual void startupLoadHandler();
    /// Lets the lives regenerate once the lessons that hold them back are over.
    virtual void updateHpRefillState();

    /// Loads every model, and runs startupLoadHandler before it returns.
    void loadCaches(std::vector<std::string> states);
    /// Whether the lives may regenerate now.
    static bool releaseLives();
};

}
