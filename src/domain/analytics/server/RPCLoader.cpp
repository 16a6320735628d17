/*
 * Turns the text of a finished call into a decoded response or an error, and then passes one
 * verdict to the base loader. A malformed answer or a server error is kept in error() and does not
 * change the verdict.
 */
#include "domain/analytics/server/RPCLoader.h"

#include "lumo/errors/Errors.h"
#include "lumo/errors/Warning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

bool RPCLoader::maintenance() const {
    return json::field(jsonData(), "maintenance") == "true";
}

// Whatever the answer, the caller hears one verdict.
void RPCLoader::onLoadingEvent(LoadVerdict verdict) {
    const auto answerText = verdict == LoadVerdict::Success ? answer() : "";
    // Only a success without any data becomes a failure. An empty text stays a success, but
    // nothing is read and response() stays empty.
    if (!answerText) {
        warning("null data");
        verdict = LoadVerdict::Failure;
    } else if (!answerText->empty()) {
        try {
            read(*answerText);
        } catch (...) {
            // The base is told before the exception goes on, since the call at the end is then
            // never reached.
            ExtendedURLLoader::onLoadingEvent(LoadVerdict::Failure);
            throw;
        }
    }
    ExtendedURLLoader::onLoadingEvent(verdict);
}

void RPCLoader::read(const std::string& answerText) {
    const auto decoded = json::parse(answerText);
    if (!decoded) {
        _error = JSONDecodeError(fmt::format("Parse error in {} {}", url(), answerText));
        return;
    }
    _jsonData = SharedJson(*decoded);
    // The JSON must be stored first, because maintenance() reads it. On this path response() stays
    // empty and hasParseError() is true, so ask maintenance() first.
    if (maintenance()) {
        return;
    }
    _response = ServerResponse::fromRawResponse(jsonData());
    if (!_response->ok || !_response->serverErrors().empty()) {
        _error = BaseError("Server error: " + _response->errorsText(", "),
                           {.userMessage = Errors::getError("defaultUserError").value_or(""), .doLog = false});
    }
}

}
