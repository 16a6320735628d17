#pragma once

#include "features/board/BaseGridScreen.h"
#include "features/board/IGridFlow.h"
#include "features/board/effects/GpuGridCrack.h"
#include "features/board/effects/GpuGridShine.h"
#include "features/phone/ShapeTransition.h"
#include "features/phone/SmartBgProvider.h"
#include "features/phone/SmartBoostersView.h"
#include "features/phone/SmartGridView.h"
#include "features/phone/SmartHKParticles.h"
#include "features/settings/IPausableGrid.h"
#include "features/settings/MenuSettingsGroup.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BaseSessionModel;
}

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

class SmartGameModel;

/// What the phone's grid screen is built from.
class SmartGridScreenParams final : public Object {
public:
    SmartGridScreenParams(std::string background, const Ref<DataSession>& session, bool cloudsIntro)
        : background(std::move(background)), currentDataSession(session), cloudsIntro(cloudsIntro) {}

    /// The world.
    std::string background;
    Ref<DataSession> currentDataSession;
    bool cloudsIntro;
};

/// The layer on which the phone shows its pause screen, above every screen.
class SmartRoot final : public Sprite {
public:
    static const Ref<SmartRoot>& instance();
};

/// The phone's grid screen: a slice of the world's background, the grid view with board, clues and heart, the bottom
/// bar with the stars and the boosters, and a pause layer. It enters and leaves by wipes. The play loop drives it.
class SmartGridScreen;

/// What the settings panel pauses on the phone's grid screen: the grid in play. "Retry" and "Quit" play it again or
/// leave it.
class SmartGridPause final : public Sprite, public IPausableGrid {
public:
    explicit SmartGridPause(const Ref<SmartGridScreen>& screen) : _screen(screen) {}

    bool running() const override;
    PauseMission pauseMission() const override;
    void retryGrid() override;
    void quitGrid() override;

private:
    Weak<SmartGridScreen> _screen;
};

class SmartGridScreen final : public BaseGridScreen {
public:
    using Params = SmartGridScreenParams;
    static constexpr double SHINE_OFFSET = 6;

    explicit SmartGridScreen(const Ref<SmartGridScreenParams>& params);

    void wire(Wiring& wiring) override;
    void initScreen() override;
    bool isKind(std::string_view kindName) const override {
        return kindName == "SmartGridScreen" || BaseGridScreen::isKind(kindName);
    }
    void dispose() override;

    // IGridScreen, and what the rules of a dig show.
    Ref<Board> board() const override { return _gridView ? _gridView->board() : nullptr; }
    Ref<Sprite> gridBg() const override { return _gridView ? _gridView->gridBg() : nullptr; }
    Point boardOffset() const override { return _gridView->board()->position(); }
    Ref<BaseHeartAnimator> heartAnimator() const override { return _gridView ? _gridView->heartAnimator() : nullptr; }
    /// The grid's lesson comes a little after its entrance, and the grid waits for it.
    bool takesPlay() const override;
    const std::string& worldId() const override { return world; }
    Ref<Sprite> effectsContainer() const override { return _gridView; }
    void updateDpsValue(int value) override;

    void appear();
    /// The picture is taken off and released when its tweens end.
    Ref<Image> congrat(std::string_view text, const Callback<>& onFinished, bool isLong = false);
    void tryAgain(const Callback<>& onComplete);
    void shine();
    void crack();
    void unCrack();
    Ref<Image> takeGridSnapShot() { return _gridView->createGridSnaphot(); }
    void fadeOutContent(double delay = 0);
    /// The sparks of a health kit; nothing once the screen is gone.
    void playRefillParticles();
    const Ref<SmartHKParticles>& refillParticles() const { return _particles; }
    void playCloudzOutro(const Callback<>& completeHandler = {});
    void setGridComplete(bool complete);
    /// The developer's view of the solution, without clues, in place of the grid, which takes no more play.
    void showSolution();
    /// Lays the screen out again for the stage's new height, as it stands at a launch at that height: the picture
    /// covers the stage, the grid stands in the room above the bar, the bar at the bottom, the pause texts in the sky.
    void relayout();

    void directTransitionStart(const Callback<>& done) override;
    void directTransitionEnd(const Callback<>& done) override;

    /// The first grid of its step or spot.
    bool isNew() const override { return _session->gridScopeIdx() == 0; }
    bool allowBoosterTuto() const;
    bool running() const { return _gridView && _gridView->visible(); }
    /// The pause layer's first two lines.
    const std::string& pauseTitle() const { return _pauseTitle; }
    const std::string& pauseSubtitle() const { return _pauseSubtitle; }
    /// The game's flow, which the settings panel's pause page drives; none outside the game.
    IGridFlow* flow() const { return _flow.get(); }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }
    const Ref<SmartGridView>& gridView() const { return _gridView; }
    const Ref<SmartBoostersView>& boostersView() const { return _boostersView; }
    const Ref<SmartBgProvider>& bgProvider() const { return _bgProvider; }
    const Ref<Sprite>& pauseLayer() const { return _pauseLayer; }
    bool displayCloudsIntro() const { return _displayCloudsIntro; }
    bool displayCloudsOutro() const { return _displayCloudsOutro; }

    std::string world;

private:
    void onPostConstruct();
    void placeGridView();
    void buildPauseLayer();
    void onGameHide();
    void onGameShow();
    void onShieldDps(int delta);
    void onBoosterToggle();
    void playWipe(const Ref<ShapeTransition>& wipe, bool backwards, const Callback<>& done);
    void onWipeComplete();

    Ref<DataSession> _session;
    Injected<ScreenController> _screenController;
    Injected<SmartGameModel> _gameModel;
    Injected<BaseSessionModel> _sessionModel;
    Ref<SmartBgProvider> _bgProvider;
    Ref<SmartGridView> _gridView;
    Ref<SmartBoostersView> _boostersView;
    Ref<GpuGridShine> _shine;
    Ref<GpuGridCrack> _crack;
    Ref<Sprite> _pauseLayer;
    std::string _pauseTitle;
    std::string _pauseSubtitle;
    Ref<SmartGridPause> _pause;
    Ref<MenuSettingsGroup> _menuSettingsGroup;
    Injected<IGridFlow> _flow;
    Ref<SmartHKParticles> _particles;
    Ref<ShapeTransition> _wipe;
    Callback<> _wipeDone;
    bool _displayCloudsIntro = false;
    bool _displayCloudsOutro = false;
    bool _showsSolution = false;
};

}
