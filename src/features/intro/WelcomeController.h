#pragma once

#include "features/intro/IntroScreen.h"

namespace quarrow::inline ui {
class TimedClipController;
}

namespace quarrow::inline features {

/// Plays the welcome clip up to its Play button and, after a click on that, to its end. The screen then sends COMPLETE.
class WelcomeController final : public Object {
public:
    WelcomeController(const Ref<Clip>& clip, const Ref<IntroScreen>& screen);
    ~WelcomeController() override;

private:
    void construct() override;
    void waitForPlayer();
    void playOutro();
    void finish();

    Ref<Clip> _clip;
    Weak<IntroScreen> _screen;
    Ref<TimedClipController> _player;
};

}
