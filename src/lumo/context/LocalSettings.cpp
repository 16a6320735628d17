/*
 * Keeps the player's settings in a stored record, with typed getters that replace missing or
 * mistyped dates with NEVER, and setters that write through the record. Locale codes pass through
 * one check on the way in and on the way out. Two static readers go to the store directly, so they
 * work before a settings object exists.
 */
#include "lumo/context/LocalSettings.h"

#include "lumo/context/MainContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/Locales.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline lumo {
namespace {

constexpr const char* FIELD_SOUND_ON = "soundOn";
constexpr const char* FIELD_MUSIC_ON = "musicOn";
constexpr const char* FIELD_PRELOADING_COMPLETE = "preloadingComplete";
constexpr const char* FIELD_LANDING_DATE = "logLandingDate";
constexpr const char* FIELD_BONUS_PAGE_HINT_DATE = "logLastTimeBonusPageHint";
constexpr const char* FIELD_LOCALE = "locale";

Json peek(const char* field) {
    try {
        return LocalStore::open(LocalSettings::STORE_NAME, LocalSettings::STORE_PATH)->get(field);
    } catch (const StorageError&) {
        // A store that fails to open looks the same to callers as a missing field: both give null.
        return nullptr;
    }
}

/// The code ends up in the path of the game data, so nothing but a supported language may pass.
std::string supportedOrDefault(const std::string& code) {
    if (localeOf(code)) {
        return code;
    }
    const TamselConfig& config = TamselConfig::instance();
    // localeCode() may read the stored locale, but through storedLocale() and not through
    // locale(), so this does not recurse.
    const std::string standard = languageOf(config.isCanvas() ? config.lang() : MainContext::localeCode());
    return localeOf(standard) ? standard : languageOf(FALLBACK_LOCALE);
}

}

std::optional<std::string> LocalSettings::storedLocale() {
    return json::text(peek(FIELD_LOCALE));
}

bool LocalSettings::hasPreloadedBefore() {
    // The test is for presence, not truth: a stored false counts too. The constructor puts the
    // field into the record, so it is there for later launches once a change has been written.
    return !peek(FIELD_PRELOADING_COMPLETE).is_null();
}

LocalSettings::LocalSettings() {
    const std::pair<const char*, Json> defaults[] = {
        {FIELD_SOUND_ON, true},
        {FIELD_MUSIC_ON, true},
        {FIELD_PRELOADING_COMPLETE, true},
        {FIELD_LANDING_DATE, NEVER},
        {FIELD_BONUS_PAGE_HINT_DATE, NEVER},
    };
    for (const auto& [field, value] : defaults) {
        // Only absent fields are filled, so a sound setting stored as false stays false.
        if (!json::has(_record.data(), field)) {
            _record.data()[field] = value;
        }
    }
    // Replaces a stored code that is no longer supported, so the next write of any setting saves
    // the corrected one.
    _record.data()[FIELD_LOCALE] = locale();
}

bool LocalSettings::soundOn() const {
    return json::truthy(json::field(_record.data(), FIELD_SOUND_ON));
}

void LocalSettings::setSoundOn(bool on) {
    _record.write(FIELD_SOUND_ON, on);
}

bool LocalSettings::musicOn() const {
    return json::truthy(json::field(_record.data(), FIELD_MUSIC_ON));
}

void LocalSettings::setMusicOn(bool on) {
    _record.write(FIELD_MUSIC_ON, on);
}

std::string LocalSettings::locale() const {
    return supportedOrDefault(json::text(json::field(_record.data(), FIELD_LOCALE)).value_or(""));
}

void LocalSettings::setLocale(const std::string& code) {
    _record.write(FIELD_LOCALE, supportedOrDefault(code));
}

double LocalSettings::logLandingDate() const {
    return json::number(json::field(_record.data(), FIELD_LANDING_DATE)).value_or(NEVER);
}

void LocalSettings::setLogLandingDate(double date) {
    _record.write(FIELD_LANDING_DATE, date);
}

double LocalSettings::logBonusPageHintDate() const {
    return json::number(json::field(_record.data(), FIELD_BONUS_PAGE_HINT_DATE)).value_or(NEVER);
}

void LocalSettings::setLogBonusPageHintDate(double date) {
    _record.write(FIELD_BONUS_PAGE_HINT_DATE, date);
}

}
