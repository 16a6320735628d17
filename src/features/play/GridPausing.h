#pragma once

#include "features/play/GridPlay.h"

namespace quarrow::inline features {

/// Pauses the grid under popups and behind the settings panel, and freezes the whole game in the background.
class GridPausing final : public Object {
public:
    explicit GridPausing(const Ref<GridPlay>& play) : _play(play) {}

    void wire(Wiring& wiring) override;

    /// For the popups under which the grid rests.
    void triggerViewPause();
    void triggerViewResume();
    /// Opens the pause screen, if the grid is running or about to.
    void pauseForBackground();

private:
    /// The bank and the purchase success popup rest the grid until both have gone.
    void pauseForShop();
    void resumeAfterShop(const Object* leaving);
    void onGameHide();
    void onGameShow();
    void setContentHidden(bool hidden);

    Ref<GridPlay> _play;
    bool _pausedForShop = false;
};

}
