#pragma once

#include "platform/core/Callback.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline lumo {

struct SupportedLocale {
    /// Two letters.
    std::string_view code;
    std::string_view locale;
};

/// The languages that have a catalogue.
inline constexpr auto supportedLocales = std::to_array<SupportedLocale>({
    {"en", "en_US"},
    {"fr", "fr_FR"},
    {"de", "de_DE"},
    {"es", "es_ES"},
    {"pt", "pt_BR"},
    {"it", "it_IT"},
    {"nl", "nl_NL"},
});

inline constexpr std::string_view FALLBACK_LOCALE = "en_US";
inline constexpr std::string_view TRANSLATION_DOMAIN = "classic";

/// "fr_FR" for "fr"; none for a language that is not supported.
std::optional<std::string_view> localeOf(std::string_view code);

/// "fr" for "fr_FR".
std::string languageOf(std::string_view locale);

/// Installs a locale's catalogue in the background; an unsupported language gets English. English without a failure
/// handler loads nothing and completes at once. The handlers stay with the CatalogueReader until their owner takes them
/// off it.
void setLocale(std::string_view domain, std::string_view directoryUrl, std::string_view locale,
               const Callback<>& onComplete = {}, const Callback<>& onFailure = {});

}
