#pragma once

#include "domain/tutorial/TutorialGate.h"
#include "features/tutorial/Primitive.h"
#include "platform/events/EventMap.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline platform {
class EventDispatcher;
class Timer;
}

namespace quarrow::inline lumo {
class OneShotTimer;
struct GameEnded;
struct MessageBoxManagerEvent;
}

namespace quarrow::inline domain {
class GameModel;
class HpModel;
}

namespace quarrow::inline ui {
class ClassicMbTutoButton;
class ScreenController;
class ScreenLock;
}

namespace quarrow::inline features {

class Bloc;
class NextBtn;
class Board;
class ClassicPitchSagaMessageBox;
class IntroScreen;
class MapMenuScreen;
class MapScreen;
class MapSelectorScreen;
class PageScreen;
class BoosterView;
class DooberDp;
class FullScreenController;
class GameController;
class GridBoostersScreen;
class BaseGridScreen;
class SmartGridScreen;
class SmartSelectorScreen;
class GridScreen;
class IGridScreen;
class ITutorialContent;
class ITutorialGuide;
class ITutorialLayer;
class TamselTypeConverter;
class TutorialScript;
class TutorialStep;

struct ScriptStartOptions {
    bool instant = false;
    bool autoStart = true;
    bool disableSkip = false;
    /// Joined to the script's label to make the logged context.
    std::optional<std::string> contextSuffix;
};

/// The tutorial engine: it runs one script at a time over every screen and popup, starts the lessons of the grids and
/// of the features as the player meets them, and answers what the running tutorial permits.
class TutorialController : public TutorialGate {
public:
    static constexpr int TUTO_MAP_ID = 30;
    static constexpr int TUTO_SMART_MAP_ID = 112;
    /// Milliseconds after a close during which clicks are refused.
    static constexpr double CLICK_COOLDOWN = 100;

    using StartOptions = ScriptStartOptions;

    static TutorialController& instance();

    void wire(Wiring& wiring) override;

    void setTypeConverter(const Ref<TamselTypeConverter>& converter);
    const TamselTypeConverter& typeConverter() const;

    // Running scripts.

    /// Accepted only when no script is active, it has steps, and tips show on a grid or it cannot be skipped.
    bool startScript(const Ref<TutorialScript>& script, int layout, const StartOptions& options = {});
    void startCurrentStep(bool fromCondition = true, bool instant = false);
    /// What a condition calls when it completes; the overlay's Next button calls it with (false, false).
    void nextStep(bool fromCondition = true, bool skipNonInteractive = false, int increment = 1, bool instant = false);
    void close() override { close(false, false); }
    /// The overlay's skip button calls it with (false, true).
    void close(bool instant, bool skip = false);
    /// Puts the one step of the script into the running one, before or after the current step.
    void insertSingleStepScript(const Ref<TutorialScript>& script, int layout, bool after = false);
    /// Asks the current step's condition to check itself.
    void update();
    /// The stage has taken a new height: the current step's cursors and overlay are placed again, as they are when it
    /// starts, on what has moved.
    void relayout();
    void pause();
    void resume();

    bool active() const override { return _scripts.has_value(); }
    bool isActive() const { return active(); }
    Ref<TutorialStep> currentStep() const;
    int currentStepIndex() const { return _currentStepIndex; }
    const std::optional<std::string>& context() const { return _context; }
    bool skipable() const { return _skipable; }
    bool paused() const { return _paused; }
    const Ref<ITutorialLayer>& tutoLayer() const { return _tutoLayer; }
    Ref<TutorialScript> script(const std::string& label) const;
    /// The registered id of a stage name, 0 for one never registered.
    unsigned stageId(const std::string& name) const;
    /// Logs context + "_" + label, with the running context when none is given; nothing when either is empty.
    void log(const std::string& label, const std::optional<std::string>& context = std::nullopt);

    /// Reorders the overlay among the popups: above those of queues 0 to 2, below the top run of higher ones.
    void toForeground();
    void tutoLayerToForeground() override;

    bool hasCurrentStep() const override { return static_cast<bool>(currentStep()); }
    bool isCurrentStepFree() const override;
    Ref<DisplayObject> tutoLayerBase() const override;

    // What the player may do.

    bool isCellAllowed(int column, int row) const override;
    bool isButtonAllowed(const Ref<DisplayObject>& button) const override;
    bool isClickAllowed() const override;
    bool takesGridTouches() const override;
    bool enables(const Ref<DisplayObject>& object) const override;
    bool allowsMapSelectorScrolling() const override;
    bool isSwitchAllowed() const override;
    bool isTutorialMap() const override;
    bool showFullUi() const override;
    bool allowsDoober() const override;
    bool needsDoober() const override;
    bool showTips() const override;
    void setShowTips(bool showTips) override;
    void setTipsView(const Ref<DisplayObject>& view) override { _tipsView = view; }

    // The grid screen.

    void setGrid(const Ref<DisplayObject>& gridScreen) override;
    /// The tablet's grid screen in play.
    Ref<GridScreen> grid() const;
    /// The grid screen in play, in either layout.
    Ref<BaseGridScreen> gridScreen() const;
    IGridScreen* igrid() const;
    Ref<Board> board() const;
    Ref<DisplayObject> tutorialGuide() const override;
    /// The step id, "_" and the grid id of the grid played on a map; empty elsewhere.
    std::string gridFullId() const;
    bool currentGridHasTuto() const;
    bool currentGridHasNonEmptyTuto() const override;
    int currentGridTutoBoosterId() const override { return _currentGridTutoBoosterId; }
    bool isSwipableGrid() const override;
    bool isSwipableGrid(const std::string& gridFullId) const;
    bool isBigGrid() const override;
    bool hideHClues() const override;
    bool hideVClues() const override;
    bool showTutoHintHand() const override;
    int currentGridLayout() const;
    int currentSitLayout() const;
    int currentGridErrorLayout() const { return currentGridLayout(); }
    int earlySkill() const;
    /// A mistake layer's message; on the first step of the tutorial map it forces the grid to be played again.
    void errorMessage(const std::string& message);
    /// A guide's message, after the current step.
    void appendMessage(const std::string& message) override;

    /// While the first map is not finished, a hand shows on the popups' buttons.
    bool showTutoButtonHand() const;
    /// A one-step script with a hand on a classic button, or else on a GPU one.
    void startButtonTuto(const Ref<DisplayObject>& button, const Ref<DisplayObject>& gpuButton = nullptr,
                         const Ref<DisplayObject>& gpuHitObject = nullptr, bool freeStep = true, bool force = false);

    // Positions for the conditions, in the GPU root.

    Ref<DisplayObject> currentPin() const;
    Ref<DisplayObject> currentSpot() const;
    Ref<DisplayObject> bonusPadlock() const;
    std::optional<Rect> currentPinBounds() const;
    std::optional<Rect> boosterBounds() const;
    bool testIsCurrentBoosterView(const Ref<DisplayObject>& view) const;
    Ref<DisplayObject> currentBoosterView() const { return _boosterView; }
    std::optional<Rect> penBounds() const;
    std::optional<Rect> crossBounds() const;

    // The lessons about lives, gems and the legendary quest.

    bool inLegendary() const override { return _inLegendary; }
    void oolFue() override;
    void startPpTuto() override { startPpTuto(true); }
    void startPpTuto(bool imminent);
    void startPpTutoRow() override;
    void validatePpTuto() override;
    void startStarterGemsTuto() override;
    int checkLegendaryTuto(bool afterSuccess) override;
    bool startLegendaryTuto(const std::string& pitchLogId, bool rescue);

    // What the conditions reach through the engine.

    Ref<EventDispatcher> dispatcher() const;
    Ref<ScreenController> screenController() const;
    SessionModel& sessionModel() const;
    GameModel& gameModel() const;

protected:
    friend Maker;
    TutorialController();
    void construct() override;

    bool isGridStaged() const override;

private:
    struct Running;

    void postConstruct();
    void wireTriggers(Wiring& wiring);
    void registerScripts();
    void registerScript(const Ref<TutorialScript>& script);
    static std::string describe(const TutorialScript& script);
    void registerStage(const std::string& name);
    void start(int layout, bool instant);
    /// Puts the script behind the running one; false when none runs.
    bool queueScript(const Ref<TutorialScript>& script);
    void closeScript(bool instant, bool skip);
    void stopStepTimer();
    int stepCount() const;
    /// What a close leaves behind on the grid screen.
    void closeGridParts();

    // The grid screen.
    std::string gridMessage() const;
    void gridAdded(const Ref<BaseGridScreen>& screen);
    void readyGoRemoved();
    void gridPostAdded(const Ref<BaseGridScreen>& screen);
    void gridRemoved();
    void logFakeStart();
    void startGridTuto(bool resume);
    void onGridScriptStarted(BaseGridScreen& screen, bool resume);
    void addCommonHoles(GridScreen& screen);
    void startMessageLesson(const std::string& gridFullId);
    void startGuide(const std::string& gridFullId);
    void scheduleGuideUpdate(double extraMs);
    void stopGuideTimer();
    void updateGuide(const Ref<Bloc>& cell);
    void disposeGuide();
    void addEarlySkill(double change);
    void onGameRestarted();
    void onGameEnded(const GameEnded& ended);
    void onDigg(const Ref<Bloc>& bloc);
    void reactToDig(const Ref<Bloc>& bloc, bool wrong);
    Ref<DooberDp> visibleDooberAt(int column, int row) const;
    Ref<DooberDp> firstVisibleDoober() const;
    void forceLoss();
    void onDps();
    bool lessonShown(const std::string& name) const;
    /// The trap, pick-up or poison lesson on a cell.
    void blocTuto(int x, int y, const std::string& name, bool interactive);
    /// Whether the grid in play is solved, when no lesson of its squares may begin.
    bool gridFinished(const BaseGridScreen& screen) const;
    void restartGrid();
    void boosterPanelAdded(const Ref<GridBoostersScreen>& panel);
    void startBoosterTuto(const Ref<GridBoostersScreen>& panel);
    void launchBoosterTuto(const Ref<TutorialScript>& lesson);
    /// The phone's booster lesson goes through its booster bar.
    void startPhoneBoosterTuto(SmartGridScreen& screen);
    void launchPhoneBoosterTuto(const Ref<TutorialScript>& lesson);
    void enableBoosters(bool enabled);
    void winAdded();
    void winRemoved();

    // Screens and popups.
    void setTutoEnabled();
    void onPause();
    void onResume();
    void leavingScreen();
    void introAdded(const Ref<IntroScreen>& screen);
    void introRemoved(const Ref<IntroScreen>& screen);
    void mapAdded(const Ref<MapScreen>& screen);
    void mapRemoved(const Ref<MapScreen>& screen);
    void closeSingleScreenScript(bool instant);
    void mapPostAdded();
    void mapSelectorAdded(const Ref<MapSelectorScreen>& screen);
    void selectorChanged();
    void mapSelectorRemoved(const Ref<MapSelectorScreen>& screen);
    void tutoButtonAdded(const Ref<ClassicMbTutoButton>& button);
    void nextBtnAdded(const Ref<NextBtn>& button);
    void lowResAdded();
    void lowResRemoved();

    // The feature lessons.
    struct LegendaryFigures {
        int n = 0;
        int m = 0;
        int M = 0;
        int L = 0;
        bool mainDone = false;
        bool legDone = false;
        int E = 0;
        int F = 0;
        int s = 0;
        int t = 0;
    };
    void wireFeatureTriggers(Wiring& wiring);
    void popupAdded(const MessageBoxManagerEvent& event);
    void popupRemoved(const MessageBoxManagerEvent& event);
    bool livesFull() const;
    void startOutOfLivesWhenFree();
    void waitForNoPopup();
    void onNoMorePopup();
    void startOutOfLivesTuto();
    /// The lives shown for the lesson, with the wait for the next one; false when the screen has none.
    bool showLivesCounter(const HpModel& lives, const std::string& nextLife);
    bool showPhoneLivesBar(const HpModel& lives, const std::string& nextLife);
    void showGemsCounter();
    void showPhoneGemsBar();
    bool inOutOfLivesLesson() const;
    void endOutOfLivesTuto();
    void viewHp(int lives);
    LegendaryFigures legendaryFigures(int mapsSincePitching) const;
    int mainQuestPitch(const LegendaryFigures& figures) const;
    int legendaryQuestPitch(const LegendaryFigures& figures) const;
    void pitchSagaAdded(const Ref<ClassicPitchSagaMessageBox>& popup);
    void pitchSagaRemoved(const Ref<ClassicPitchSagaMessageBox>& popup);
    void detachHand();
    void showMenuHint();
    void bonusCardAdded();
    void bonusCardDisplayed();
    void releaseSelectorLock();
    void setBonusStage(int stage);
    void pageAdded(const Ref<PageScreen>& page);
    void pageRemoved(const Ref<PageScreen>& page);
    void pagePostAdded();
    void showPadlockHint();
    void phoneSelectorAdded(const Ref<SmartSelectorScreen>& selector);
    void phoneSelectorRemoved();
    void phoneSelectorPostAdded();
    void showPhonePadlockHint();
    void showGlobalStars();
    void logStep(const Ref<TutorialStep>& step);
    void hideOverlay(bool hidden);
    std::string describeState() const;

    ITutorialContent* content() const;

    // Engine state.
    std::optional<std::vector<Ref<TutorialScript>>> _scripts;
    std::optional<std::vector<Ref<TutorialStep>>> _steps;
    int _currentStepIndex = -1;
    std::optional<std::string> _context;
    bool _skipable = false;
    bool _paused = false;
    int _pendingLayout = 0;
    Ref<ITutorialLayer> _tutoLayer;
    Ref<OneShotTimer> _currentStepTimer;
    double _closeTimer = 0;
    bool _tutoEnabled = true;
    bool _showTips = true;
    Weak<DisplayObject> _tipsView;

    // Registry.
    std::map<std::string, Ref<TutorialScript>, std::less<>> _scriptsByLabel;
    std::map<std::string, unsigned, std::less<>> _stepsToIndex;
    unsigned _currentIndex = 0;
    Ref<TamselTypeConverter> _typeConverter;
    bool _typeConverterInstalled = false;

    // Feature lessons.
    bool _inLegendary = false;
    bool _hasPitched = false;
    bool _livesLessonAfterGems = false;
    Ref<OneShotTimer> _hpFueTestTimer;
    Ref<ScreenLock> _mapSelectorScreenLock;

    // The screens that the handlers keep.
    Weak<MapScreen> _map;
    Weak<MapSelectorScreen> _mapSelectorScreen;
    Weak<PageScreen> _page;
    Weak<SmartSelectorScreen> _phoneSelector;
    Weak<MapMenuScreen> _mapMenu;
    Weak<DisplayObject> _bonusPadlock;

    // The grid screen.
    Weak<BaseGridScreen> _grid;
    Ref<ITutorialGuide> _tutorialGuide;
    int _currentGridTutoBoosterId = NO_BOOSTER;
    std::optional<double> _earlySkill;
    bool _forceLose = false;
    bool _waitingGridPostAdded = false;
    /// The grid in play has arrived and its lesson is still to start.
    bool _gridLessonDue = false;
    /// The grid's lesson has started, and its first step may still wait for its dialog to come in.
    bool _gridLessonStarting = false;
    bool _fastMove = false;
    bool _hasDoober = false;
    bool _errorLock = false;
    Ref<Timer> _guideTimer;
    Weak<GridBoostersScreen> _gridBoostersScreen;
    /// The booster button of the booster lesson, on the panel or in the phone's booster bar.
    Weak<DisplayObject> _boosterView;

    Injected<GameModel> _gameModel;
    Injected<GameController> _gameController;
    Injected<ScreenController> _screenController;
    Injected<FullScreenController> _fullScreenController;
    Injected<EventDispatcher> _dispatcher;
    EventMap _listeners;
};

}
