#pragma once

#include "lumo/i18n/Zprintf.h"

#include <string>
#include <string_view>

// The English source texts are the message ids of the catalogues, which are collected from these three calls.
namespace quarrow::inline lumo {

/// The text in the current language, or the text itself when the catalogue lacks it.
std::string _(std::string_view text);

/// Marks a text that is translated later, where it is shown.
constexpr const char* N_(const char* text) {
    return text;
}

/// Translates the text and then fills its placeholders; see zprintf.
template <class... Args>
std::string Z_(std::string_view text, const Args&... args) {
    return zprintf(_(text), args...);
}

}
