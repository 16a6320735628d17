/*
 * Receives errors reported by callers and those left uncaught in the main loop, and decides which
 * get a popup and which get a log line. Uncaught ones are sorted by type: a BaseError goes through
 * handleError, most others are only logged. The report shared by an error's copies remembers what
 * has been done, so an error that is thrown on and comes back uncaught is neither shown nor logged
 * again.
 */
#include "lumo/errors/ErrorsManager.h"

#include "lumo/context/LoadingTracker.h"
#include "lumo/errors/ErrorClient.h"
#include "lumo/errors/Errors.h"
#include "lumo/errors/Warning.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {
namespace {

constexpr std::string_view NON_BLOCKING = "[Non blocking]";
constexpr std::string_view TOO_EARLY = " - intended to display error before UI was ready";
// For calls made while an uncaught error is being handled: a throw there would leave catchErrror
// before it marks the error as handled.
constexpr ErrorHandling WITHOUT_THROWING{.throws = false};

}

ErrorsManager& ErrorsManager::instance() {
    if (!isInitialized()) {
        throw Error("set conctrete class instance first by using ErrorsManager::initialize()");
    }
    return *Runtime::find<ErrorsManager>();
}

// The first manager stays; later calls have no effect.
void ErrorsManager::initialize(const Ref<ErrorsManager>& manager) {
    if (!isInitialized()) {
        Runtime::install<ErrorsManager>(manager);
    }
}

bool ErrorsManager::isInitialized() {
    return Runtime::find<ErrorsManager>() != nullptr;
}

void ErrorsManager::trapAllErrors() {
    MainLoop::instance().uncaughtError.connect({this, &ErrorsManager::catchErrror});
}

void ErrorsManager::handleError(const BaseError& error, ErrorHandling handling) {
    if (!error.showDPanel() && dynamic_cast<const TimeoutError*>(&error)) {
        return;
    }
    // claimDisplay must come last, because asking uses up the error's only claim; a warning or a
    // hidden error leaves it untouched. Without a view the claim is spent all the same, and the
    // log line says that the error came too early.
    const bool display = !handling.isWarning && error.showDPanel() && error.claimDisplay();
    if (display && _view) {
        show(error);
        LoadingTracker::track(&LoadingTracker::STEP_BLOCKING_ERROR);
    } else if (display) {
        LoadingTracker::track(&LoadingTracker::STEP_ERROR);
    }
    if (handling.serverLog && error.doLog()) {
        // An error without the Quit button counts as non-blocking in the log even though its popup
        // may have been shown.
        const bool nonBlocking = handling.isWarning || !error.showDPanel() || !error.showReloadButton();
        ErrorClient::logError(fmt::format("{}{}{}\n{}", nonBlocking ? NON_BLOCKING : "", error.ErrorLog(),
                                          display && !_view ? TOO_EARLY : "", error.stackTrace()),
                              nonBlocking);
    }
    // Must precede the throw: the thrown copy shares this report, and catchErrror would otherwise
    // log it a second time.
    error.logged();
    if (handling.throws) {
        throw error;
    }
}

void ErrorsManager::catchErrror(UncaughtError& uncaught) {
    dispatch(I_FOUND_AN_ERROR_EVENT);
    try {
        // Rethrowing lets the handlers sort the exception by type. The first match wins, so
        // derived classes must stand before their bases: BaseError before Error, and Error before
        // std::exception.
        std::rethrow_exception(uncaught.exception);
    } catch (const ParseFailure&) {
        displayJsErrorPopup();
        LoadingTracker::track(&LoadingTracker::STEP_ERROR);
    } catch (const BaseError& error) {
        handleError(error, WITHOUT_THROWING);
    } catch (const Warning& raised) {
        uncaught.stopped = raised.noThrow();
        logUncaught(raised.noStack() ? raised.toString() : raised.stackTrace(), true);
    } catch (const Error& error) {
        catchGeneralError(error);
    } catch (const std::exception& error) {
        logUncaught(fmt::format("{}: {}", classNameOf(typeid(error)), error.what()));
    } catch (...) {
        logUncaught("ERROR OBJECT THROWN:" + uncaught.message);
    }
    uncaught.handled = true;
}

// An error handled while DisplayError is still running finds the flag set and gets no popup, but
// handleError still goes on to log it. The error is marked as shown only after DisplayError has
// returned normally.
void ErrorsManager::show(const BaseError& error) {
    // A popup that cannot be built must neither cost the error its log line nor ask for a popup of its own.
    if (!std::exchange(_showing, true)) {
        MainLoop::instance().guard([&] {
            _view->DisplayError(error);
            error.markShown();
        });
        _showing = false;
    }
}

void ErrorsManager::displayJsErrorPopup() {
    if (jsDisplayErrorTrigger) {
        jsDisplayErrorTrigger();
    } else {
        handleError(BaseError(""), WITHOUT_THROWING);
    }
}

void ErrorsManager::catchGeneralError(const Error& error) {
    // A plain Error has no text for the player, so this one is wrapped in a BaseError to earn a
    // popup; its stack trace becomes the log text. Other ids are only logged.
    if (error.errorID() == Error::GPU_BUFFER_ERROR_ID) {
        handleError(BaseError(error.stackTrace(),
                              {.userMessage = Errors::getError("defaultUserError").value_or("defaultUserError")}),
                    WITHOUT_THROWING);
    } else {
        logUncaught(error.stackTrace());
    }
}

void ErrorsManager::logUncaught(const std::string& message, bool isWarning) {
    LoadingTracker::track(&LoadingTracker::STEP_ERROR);
    ErrorClient::logError(fmt::format("{}{}", isWarning ? NON_BLOCKING : "", message), isWarning);
}

}
