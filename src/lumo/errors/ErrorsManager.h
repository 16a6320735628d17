#pragma once

#include "lumo/errors/BaseError.h"
#include "lumo/i18n/Translate.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline platform {
struct UncaughtError;
}

namespace quarrow::inline lumo {

/// Shows a blocking error to the player. The popups implement it.
class IErrorDisplayer {
public:
    virtual ~IErrorDisplayer() = default;

    virtual void DisplayError(const BaseError& error) = 0;
};

struct ErrorHandling {
    bool serverLog = true;
    /// Throw the error on once it has been shown and logged.
    bool throws = true;
    /// Never show it, and log it as non-blocking.
    bool isWarning = false;
};

/// Decides, for every uncaught error, warning and reported failure, what is shown and what is logged.
class ErrorsManager : public EventDispatcher {
public:
    static constexpr EventType<> I_FOUND_AN_ERROR_EVENT{"IFoundAnError"};

    /// Throws until a manager has been installed.
    static ErrorsManager& instance();
    /// Installs the manager, unless there already is one.
    static void initialize(const Ref<ErrorsManager>& manager);
    static bool isInitialized();

    /// Errors from before this call are only logged.
    void setView(const Ref<IErrorDisplayer>& view) { _view = view; }
    /// Starts handling the main loop's uncaught errors, after the handlers that it already has.
    void trapAllErrors();

    virtual void handleError(const BaseError& error, ErrorHandling handling = {});
    /// What the error popup's main button does.
    virtual void errorHandler() {}

    /// The untranslated text of an error that has no message for the player, and of the popup's main button.
    virtual const char* defaultDescription() const {
        return N_("Don't panic!\nIf you experience issues or strange behavior, please restart %{book_name}.");
    }
    virtual const char* defaultCaption() const { return N_("Reload"); }

    /// The web edition's way of having the hosting page show that a server response was unreadable.
    Callback<> jsDisplayErrorTrigger;

protected:
    virtual void catchErrror(UncaughtError& uncaught);

private:
    void show(const BaseError& error);
    void displayJsErrorPopup();
    void catchGeneralError(const Error& error);
    static void logUncaught(const std::string& message, bool isWarning = false);

    Ref<IErrorDisplayer> _view;
    bool _showing = false;
};

}
