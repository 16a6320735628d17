#include "app/launch/StartupGuard.h"

#include "app/launch/LaunchNotices.h"
#include "lumo/context/LowLevelContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/BaseError.h"
#include "lumo/errors/ErrorClient.h"
#include "lumo/errors/ErrorsManager.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/device/Lifecycle.h"
#include "platform/host/Host.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

#include <new>
#include <optional>
#include <system_error>

namespace quarrow::inline app {
namespace {

constexpr int MOST_RETRIES = 35;
constexpr int CANNOT_START = 1;
constexpr int LOG_EVERY = 10;
constexpr double RETRY_STEP_MS = 1000;
constexpr double HELD_RETRY_MS = 500;

constexpr double TEXT_MARGIN = 5;
constexpr double TEXT_HEIGHT = 300;

struct Diagnosis {
    std::string trace;
    bool isWarning = false;
    /// The error popup tells the player of it already.
    bool shown = false;
};

Diagnosis diagnose(const UncaughtError& uncaught) {
    try {
        std::rethrow_exception(uncaught.exception);
    } catch (const Warning& warning) {
        return {warning.stackTrace(), true};
    } catch (const BaseError& error) {
        return {.trace = error.stackTrace(), .shown = error.shown()};
    } catch (const Error& error) {
        return {error.stackTrace()};
    } catch (...) {
        return {uncaught.message};
    }
}

/// What the system could not give the launch, which no retry gets.
std::optional<LaunchObstacle> lackOf(const UncaughtError& uncaught) {
    try {
        std::rethrow_exception(uncaught.exception);
    } catch (const std::bad_alloc&) {
        return LaunchObstacle::LackOfMemory;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again) {
            return LaunchObstacle::LackOfThreads;
        }
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

}

void StartupGuard::construct() {
    MainLoop::instance().uncaughtError.connect({this, &StartupGuard::onUncaughtError});
    Lifecycle::instance().on(Lifecycle::ACTIVATE, this, &StartupGuard::onActivate);
}

void StartupGuard::end() {
    MainLoop::instance().uncaughtError.disconnectAll(this);
}

void StartupGuard::onUncaughtError(UncaughtError& uncaught) {
    if (const std::optional<LaunchObstacle> lack = lackOf(uncaught)) {
        // The launch ends, told once: the error manager's report of the same error would only repeat it.
        uncaught.handled = uncaught.stopped = true;
        endForLackOf(*lack);
        return;
    }
    const auto [trace, isWarning, shown] = diagnose(uncaught);
    if (isWarning) {
        // A warning is no failure. It only needs logging, which the error manager does once there is one.
        if (!ErrorsManager::isInitialized()) {
            MiniErrorClient::logError("[Non blocking] " + trace, true);
            uncaught.handled = true;
        }
        return;
    }

    if (_retryCount == 0) {
        MiniErrorClient::logError(fmt::format("{} - preloader first catch\n{}", status, trace));
        uncaught.handled = true;
    }
    if (!Lifecycle::instance().active()) {
        _heldError = trace;
        return;
    }
    // Over the error popup, which says in the player's language what to do, the developer's text in English, with its
    // file and line, would only cover it.
    if (!shown) {
        show(trace);
    }
    retry(trace, false);
}

// Before its first screen, the game has no picture to show anything with, and nothing to retry that could do better:
// it says so, in a notice that needs none of its own pictures, and ends.
void StartupGuard::endForLackOf(LaunchObstacle lack) {
    if (std::exchange(_endingForLack, true)) {
        return;
    }
    Log::error(fmt::format("quarrow: the game cannot start: {} ({})",
                           lack == LaunchObstacle::LackOfMemory ? "there is not enough memory for its first pictures"
                                                                : "the system lets it have too few threads",
                           status));
    showNoticeInWindow("the obstacle to the launch", obstacleNoticeInTheWindow(lack));
    Lifecycle::instance().exit(CANNOT_START);
}

void StartupGuard::onActivate() {
    if (const auto held = _heldError) {
        retry(*held, true);
    }
}

void StartupGuard::show(const std::string& trace) {
    if (!_errorText) {
        _errorText = make<TextField>();
        _errorText->setSize(settingsContext().WIDTH - 2 * TEXT_MARGIN, TEXT_HEIGHT);
        _errorText->setPosition(TEXT_MARGIN, TEXT_MARGIN);
        _errorText->setText("Launcher unhandled error: " + status);
    }
    _launcher->addChild(_errorText);
    _errorText->setText(
        fmt::format("{}\n{}\nPlease kill the application and launch it again.", _errorText->text(), trace));
}

void StartupGuard::retry(const std::string& trace, bool wasHeld) {
    if (++_retryCount <= MOST_RETRIES) {
        if (_retryCount % LOG_EVERY == 0) {
            MiniErrorClient::logError(fmt::format("{} - preloader new attempt {}\n{}", status, _retryCount, trace));
        }
        MainLoop::instance().after(wasHeld ? HELD_RETRY_MS : _retryCount * RETRY_STEP_MS,
                                   {this, [] { LowLevelContext::instance().refreshScreen(); }});
    }
    _heldError.reset();
}

}
