#pragma once

#include "features/intro/IntroScreen.h"

namespace quarrow::inline lumo {
class BuiltInSlider;
class ExtendedLoader;
}

namespace quarrow::inline features {

/// Plays the cutscene by the clock, so that a slow device skips frames. It waits at the closing text for Skip or
/// Continue, and has the screen send COMPLETE after the last frame.
class IntroController final : public Object {
public:
    static constexpr EventType<> SKIP_EVENT{"skip_event"};
    static constexpr EventType<> CONTINUE_EVENT{"continue_event"};
    /// The first frame after the reading stop.
    static constexpr int SKIP_FRAME = 1916;
    /// Of the text at the reading stop.
    static constexpr double VISIBLE_HEIGHT = 690;

    /// Without a clip it loads the cutscene's library.
    IntroController(const Ref<Clip>& clip, const Ref<IntroScreen>& screen);
    ~IntroController() override;

    void dispose() override;

private:
    void construct() override;
    void onLoadingOver();
    void install();
    void resume();

    void onFrame();
    void followClock();
    void updateButtons();
    void showWholeClip(const DisplayObject& continueButton);
    void leaveText(const EventType<>& reason);
    void onClick();

    void createScroller();
    void updateScroller();

    Ref<Clip> _intro;
    Weak<IntroScreen> _introScreen;
    Ref<ExtendedLoader> _cutsceneLoader;
    /// When frame 1 is reckoned to have started, in milliseconds.
    double _startTime = 0;
    std::size_t _frameIndex = 0;
    bool _pause = true;
    bool _displayButtons = false;

    Ref<DisplayObject> _skipButton;
    Ref<DisplayObject> _continueButton;
    Ref<DisplayObject> _playButton;
    Ref<DisplayObject> _throbber;

    Ref<BuiltInSlider> _slide;
    Ref<Sprite> _scrollable;
    Ref<DisplayObject> _introMask;
    double _initialIntroY = 0;
    double _initialMaskY = 0;
};

}
