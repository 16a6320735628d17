/*
 * Splits errors into two paths: a time-out only notifies the network registry, while everything
 * else goes to the base manager. Uncaught errors take a detour over the developer panel, if there
 * is one, before the base class handles them.
 */
#include "lumo/errors/TamselErrorsManager.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "platform/core/MainLoop.h"

namespace quarrow::inline lumo {
namespace {

// An exception's type can only be recovered by throwing it again and catching it. An Error yields
// its stack trace, and anything else falls back to the message recorded with it.
std::string traceOf(const UncaughtError& uncaught) {
    try {
        std::rethrow_exception(uncaught.exception);
    } catch (const Error& error) {
        return error.stackTrace();
    } catch (...) {
        return uncaught.message;
    }
}

}

TamselErrorsManager& TamselErrorsManager::instance() {
    auto* manager = dynamic_cast<TamselErrorsManager*>(&ErrorsManager::instance());
    if (!manager) {
        throw Error("ErrorsManager.instance is not an TamselErrorsManager");
    }
    return *manager;
}

void TamselErrorsManager::handleError(const BaseError& error, ErrorHandling handling) {
    // A time-out never reaches the base class, so the handling argument has no effect on it.
    if (dynamic_cast<const TimeoutError*>(&error)) {
        NetworkInfoProxy::networkInfo().notifyError();
    } else {
        ErrorsManager::handleError(error, handling);
    }
}

void TamselErrorsManager::errorHandler() {
    MainLoop::instance().exit();
}

const char* TamselErrorsManager::defaultDescription() const {
    return N_("Don't panic!\nThe game is closing to avoid corrupting your current progression.\n\nPress 'quit' then "
              "restart the game.");
}

const char* TamselErrorsManager::defaultCaption() const {
    return N_("Quit");
}

void TamselErrorsManager::displayError(const std::string& text) {
    // The cast passes a null pointer through, so a missing configuration and one of another type
    // both leave the panel closed.
    const auto* config = dynamic_cast<TamselConfig*>(Runtime::find<LumoasConfig>());
    // What goes wrong while the panel is being built comes back here, and is only logged.
    if (_panel && config && config->showErrorsPanel() && !_showingPanel) {
        _showingPanel = true;
        MainLoop::instance().guard([&] { _panel->show(text); });
        _showingPanel = false;
    }
}

void TamselErrorsManager::hideError() {
    if (_panel) {
        _panel->hide();
    }
}

void TamselErrorsManager::catchErrror(UncaughtError& uncaught) {
    displayError(traceOf(uncaught));
    ErrorsManager::catchErrror(uncaught);
}

}
