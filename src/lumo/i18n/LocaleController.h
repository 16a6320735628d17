#pragma once

#include "platform/events/EventDispatcher.h"

#include <optional>
#include <string>

namespace quarrow::inline lumo {

/// Switches the language of the running game: reloads the game data and the catalogue, and sends
/// GameEvent::REFRESH_VIEW on the GPU root once both are done.
class LocaleController final : public EventDispatcher {
public:
    /// The two-letter code chosen during this run, if one has been.
    static const std::optional<std::string>& lang();
    static void setLang(std::string code);

    /// `invalidateGameData` makes `gameData` load again, which ends in its CommonEvent::COMPLETE.
    LocaleController(const Ref<EventDispatcher>& gameData, const Callback<>& invalidateGameData)
        : _gameData(gameData), _invalidateGameData(invalidateGameData) {}

    /// The controller stays alive until the switch is over.
    void query(const std::string& code);

private:
    void onCatalogueDone();
    void onGameDataDone();
    void finishIfDone();

    Ref<EventDispatcher> _gameData;
    Callback<> _invalidateGameData;
    bool _catalogueDone = false;
    bool _gameDataDone = false;
    Ref<LocaleController> _keepAlive;
};

}
