#pragma once

#include "platform/display/Sprite.h"
#include "platform/host/Host.h"

#include <optional>
#include <string>

namespace quarrow::inline platform {
class TextField;
struct UncaughtError;
}

namespace quarrow::inline app {

/// Until the first screen is up, shows uncaught errors over the splash and has the screens rebuilt after each.
class StartupGuard : public Object {
public:
    /// The error text goes into the given sprite.
    explicit StartupGuard(const Ref<Sprite>& launcher) : _launcher(launcher) {}

    /// How far the launch has got.
    std::string status = "0_bytecode_decoded";

    /// Stops watching for errors. Retries that are under way still come.
    void end();

private:
    void construct() override;
    void onUncaughtError(UncaughtError& uncaught);
    void endForLackOf(LaunchObstacle lack);
    void onActivate();
    void show(const std::string& trace);
    void retry(const std::string& trace, bool wasHeld);

    Weak<Sprite> _launcher;
    Ref<TextField> _errorText;
    int _retryCount = 0;
    bool _endingForLack = false;
    /// The trace of the last error that came while in the background.
    std::optional<std::string> _heldError;
};

}
