#pragma once

#include "features/play/GridPlay.h"

namespace quarrow::inline features {

/// Runs on every frame of one grid screen: the clock on display, the hurry-up, the prompts for an idle player, the time
/// limit and the lives that come back.
class GridFrameFeed final : public Object, public Animatable {
public:
    /// Seconds without a move before a booster is suggested, and before the hand shows at each level of the first map.
    static constexpr int INACTIVITY_TIME = 20;
    static constexpr std::array INACTIVITY_TIME_TUTO_HAND{1, 1, 1, 2, 4, 8, 12};

    explicit GridFrameFeed(const Ref<GridPlay>& play) : _play(play), _session(play->sessionModel->current()) {}

    void showTime();
    void advanceTime(double seconds) override;

private:
    void checkHurryUp(const TimeUpContainer& overlay);
    void checkInactivity();
    void refreshLives();

    Ref<GridPlay> _play;
    Ref<DataSession> _session;
    bool _inactivityCooldown = false;
};

}
