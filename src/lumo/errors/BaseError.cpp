/*
 * Builds the family of errors that carry one text for the log and one for the player. Each
 * specific error looks up both texts by key and passes them up with its class name and origin; the
 * base puts them into a report that all copies of the error share. The texts are formatted during
 * construction, so views passed in as arguments need not outlive it.
 */
#include "lumo/errors/BaseError.h"

#include "lumo/errors/Errors.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {
namespace {

constexpr std::string_view NO_CAUSE = "None";

template <class... Args>
std::string text(std::string_view key, const Args&... args) {
    // A text missing from the catalogue shows as its key rather than failing the error that wants it.
    return Errors::getError(key, args...).value_or(std::string(key));
}

// Options not named here keep their defaults: the error is logged and its popup offers Quit.
ErrorOptions showing(std::string_view userKey, bool showError = true) {
    return {.userMessage = text(userKey), .showDPanel = showError};
}

}

BaseError::BaseError(std::string logText, ErrorOptions options, std::source_location origin)
    : BaseError("lumo.errors::BaseError", std::move(logText), std::move(options), origin) {}

// The Error base is initialised first, so message() is already readable here although logText has
// been moved from. The class name goes only into the report: for the text "x" the log gets
// "lumo.errors::BaseError : x", while message() stays "x".
BaseError::BaseError(std::string_view fullClassName, std::string logText, ErrorOptions options,
                     std::source_location origin)
    : Error(std::move(logText), 0, origin),
      _report(std::make_shared<Report>(fmt::format("{} : {}", fullClassName, message()), std::move(options))) {}

// With showError false, ErrorsManager::handleError drops this error entirely: no popup, no log
// line, no throw.
TimeoutError::TimeoutError(std::string_view logText, bool showError, std::source_location origin)
    : BaseError("lumo.errors::TimeoutError", text("timeoutLogError", logText), showing("timeoutUserError", showError),
                origin) {}

ResourceLoadError::ResourceLoadError(std::string_view missingFile, ErrorCause cause, bool showError,
                                     std::source_location origin)
    : ResourceLoadError("lumo.errors::ResourceLoadError", missingFile, cause, showError, origin) {}

ResourceLoadError::ResourceLoadError(std::string_view fullClassName, std::string_view missingFile, ErrorCause cause,
                                     bool showError, std::source_location origin)
    : BaseError(fullClassName, text("resourceLoadLogError", missingFile, cause.value_or(NO_CAUSE)),
                showing("resourceLoadUserError", showError), origin) {}

// The status travels inside the file text, so the parent's wording serves unchanged: "a.png" with
// 404 and no cause becomes "a.png Status : 404", followed by "Type: None".
HTTPResourceLoadError::HTTPResourceLoadError(std::string_view missingFile, ErrorCause cause, int status, bool showError,
                                             std::source_location origin)
    : ResourceLoadError("lumo.errors::HTTPResourceLoadError", fmt::format("{} Status : {}", missingFile, status), cause,
                        showError, origin) {}

CorruptedFileError::CorruptedFileError(std::string_view corruptedFile, std::size_t fileSize, ErrorCause cause,
                                       bool showError, std::source_location origin)
    : BaseError("lumo.errors::CorruptedFileError",
                text("corruptedFileLogError", corruptedFile, fileSize, cause.value_or(NO_CAUSE)),
                showing("corruptedFileUserError", showError), origin) {}

JSONDecodeError::JSONDecodeError(std::string_view errorText, std::source_location origin)
    : BaseError("lumo.errors::JSONDecodeError", text("jsonDecodeLogError", errorText), showing("jsonDecodeUserError"),
                origin) {}

// The message is used as given, not as a catalogue key; only the player's text is looked up.
ConfigError::ConfigError(std::string message, std::source_location origin)
    : BaseError("lumo.config::ConfigError", std::move(message), showing("jsonUserError"), origin) {}

}
