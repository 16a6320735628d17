#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace quarrow::inline drive {

/// What the game has logged and played.
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::string> sounds;
    std::vector<std::string> errors;
    /// Without those that belong to ordinary play.
    std::vector<std::string> warnings;

    void add(LogLevel level, std::string_view line);
    /// The errors, then the warnings.
    std::vector<std::string> problems() const;
};

}
