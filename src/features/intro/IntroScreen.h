#pragma once

#include "ui/screens/ScreenCommon.h"

namespace quarrow::inline platform {
class Clip;
}

namespace quarrow::inline domain {
class BoMap;
}

namespace quarrow::inline features {

class MenuSettingsGroup;

struct IntroScreenParams : Object {
    explicit IntroScreenParams(bool isWelcome) : isWelcomeScreen(isWelcome) {}

    const bool isWelcomeScreen;
};

/// The welcome for a new player, or the opening cutscene.
class IntroScreen final : public ScreenCommon {
public:
    using Params = IntroScreenParams;
    static constexpr EventType<> COMPLETE{"complete"};
    /// Where the origin of its clips lies.
    static constexpr Point CLIP_ORIGIN{511, 395};

    explicit IntroScreen(const Ref<Params>& params);
    ~IntroScreen() override;

    /// The cutscene; empty until its library has loaded.
    Ref<Clip> introAsset;

    bool isWelcomeScreen() const { return _isWelcomeScreen; }
    const Ref<Clip>& welcomeMb() const { return _welcomeMb; }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }
    Ref<Sprite> fContainer() const { return classicContainer; }

    void initScreen() override;
    void transitionStart(const Callback<>& done) override;
    void addMenuSettingsGroup();
    /// The scenery of the game's first step.
    void showBg();

private:
    bool _isWelcomeScreen;
    Ref<BoMap> _firstMap;
    Ref<Clip> _welcomeMb;
    Ref<MenuSettingsGroup> _menuSettingsGroup;
};

}
