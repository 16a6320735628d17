#pragma once

#include "lumo/context/events/ScreenEvents.h"

namespace quarrow::inline lumo {

/// Implemented by the screens on which a grid is played, which have a track of their own.
class InGameScreen {
public:
    virtual ~InGameScreen() = default;

    /// Whether the screen was entered for a new grid; only the phone layout tells.
    virtual bool isNew() const { return false; }
};

/// Chooses the track whenever a set of screens is entered.
class MusicMediator final : public Object {
public:
    /// Below the resources folder.
    static constexpr const char* MUSIC_MENU = "music/music_02.mp3";
    static constexpr const char* MUSIC_INGAME = "music/music_01.mp3";

    void wire(Wiring& wiring) override;
    void onEnterScreen(const EnteredScreens& screens);
    /// For the grid screen that was entered; empty for any other screen.
    void playTrackFor(const Ref<InGameScreen>& gridScreen);

private:
    int _newGrids = 0;
};

}
