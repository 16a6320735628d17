/*
 * Turns a report into one log entry at warning or error level, with the flag written as true or
 * false.
 */
#include "lumo/errors/ErrorClient.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {

void ErrorClient::logError(std::string_view message, bool isWarning) {
    Log::write(isWarning ? LogLevel::Warning : LogLevel::Error,
               fmt::format("logError() [ {} ] called with: {}", isWarning, message));
}

}
