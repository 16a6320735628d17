#pragma once

#include "lumo/i18n/Translate.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline lumo {

/// The error texts by key.
class Errors {
public:
    /// The text in the current language, formatted as by Z_; none for an unknown key.
    template <class... Args>
    static std::optional<std::string> getError(std::string_view key, const Args&... args) {
        const auto source = sourceText(key);
        return source ? std::optional(Z_(*source, args...)) : std::nullopt;
    }

private:
    static std::optional<std::string_view> sourceText(std::string_view key);
};

}
