/*
 * Renders an error as text, from its name and message down to the place where it was made.
 */
#include "lumo/errors/Error.h"

#include <fmt/format.h>

#include <filesystem>

namespace quarrow::inline lumo {

Error::Error(std::string message, int errorID, std::source_location origin)
    : _message(std::move(message)), _errorID(errorID), _origin(origin) {}

std::string Error::toString() const {
    return _message.empty() ? name() : fmt::format("{}: {}", name(), _message);
}

// There is one frame only, the recorded origin, with directories stripped from the file name.
std::string Error::stackTrace() const {
    const std::string file = std::filesystem::path(_origin.file_name()).filename();
    return fmt::format("{}\n\tat {}:{}", toString(), file, _origin.line());
}

}
