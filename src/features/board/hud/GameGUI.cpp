/*
 * Builds the display around the board from a grid's setup and the tutorial's progress, then turns
 * the numbers it is fed into star drain, heart fill and fades. Parts that the tutorial holds back
 * are mostly built but hidden, so later calls still find them; the heart animator alone is left
 * out, and its users check for it. The heart and the time-limit overlay live in the classic
 * container that was passed in, not among this sprite's own children, which matters for pausing
 * and disposal. Game state and the retry and quit actions are reached through the parent screen.
 */
#include "features/board/hud/GameGUI.h"

#include "domain/player/PlayerInfo.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "features/board/GridAssetProvider.h"
#include "features/board/GridScreen.h"
#include "features/board/hud/GpuStarClock.h"
#include "features/gridflow/mission/GridTransitionFormater.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayEvent.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/helpers/FadeElementsHelper.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/Text.h"

#include <utility>

namespace quarrow::inline features {

namespace {

constexpr double TOP = SettingsContext::LAYOUT_EXTRA_HEIGHT;
constexpr double COUNTERS_Y = TOP - 10;
constexpr double HP_COUNTER_X = 8;
constexpr double PP_COUNTER_X = 76;
constexpr double COUNTERS_BACKDROP_HEIGHT = 44;

// The left column, in its own space. The tool switch ends above the booster panel's top slot.
constexpr Point PANEL{0, 185};
constexpr double PANEL_MIDDLE = 124;
constexpr double PANEL_HEIGHT_FULL = 443;
constexpr double PANEL_HEIGHT_TOOLS = 183;
constexpr double PANEL_HEIGHT_TIMER = 83;
constexpr double CHRONO_BOTTOM = 212;
constexpr Size TIMER_BOX{250, 46};
constexpr double TIMER_DROP = 23;
constexpr double STARS_Y = 123;
constexpr double STAR_GAP = 7;
constexpr double MIDDLE_STAR_LIFT = 31;
constexpr double TOOLS_Y = 290;
constexpr double TOOL_SPACING = 52;
constexpr double TOOL_GLIDE_SECONDS = 0.2;

constexpr double OVERLAY_LEFT_MARGIN = 250;
/// The lesson on this grid brings the heart and the lives in by itself.
constexpr int HEART_LESSON_GRID = 652;

// Takes an object whose origin is its top left corner: one of 40 by 40 centred on (98, 290) lands
// at (78, 270).
void centerOn(DisplayObject& object, Point center) {
    object.setPosition(center - Point{object.width(), object.height()} / 2);
}

// The display has to be a direct child of the grid screen for this to find it.
Ref<GridScreen> screenOf(const GameGUI& hud) {
    return hud.parent().as<GridScreen>();
}

}

void GameGUI::construct() {
    Sprite::construct();
    const TutorialGate& tutorial = TutorialGate::instance();
    buildTopBar();
    _leftRoot = addChild(make<Sprite>());
    _leftRoot->setY(TOP);
    // Hiding the column hides all that is in it, so it shows as soon as one of its parts is
    // unlocked; each part then has its own switch.
    _leftRoot->setVisible(tutorial.showTimer() || tutorial.showTools() || tutorial.showBoosters());
    buildClock();
    buildTools();
    buildCounters();
    if (tutorial.mistakes()) {
        _heartAnimator = _classicContainer->addChild(make<ClassicHeartAnimator>());
        _heartAnimator->autoSetPosition(_setup.gridSize);
        _heartAnimator->setVisible(_setup.currentGridId != HEART_LESSON_GRID);
    }
    _menuSettingsGroup = addChild(make<MenuSettingsGroup>(this));

    // Exposed last, because the fields are filled by the build steps above. The heart's entry is
    // empty when mistakes are not yet in play.
    expose("chrono", _chrono);
    expose("buttonFlag", _buttonFlag);
    expose("buttonSelection", _buttonSelection);
    expose("menuHpCounter", _menuHpCounter);
    expose("menuPpCounter", _menuPpCounter);
    expose("menuSettingsGroup", _menuSettingsGroup);
    expose("heartAnimator", _heartAnimator);
}

void GameGUI::buildTopBar() {
    _topBg = addChild(FxParts::image(_setup.topBgTexName));
    _missionButton = addChild(make<PictoButton>("button_grid_missons", PictoOptions{.sound = "ButtonPressed"}));
    _missionButton->setPosition(270, 16);
    _titles = addChild(make<Sprite>());
    const std::string font = FontDefs::toFontName(FontDefs::BDCS_WLB);
    _titles->addChild(Text::autoSizeCreate(font, 25, {340, 12, 600, 36}, _setup.title));
    _titles->addChild(Text::autoSizeCreate(font, 18, {340, 50, 600, 28}, _setup.subtitle));
    _missionButton->setVisible(settingsContext().isCanvasLayout());
    _titles->setVisible(_missionButton->visible());
}

void GameGUI::buildCounters() {
    const TutorialGate& tutorial = TutorialGate::instance();
    _menuHpCounter = make<MenuHpCounter>(true, true);
    _menuHpCounter->setPosition(HP_COUNTER_X, COUNTERS_Y);
    _menuHpCounter->setVisible(tutorial.mistakes() && TutorialState::isOOHPTutoDone() &&
                               _setup.currentGridId != HEART_LESSON_GRID);
    _menuPpCounter = make<MenuPpCounter>(true, false, _setup.ppMaxGD);
    _menuPpCounter->setPosition(PP_COUNTER_X, COUNTERS_Y);
    _menuPpCounter->setVisible(!tutorial.isInCoreTuto() && TutorialState::ppTutoDone());

    _counterCont = addChild(make<Sprite>());
    _counterCont->setPosition(PANEL.x, TOP);
    // The backdrop is drawn only if at least one counter will show on it. The visibility flags can
    // be read here although the counters have no parent yet.
    if (_menuHpCounter->visible() || _menuPpCounter->visible()) {
        _counterCont->addChild(FxParts::image("frame_interface_m"))->setHeight(COUNTERS_BACKDROP_HEIGHT);
        _counterCont->addChild(FxParts::image("frame_interface_down"))->setY(COUNTERS_BACKDROP_HEIGHT);
    }
    // Adding the counters only now puts them above the children added during construction, the
    // settings group included.
    once(DisplayEvent::ADDED_TO_STAGE, this, [this] {
        addChild(_menuHpCounter);
        addChild(_menuPpCounter);
    });
}

void GameGUI::buildClock() {
    const TutorialGate& tutorial = TutorialGate::instance();
    // The tallest unlocked part decides: 443 with boosters or the full interface, 183 when the
    // tools come without them, and 83 for the timer alone.
    const double height = tutorial.showFullUi() || tutorial.showBoosters() ? PANEL_HEIGHT_FULL
                          : tutorial.showTools()                           ? PANEL_HEIGHT_TOOLS
                                                                           : PANEL_HEIGHT_TIMER;
    // Each part of the clock is added even when the timer is locked, only invisible, so that
    // setting the time text has a target.
    const auto show = [&](auto object) {
        object->setVisible(tutorial.showTimer());
        return _leftRoot->addChild(object);
    };
    show(GridAssetProvider::createGridUILeftBg(height))->setPosition(PANEL);

    // Places run -1, 0, 1 for three stars, around the panel's middle. With stars 40 wide, x is 57,
    // 104 and 151, and the middle one sits at y 92 instead of 123.
    for (int place = -1; _stars.size() < _setup.starsTime.size(); ++place) {
        const auto star = _stars.emplace_back(show(make<GpuStarClock>()));
        star->setPosition(PANEL_MIDDLE - star->width() / 2 + place * (star->width() + STAR_GAP),
                          STARS_Y - (place == 0 ? MIDDLE_STAR_LIFT : 0));
    }
    // Draining starts at the last star, which has the shortest time, and works back to the first.
    // Without stars this is -1, and time updates then return early.
    _currentStarIndex = static_cast<int>(_stars.size()) - 1;

    _chrono = show(FxParts::image(_setup.hasTimeLimit ? "icon_chrono" : "icon_timer"));
    _chrono->setPosition(PANEL_MIDDLE - _chrono->width() / 2, CHRONO_BOTTOM - _chrono->height());
    _time = show(make<TimeRemain>(35, TIMER_BOX));
    _time->setPosition(PANEL_MIDDLE, CHRONO_BOTTOM + TIMER_DROP);
}

void GameGUI::buildTools() {
    _tools = make<Sprite>();
    centerOn(*_tools->addChild(FxParts::image("frame_controls")), {PANEL_MIDDLE, TOOLS_Y});
    _buttonFlag = _tools->addChild(make<ToolButton>("icon_mark", PlayerInfo::MODE_FLAG));
    centerOn(*_buttonFlag, {PANEL_MIDDLE - TOOL_SPACING / 2, TOOLS_Y});
    _buttonSelection = _tools->addChild(make<ToolButton>("icon_check", PlayerInfo::MODE_SELECTION));
    centerOn(*_buttonSelection, {PANEL_MIDDLE + TOOL_SPACING / 2, TOOLS_Y});
    _buttonSelection->setSelected(true);
    _controlSelect = _tools->addChild(FxParts::centeredImage("icon_frame_controls"));
    _controlSelect->setPosition(_buttonSelection->bounds().center());
    // The marker lies over the selected button, so it has to let touches through.
    _controlSelect->setTouchable(false);
    _leftRoot->addChild(_tools)->setVisible(TutorialGate::instance().showTools());
}

void GameGUI::selectTool(const Ref<ToolButton>& button) {
    // A glide still under way would pull the marker towards the earlier button, so it is ended
    // before the new one starts from wherever the marker is.
    _juggler->killTweensOf(_controlSelect);
    _juggler->tween(_controlSelect).moveTo(button->bounds().center()).over(TOOL_GLIDE_SECONDS);
    _buttonSelection->setSelected(button == _buttonSelection);
    _buttonFlag->setSelected(button == _buttonFlag);
}

void GameGUI::setContainer(const Ref<Sprite>& container) {
    if (_heartAnimator) {
        // Only the heart's drawn content moves to the board's container; the animator itself stays
        // in the classic container.
        container->addChild(_heartAnimator->gpuContent);
    }
}

void GameGUI::updateNumericGameTime(int value) {
    // Moves on by at most one star per call, and only once the current one reports itself lost. A
    // jump in time past two limits therefore takes several calls to catch up.
    if (_currentStarIndex >= 0 && _stars.at(_currentStarIndex)->isLost()) {
        --_currentStarIndex;
    }
    if (_currentStarIndex < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(_currentStarIndex);
    const int upper = _setup.starsTime.at(index);
    // Each star drains between the next star's limit and its own. With limits of 300, 200 and 100,
    // the second star at 150 seconds has 1 - 50 / 100, so half is left; the last star counts from
    // 0.
    const int lower = index + 1 < _stars.size() ? _setup.starsTime.at(index + 1) : 0;
    if (value < upper) {
        _stars[index]->setProgress(1 - double(value - lower) / (upper - lower));
    } else {
        _stars[index]->exhaust();
    }
}

void GameGUI::updateDpsValue(int value) {
    if (_heartAnimator) {
        _heartAnimator->maxFill = _setup.maxDps;
        // The cast keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0.
        _heartAnimator->setFillAmount(double(value) / _setup.maxDps);
    }
}

// A plain pause fades out the board's container, the left column and the settings group, and
// leaves the top bar and counters. The final fade takes those too, and resuming brings everything
// back.
void GameGUI::setPauseMode(bool value, bool isFinalFadeToBg, bool isFadeToHpCounter) {
    if (!value || isFinalFadeToBg) {
        _counterCont->setVisible(!value);
    }
    // Repeating the current mode starts no new fade and only sets the container's alpha outright.
    // The final fade is exempt, since it usually has more to hide after a plain pause. The
    // exchange stands first so that the mode is recorded in every case.
    if (std::exchange(_paused, value) == value && !isFinalFadeToBg) {
        _classicContainer->setAlpha(value ? 0 : 1);
        return;
    }
    FadeElementsHelper::Elements elements{_classicContainer, _leftRoot, _menuSettingsGroup};
    if (!value || isFinalFadeToBg) {
        elements.insert(elements.end(), {_missionButton, _titles, _menuPpCounter});
        if (value && isFadeToHpCounter) {
            // The new counter fades in by itself, so it must stay out of the elements that are
            // about to fade out.
            swapInFullHpCounter();
        } else {
            elements.push_back(_menuHpCounter);
        }
    }
    value ? FadeElementsHelper::Out(elements) : FadeElementsHelper::In(elements);
}

void GameGUI::swapInFullHpCounter() {
    // The lives are read before the old counter is disposed of, because the new one starts without
    // them.
    const int lives = _menuHpCounter->value();
    _menuHpCounter->removeAndDispose();
    _menuHpCounter = addChild(make<MenuHpCounter>());
    _menuHpCounter->setValue(lives);
    _menuHpCounter->setPosition(_menuPpCounter->x() + 10, TOP);
    _menuHpCounter->setAlpha(0);
    FadeElementsHelper::In({_menuHpCounter});
}

void GameGUI::setTimeupContainer(double t) {
    if (_timeupContainer) {
        _timeupContainer->removeAndDispose();
    }
    // The overlay is only prepared here; it goes on display when the hurry-up is triggered, which
    // therefore needs this call first.
    _timeupContainer = make<TimeUpContainer>(_time, _stars, toInt32(t), Callback<>{}, _chrono, OVERLAY_LEFT_MARGIN);
}

void GameGUI::triggerHurryUp() {
    _classicContainer->addChild(_timeupContainer)->trigger();
}

bool GameGUI::running() const {
    const auto screen = screenOf(*this);
    // Also false while the display is outside a grid screen or the screen has no controller yet.
    return screen && screen->gameController && screen->gameController->isPlaying();
}

PauseMission GameGUI::pauseMission() const {
    PauseMission mission{_setup.title, _setup.subtitle, "", "", nullptr};
    const auto screen = screenOf(*this);
    // Without a formater the mission's own title, description and picture stay empty, and only the
    // grid's title and subtitle are given.
    if (const auto formater = screen ? screen->params()->formater() : nullptr) {
        mission.missionTitle = formater->missionTitle();
        mission.missionDescription = formater->missionDescription();
        mission.picture = formater->picture();
    }
    return mission;
}

void GameGUI::retryGrid() {
    screenOf(*this)->gameController->retryGrid();
}

void GameGUI::quitGrid() {
    screenOf(*this)->gameController->quitGrid();
}

void GameGUI::dispose() {
    // The overlay may not be on display at all, and the heart sits in other containers, so
    // disposing of this sprite's children would not reach them.
    disposeAndReset(_timeupContainer);
    if (_heartAnimator) {
        _heartAnimator->dispose();
    }
    Sprite::dispose();
}

}
