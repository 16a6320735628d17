#pragma once

#include "lumo/i18n/Translate.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline lumo {

/// The error texts by key.
class Errors {
public:
    /// The text in the current language, formatted as by Z_, or for a text of the log as it is written; none for an
    /// unknown key.
    template <class... Args>
    static std::optional<std::string> getError(std::string_view key, const Args&... args) {
        const auto source = sourceText(key);
        if (!source) {
            return std::nullopt;
        }
        return source->translated ? Z_(source->text, args...) : zprintf(source->text, args...);
    }

private:
    struct Source {
        std::string_view text;
        bool translated;
    };
    static std::optional<Source> sourceText(std::string_view key);
};

}
