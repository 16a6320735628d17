/*
 * Turns each ENTER_SCREEN event into a choice between two tracks. The first grid screen among the
 * entered ones, if there is one, is passed to playTrackFor(), which picks the address and leaves
 * the playing to SoundManager.
 */
#include "lumo/sounds/MusicMediator.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline lumo {
namespace {

/// In the phone layout, one new grid in this many keeps the menu's track.
constexpr int PHONE_TRACK_CYCLE = 3;

Ref<InGameScreen> gridScreenAmong(const std::vector<Ref<DisplayObject>>& screens) {
    for (const Ref<DisplayObject>& screen : screens) {
        if (auto gridScreen = screen.as<InGameScreen>()) {
            return gridScreen;
        }
    }
    return nullptr;
}

}

void MusicMediator::wire(Wiring& wiring) {
    wiring.handle(GameEvent::ENTER_SCREEN, &MusicMediator::onEnterScreen);
}

void MusicMediator::onEnterScreen(const EnteredScreens& screens) {
    // No list of screens and a list without a grid screen both end in the menu's track.
    playTrackFor(screens ? gridScreenAmong(*screens) : nullptr);
}

void MusicMediator::playTrackFor(const Ref<InGameScreen>& gridScreen) {
    if (gridScreen && gridScreen->isNew()) {
        // The count runs 1, 2, 0: with the smart layout, the first and second new grids get
        // MUSIC_INGAME and the third gets MUSIC_MENU. Entering a grid screen that is not new
        // leaves the count alone, so the choice stays the same.
        _newGrids = (_newGrids + 1) % PHONE_TRACK_CYCLE;
    }
    const bool inGame = gridScreen && (!settingsContext().isSmartLayout || _newGrids != 0);
    SoundManager::instance().setCurrentMusic(TamselConfig::instance().resourcesUrl() +
                                             (inGame ? MUSIC_INGAME : MUSIC_MENU));
}

}
