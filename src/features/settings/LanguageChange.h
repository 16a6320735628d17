#pragma once

#include "platform/core/Callback.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

/// Stores a language and reloads the game data and the catalogue in it. When its game data cannot be used, it goes back
/// to the language before and tells the player.
class LanguageChange : public Object {
public:
    /// `onTranslated` runs when a catalogue has arrived or failed, `onDone` when the game data is there too.
    LanguageChange(std::string key, const Callback<>& onTranslated, const Callback<>& onDone)
        : _key(std::move(key)), _onTranslated(onTranslated.retained()), _onDone(onDone.retained()) {}

private:
    void construct() override;
    void load(const std::string& key);
    void onLocale();
    void onBoRefresh();
    void onBoFailed(const std::string& file);
    void finishIfLoaded();

    std::string _key;
    std::string _previousKey;
    Callback<> _onTranslated;
    Callback<> _onDone;
    bool _updatePacked = false;
    bool _updateStatic = false;
    /// Set while going back.
    std::optional<std::string> _unusableFile;
};

}
