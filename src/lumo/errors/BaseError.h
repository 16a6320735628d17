#pragma once

#include "lumo/errors/Error.h"
#include "platform/core/Callback.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quarrow::inline lumo {

/// What the player gets to see of an error. An empty text leaves the popup its default.
struct ErrorOptions {
    std::string userMessage = {};
    /// Show the blocking error popup.
    bool showDPanel = true;
    /// The popup offers Quit; otherwise Ok, and Fix when there is a callback for it.
    bool showReloadButton = true;
    bool doLog = true;
    std::string userTitle = {};
    Callback<> fixErrorCallback = {};
};

/// A failure with one text for the log and one for the player. Its copies count as the same error, so that it is shown
/// and logged once however often it is handled and thrown on.
class BaseError : public Error {
public:
    explicit BaseError(std::string logText, ErrorOptions options = {},
                       std::source_location origin = std::source_location::current());

    bool showDPanel() const { return _report->options.showDPanel; }
    bool showReloadButton() const { return _report->options.showReloadButton; }
    const std::string& userMessage() const { return _report->options.userMessage; }
    const std::string& userTitle() const { return _report->options.userTitle; }
    const Callback<>& fixErrorCallback() const { return _report->options.fixErrorCallback; }

    /// The error's class and its log text.
    const std::string& ErrorLog() const { return _report->errorLog; }
    bool doLog() const { return _report->options.doLog; }
    void logged() const { _report->options.doLog = false; }

    /// True the first time only: the popup is for whoever asks first.
    bool claimDisplay() const { return !std::exchange(_report->displayClaimed, true); }
    /// Whether the error popup shows it, in the player's words.
    bool shown() const { return _report->shown; }
    void markShown() const { _report->shown = true; }

protected:
    BaseError(std::string_view fullClassName, std::string logText, ErrorOptions options, std::source_location origin);

private:
    struct Report {
        std::string errorLog;
        ErrorOptions options;
        bool displayClaimed = false;
        bool shown = false;
    };

    std::shared_ptr<Report> _report;
};

/// The class name of the error or event behind a failed load, when there is one.
using ErrorCause = std::optional<std::string_view>;

class TimeoutError : public BaseError {
public:
    explicit TimeoutError(std::string_view logText, bool showError = true,
                          std::source_location origin = std::source_location::current());
};

class ResourceLoadError : public BaseError {
public:
    explicit ResourceLoadError(std::string_view missingFile, ErrorCause cause = {}, bool showError = true,
                               std::source_location origin = std::source_location::current());

protected:
    ResourceLoadError(std::string_view fullClassName, std::string_view missingFile, ErrorCause cause, bool showError,
                      std::source_location origin);
};

class HTTPResourceLoadError : public ResourceLoadError {
public:
    HTTPResourceLoadError(std::string_view missingFile, ErrorCause cause, int status, bool showError = true,
                          std::source_location origin = std::source_location::current());
};

class CorruptedFileError : public BaseError {
public:
    CorruptedFileError(std::string_view corruptedFile, std::size_t fileSize, ErrorCause cause = {},
                       bool showError = true, std::source_location origin = std::source_location::current());
};

class JSONDecodeError : public BaseError {
public:
    explicit JSONDecodeError(std::string_view errorText = "unknown",
                             std::source_location origin = std::source_location::current());
};

class ConfigError : public BaseError {
public:
    explicit ConfigError(std::string message, std::source_location origin = std::source_location::current());
};

}
