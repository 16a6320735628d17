#pragma once

#include "lumo/context/SOManager.h"

#include <optional>
#include <string>

namespace quarrow::inline lumo {

/// The player's own settings. Every change writes the whole store.
class LocalSettings final : public Object {
public:
    static constexpr const char* STORE_NAME = "localSettings";
    static constexpr const char* STORE_PATH = "/";
    /// The value of a date that has never been set.
    static constexpr double NEVER = -1;

    /// These two read the store itself, for use before the settings exist. A store that cannot be opened is empty.
    static std::optional<std::string> storedLocale();
    static bool hasPreloadedBefore();

    /// Fills in the missing defaults, which reach the disk with the first change.
    LocalSettings();

    bool soundOn() const;
    void setSoundOn(bool on);
    bool musicOn() const;
    void setMusicOn(bool on);

    /// Always the two-letter code of a supported language.
    std::string locale() const;
    void setLocale(const std::string& code);

    /// Seconds since the epoch.
    double logLandingDate() const;
    void setLogLandingDate(double date);
    double logBonusPageHintDate() const;
    void setLogBonusPageHintDate(double date);

    /// The settings panel, an `ISettingsView` of the screens, reached through `settingsView()`; not stored.
    Ref<Object> layout;

private:
    StoredRecord _record{STORE_NAME, STORE_PATH};
};

}
