#pragma once

#include "features/board/BaseGridScreen.h"
#include "features/board/Board.h"
#include "features/board/GridScreenParams.h"
#include "features/board/IGridFlow.h"
#include "features/board/heart/BaseHeartAnimator.h"
#include "features/board/hud/GameGUI.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/inject/Injected.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/buttons/ClassicMbButton.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline features {

class ClueLine;
class GpuGridCrack;
class GpuGridShine;
class TutorialSwitch;

/// The screen on which one grid is played: its background, frame, board and heads-up display, and the effects over
/// them. It holds no rules; the play loop drives it.
class GridScreen : public BaseGridScreen {
public:
    using Params = GridScreenParams;

    explicit GridScreen(const Ref<GridScreenParams>& params);

    void wire(Wiring& wiring) override;
    void initScreen() override;
    bool isKind(std::string_view kindName) const override {
        return kindName == "GridScreen" || BaseGridScreen::isKind(kindName);
    }
    void dispose() override;

    Ref<Board> board() const override { return _board; }
    Ref<Sprite> gridBg() const override { return _gridBg; }
    Point boardOffset() const override { return _boardCenterOffset; }
    Ref<BaseHeartAnimator> heartAnimator() const override { return _menu->heartAnimator(); }
    bool takesPlay() const override { return _menu->running() && !_paused && touchable(); }
    const Ref<GameGUI>& gameGUI() const { return _menu; }
    const Ref<Sprite>& boardContainer() const { return _boardContainer; }
    const Ref<GridScreenParams>& params() const { return _params; }
    const Ref<ClassicMbButton>& fullscreenButton() const { return _fullscreenButton; }
    const std::string& worldId() const override { return _worldId; }
    Ref<Sprite> effectsContainer() const override { return _boardContainer; }
    void updateDpsValue(int value) override { _menu->updateDpsValue(value); }
    std::optional<Point> clockCenter() const override;
    bool isRetryMode() const { return _params->retryMode(); }
    bool isRetryTutoMode() const { return _params->retryTuto(); }
    bool paused() const { return _paused; }
    /// The board's offset from the frame's top left corner.
    Point gamePosDiff() const { return _gamePosDiff; }
    Rect getGridBgBounds(const DisplayObject& space) const { return _gridBg->boundsIn(space); }

    void transitionStart(const Callback<>& done) override;
    void directTransitionStart(const Callback<>& done) override;
    void transitionEnd(const Callback<>& done) override;
    void directTransitionEnd(const Callback<>& done) override;
    /// The screen goes on moving under popups.
    void suspendRefresh() override {}
    void resumeRefresh() override {}

    void setPauseMode(bool value, bool isFinalFadeToBg = false, bool isFadeToHpCounter = false);
    /// Unlike pause mode, it leaves the frame in sight.
    void immediateSetContentHidden(bool value);
    void displayBlurredBg();
    void hideBlurredBg();
    /// A small picture of the cells, for the popups that follow a grid.
    Ref<Image> takeGridSnapShot();
    /// Places the "Show tips" switch, centred on `xCenter`, hidden like the content.
    Ref<TutorialSwitch> addTutorialSwitch(double xCenter, double y, bool checked);

    void appear(const Callback<>& onFinished, bool fx);
    void playGridAppearSound();
    /// The picture may be moved to another parent while it plays.
    Ref<Image> congrat(std::string_view text, const Callback<>& onFinished, bool isLong = false);
    void tryAgain();
    void disappear(double delay, const Callback<>& onFinished = {});
    void shine();
    void crack();
    void unCrack();
    /// Blinks the solution in place of the board.
    void onBoosterActionSonar(int blinks);

    Injected<IGridFlow> gameController;
    bool enableSwitchModeWithKeyboard = true;

protected:
    virtual Board::Mode mode() const { return Board::MODE_GAME; }

    Ref<GridScreenParams> _params;
    Ref<Board> _board;
    Ref<Sprite> _menuContainer;
    Ref<GpuGridShine> _gridShine;
    Ref<GpuGridCrack> _gridCrack;

private:
    HudSetup hudSetup() const;
    std::vector<int> starTimes() const;
    void prepareBackground();
    void prepareFrame();
    /// In the mobile layout, brings a board that stands in the lessons' band at the stage's top down below it.
    void clearTheLessonBand();
    void addFullscreenButton();
    void openBehindBanner();
    void fadeContent(bool hidden);
    void onResize();
    void refreshFullscreenButton();
    /// On the screen.
    Rect frameArea() const;

    std::string _worldId;
    int _sizeClass = 0;
    Ref<Sprite> _boardContainer = make<Sprite>();
    Ref<Sprite> _gridBg;
    Ref<Sprite> _bluredBg;
    Ref<GameGUI> _menu;
    Ref<ClassicMbButton> _fullscreenButton;
    Ref<TutorialSwitch> _tutoSwitch;
    std::vector<Ref<ClueLine>> _resizableComponents;
    Point _gamePosDiff;
    Point _boardCenterOffset;
    bool _paused = false;
    bool _contentHidden = false;
};

}
