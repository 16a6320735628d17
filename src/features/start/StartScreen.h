#pragma once

#include "ui/screens/ScreenCommon.h"

namespace quarrow::inline platform {
class TextField;
class Timeline;
}

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline domain {
class BoSaga;
}

namespace quarrow::inline ui {
class SagaButton;
}

namespace quarrow::inline features {

class MenuSettingsGroup;

/// The title screen. Its mediator adds the buttons; the end of its intro releases the popups held back at start-up.
class StartScreen : public ScreenCommon {
public:
    /// The intro is over.
    static constexpr EventType<> IDLE{"StartScreen.Idle"};
    /// The screen has been emptied, and wants building again.
    static constexpr EventType<> CLEAR{"StartScreen.Clear"};
    static constexpr int MAIN_SAGA_Y = 471;

    explicit StartScreen(const Ref<Object>& params = nullptr);

    /// How many buttons the last reset removed.
    int flushCount = 0;

    const std::vector<Ref<SagaButton>>& sagaButtons() const { return _sagaButtons; }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }
    const Ref<Image>& tenvikLogo() const { return _tenvikLogo; }

    void initScreen() override;
    void directTransitionStart(const Callback<>& done) override;
    void dispose() override;

    /// The caption defaults to the quest's label.
    Ref<SagaButton> addSaga(const Ref<BoSaga>& saga, bool unlocked, int sagaCount, const std::string& caption = {});
    void updateVersion(const std::string& version);
    /// Web edition only. The logo starts transparent.
    void displayTenvikLogo();
    /// Builds an idle screen again in place; a screen that is being left stays as it is.
    void reset();

    void startIntroAnim();
    void displayTitle(bool instant = false);

    void sagaButtonSelectTransition(const Ref<SagaButton>& chosen);
    void sagaButtonResetState();
    void playOverlayAnimOnButton(const Ref<SagaButton>& button, const Callback<>& onEnd);

private:
    void removeVersion();
    void showIds();

    void displayClouds();
    void animateClouds();
    Ref<Image> addTitlePiece(const Ref<Texture>& texture, double y, bool instant);
    void onIntroComplete();
    void startPulse(const Ref<SagaButton>& button);
    void stopPulse();
    void onTouchAnywhere(const TouchData& event);
    void placeOverlayOn(const SagaButton& button);
    Ref<Animation> swellOverlay();

    std::vector<Ref<SagaButton>> _sagaButtons;
    int _posY = MAIN_SAGA_Y;
    Ref<MenuSettingsGroup> _menuSettingsGroup;
    Ref<Image> _background;
    Ref<Image> _titleLogo;
    Ref<Image> _titleBaseline;
    Ref<Image> _cloud1;
    Ref<Image> _cloud2;
    Ref<Image> _cloud3;
    Ref<Image> _tapOverlay;
    Ref<Image> _tenvikLogo;
    Ref<TextField> _versionTf;
    Ref<Timeline> _cloudTimeline;
    Ref<Timeline> _introTweenline;
    Ref<OneShotTimer> _transitionTimer;
};

}
