#pragma once

#include "features/board/heart/ClassicHeartAnimator.h"
#include "features/board/hud/GpuStarClock.h"
#include "features/board/hud/TimeRemain.h"
#include "features/board/hud/TimeUpContainer.h"
#include "features/board/input/ToolButton.h"
#include "features/settings/IPausableGrid.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/utils/ElementTable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/AnimationClock.h"
#include "ui/widgets/PictoButton.h"
#include "ui/widgets/counters/MenuHpCounter.h"
#include "ui/widgets/counters/MenuPpCounter.h"

#include <string>
#include <vector>

namespace quarrow::inline features {

/// What the heads-up display shows of one grid.
struct HudSetup {
    std::string topBgTexName;
    std::string title;
    std::string subtitle;
    int ppMaxGD = 0;
    /// The size class.
    int gridSize = 5;
    bool hasTimeLimit = false;
    int currentGridId = 0;
    int maxDps = 0;
    /// The seconds within which one, two and three stars are won; empty for a grid without stars.
    std::vector<int> starsTime{};
};

/// The heads-up display of the grid screen: the counters, the clock with its stars, the tool switch and the heart. It
/// holds no rules; the play loop feeds it.
class GameGUI final : public Sprite, public ElementTable, public IPausableGrid {
public:
    GameGUI(const Ref<Sprite>& classicContainer, const Ref<AnimationClock>& juggler, HudSetup setup)
        : _classicContainer(classicContainer), _juggler(juggler), _setup(std::move(setup)) {}

    void setTimeTxt(const std::string& text) { _time->setText(text); }
    /// Drains the stars by the seconds played.
    void updateNumericGameTime(int value);
    void updateDpsValue(int value);
    void onSelectTool() { selectTool(_buttonSelection); }
    void onFlagTool() { selectTool(_buttonFlag); }
    void changeSelectionButtonsVisibility(bool visible) { _tools->setVisible(visible); }
    void setPauseMode(bool value, bool isFinalFadeToBg = false, bool isFadeToHpCounter = false);
    /// Replaces the time-limit overlay by one that announces that many seconds.
    void setTimeupContainer(double t);
    void triggerHurryUp();
    /// Puts the heart into the board's container.
    void setContainer(const Ref<Sprite>& container);
    void attachOverlay(const Ref<DisplayObject>& object) { _leftRoot->addChild(object); }

    const Ref<ToolButton>& buttonSelection() const { return _buttonSelection; }
    const Ref<ToolButton>& buttonFlag() const { return _buttonFlag; }
    /// Only the web edition has one.
    Ref<PictoButton> buttonBack() const { return nullptr; }
    const Ref<Image>& topBg() const { return _topBg; }
    const Ref<MenuHpCounter>& menuHpCounter() const { return _menuHpCounter; }
    const Ref<MenuPpCounter>& menuPpCounter() const { return _menuPpCounter; }
    const Ref<PictoButton>& missionButton() const { return _missionButton; }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }
    const Ref<TimeUpContainer>& timeupContainer() const { return _timeupContainer; }
    /// Empty while mistakes cost nothing.
    const Ref<ClassicHeartAnimator>& heartAnimator() const { return _heartAnimator; }
    const Ref<Image>& chrono() const { return _chrono; }
    const StarClocks& stars() const { return _stars; }

    bool running() const override;
    PauseMission pauseMission() const override;
    void retryGrid() override;
    void quitGrid() override;
    void dispose() override;

private:
    void construct() override;
    void buildTopBar();
    void buildCounters();
    void buildClock();
    void buildTools();
    void selectTool(const Ref<ToolButton>& button);
    void swapInFullHpCounter();

    Ref<Sprite> _classicContainer;
    Weak<AnimationClock> _juggler;
    HudSetup _setup;

    Ref<Image> _topBg;
    Ref<PictoButton> _missionButton;
    Ref<Sprite> _titles;
    Ref<Sprite> _counterCont;
    Ref<MenuHpCounter> _menuHpCounter;
    Ref<MenuPpCounter> _menuPpCounter;
    Ref<MenuSettingsGroup> _menuSettingsGroup;

    Ref<Sprite> _leftRoot;
    Ref<Image> _chrono;
    Ref<TimeRemain> _time;
    StarClocks _stars;
    /// The star that is draining; -1 once all are lost.
    int _currentStarIndex = -1;
    Ref<Sprite> _tools;
    Ref<ToolButton> _buttonFlag;
    Ref<ToolButton> _buttonSelection;
    Ref<Image> _controlSelect;

    Ref<ClassicHeartAnimator> _heartAnimator;
    Ref<TimeUpContainer> _timeupContainer;
    bool _paused = false;
};

}
