#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoStep.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "domain/session/SessionModel.h"
#include "features/board/Board.h"
#include "features/board/GridAssetProvider.h"
#include "features/board/GridScreen.h"
#include "features/board/hud/GameGUI.h"
#include "features/board/pickups/DooberDp.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/play/GameController.h"
#include "features/settings/FullScreenController.h"
#include "features/settings/MenuSettingsGroup.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialContent.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/CallbackCondition.h"
#include "features/tutorial/condition/DooberCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/SolverCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "platform/display/GpuStage.h"

#include <sstream>

// The lessons of the grid screen: the grid's own script or message, its guide, the trap, pick-up and booster lessons,
// and the explanations of wrong squares.

namespace quarrow::inline features {
namespace {

constexpr double POST_ADD_DELAY_MS = 5;
constexpr double FIRST_GUIDE_EXTRA_MS = 750;
constexpr double GUIDE_TUTO_DELAY_MS_PER_SKILL_UNIT = 200;
constexpr double ERROR_LOCK_MS = 15;
constexpr unsigned ERROR_STEP_DELAY_MS = 1;
constexpr double BOOSTER_RETRY_MS = 100;
constexpr double WIN_LAYOUT_DELAY_MS = 1500;

constexpr double EARLY_SKILL_MIN = -10;
constexpr double EARLY_SKILL_MAX = 50;
constexpr double RESTART_PENALTY = 5;
constexpr double MISTAKE_PENALTY = 5;
constexpr double GUIDED_CLEAN_WIN = 3;
constexpr double GUIDED_WIN = 4;
constexpr double UNGUIDED_WIN = 6;
constexpr int EARLY_PERIOD_LEVEL = 16;

constexpr int SIT_LAYOUT = ITutorialLayer::LAYOUT_SMART_SIT_BIG;
constexpr int SMALL_GRID_SIDE = 5;
constexpr int IDLE_HAND_LAST_STEP = 7;
constexpr double COMMON_HOLE_BORDER = -7;
constexpr double HEALTH_KIT_LESSON_SHARE = 0.1;

constexpr int TIME_FREEZER_ID = 13;
constexpr std::string_view HEALTH_KIT_SCRIPT = "booster_15";
constexpr std::string_view ERROR_CONTEXT = "error12";
constexpr std::string_view DOOBER_CONTEXT = "doober";
constexpr std::string_view DOOBER_HINT = "dooberhint";

/// Grids whose message lesson has its own cells; cells as (column, row).
const Cells FIRST_TWO_CELLS{{0, 0}, {0, 2}};
const Cells FIRST_CELL{{0, 0}};
const Cells RING_PATH{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
constexpr int TWO_CELL_GRID = 3643;
constexpr int FIRST_CELL_GRID = 3561;
constexpr std::array RING_GRIDS{3329, 3657};
constexpr int DESKTOP_TIP_GRID = 3392;

/// The cell codes of a grid that has been played.
constexpr std::array PLAYED_CODES{Grid::PLAIN, Grid::FLAG, Grid::ERROR, Grid::ERROR_TRAP};

bool hasPlayedCells(const Grid& grid) {
    return std::ranges::any_of(PLAYED_CODES, [&grid](CellCode code) { return grid.countBlocs(code) > 0; });
}

Ref<TutorialScript> oneStep(std::string label, Ref<TutorialStep> step) {
    return make<TutorialScript>(std::move(label), TutorialScript::Steps{std::move(step)});
}

}

// The current grid.

void TutorialController::setGrid(const Ref<DisplayObject>& gridScreen) {
    _grid = gridScreen.as<BaseGridScreen>();
}

Ref<GridScreen> TutorialController::grid() const {
    return gridScreen().as<GridScreen>();
}

Ref<BaseGridScreen> TutorialController::gridScreen() const {
    return _grid;
}

IGridScreen* TutorialController::igrid() const {
    return _grid.get();
}

Ref<Board> TutorialController::board() const {
    const Ref<BaseGridScreen> screen = gridScreen();
    return screen ? screen->board() : nullptr;
}

Ref<DisplayObject> TutorialController::tutorialGuide() const {
    return _tutorialGuide;
}

std::string TutorialController::gridFullId() const {
    const auto session = _sessionModel ? _sessionModel->current().as<MapDataSession>() : nullptr;
    if (!session || !session->boGrid() || !session->boStep()) {
        return {};
    }
    return std::to_string(session->boStep()->id()) + "_" + std::to_string(session->boGrid()->id());
}

bool TutorialController::currentGridHasTuto() const {
    return static_cast<bool>(script(gridFullId()));
}

bool TutorialController::currentGridHasNonEmptyTuto() const {
    const Ref<TutorialScript> gridScript = script(gridFullId());
    return gridScript && !gridScript->steps().empty();
}

std::string TutorialController::gridMessage() const {
    const ITutorialContent* tables = content();
    if (!tables) {
        return {};
    }
    const std::string id = gridFullId();
    for (std::size_t table = 0; table < tables->wordingTableCount(); ++table) {
        if (const std::string* text = tables->wording(table, id); text && !text->empty()) {
            return *text;
        }
    }
    return {};
}

bool TutorialController::isSwipableGrid() const {
    return isSwipableGrid(gridFullId());
}

bool TutorialController::isSwipableGrid(const std::string& id) const {
    const ITutorialContent* tables = content();
    return tables && tables->swipeCells(id);
}

bool TutorialController::isBigGrid() const {
    const Ref<Board> current = board();
    return current && (current->nbRows() > SMALL_GRID_SIDE || current->nbColumns() > SMALL_GRID_SIDE);
}

bool TutorialController::hideHClues() const {
    const ITutorialContent* tables = content();
    return tables && tables->hintDirection(gridFullId()) == "v";
}

bool TutorialController::hideVClues() const {
    const ITutorialContent* tables = content();
    return tables && tables->hintDirection(gridFullId()) == "h";
}

int TutorialController::currentGridLayout() const {
    if (settingsContext().isSmartLayout) {
        return ITutorialLayer::LAYOUT_SMART_EMPTY;
    }
    return isBigGrid() ? ITutorialLayer::LAYOUT_BIG_GRIDS : ITutorialLayer::LAYOUT_DEFAULT;
}

int TutorialController::currentSitLayout() const {
    return SIT_LAYOUT;
}

bool TutorialController::showTutoHintHand() const {
    return !_progressController->map().hasFinishedFirstMap() && _sessionModel->progress() &&
           _gameplaySessionController->level() <= IDLE_HAND_LAST_STEP - 1;
}

int TutorialController::earlySkill() const {
    return _earlySkill ? static_cast<int>(*_earlySkill) : 0;
}

// The grid screen arrives.

void TutorialController::gridAdded(const Ref<BaseGridScreen>& screen) {
    disposeGuide();
    _forceLose = false;
    _fastMove = false;
    _hasDoober = false;
    _grid = screen;
    _waitingGridPostAdded = true;
    // The phone's grid screen has no mission popup to wait for.
    if (!gridBanner() || !screen.is<GridScreen>()) {
        MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this, weak = Weak<BaseGridScreen>(screen)] {
                                                           if (const Ref<BaseGridScreen> added = weak;
                                                               added && _waitingGridPostAdded) {
                                                               gridPostAdded(added);
                                                           }
                                                       }});
    }
}

void TutorialController::readyGoRemoved() {
    if (const Ref<BaseGridScreen> screen = gridScreen(); screen && _waitingGridPostAdded) {
        gridPostAdded(screen);
    }
}

void TutorialController::gridPostAdded(const Ref<BaseGridScreen>& screen) {
    _waitingGridPostAdded = false;
    _grid = screen;
    GridAssetProvider::instance().tutoMode = !mistakes();
    if (active()) {
        if (_context == ERROR_CONTEXT) {
            return;
        }
        std::ostringstream state;
        state << "tuto already active, closing it, context:" << _context.value_or("")
              << ", steps:" << (_steps ? std::to_string(_steps->size()) : "null")
              << ", current step:" << _currentStepIndex << ", grid full id: " << gridFullId()
              << ", has script:" << currentGridHasTuto() << ", has message: " << !gridMessage().empty();
        warning(state.str());
        close(true);
    }
    if (skipGridsTuto) {
        logFakeStart();
        return;
    }
    MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this] { startGridTuto(false); }});
}

void TutorialController::logFakeStart() {
    if (!TutorialState::EoFUE()) {
        log("start2", gridFullId());
    }
}

void TutorialController::startGridTuto(bool resume) {
    const Ref<BaseGridScreen> screen = gridScreen();
    if (!screen || screen->isGridComplete()) {
        return;
    }
    const std::string id = gridFullId();
    if (const Ref<TutorialScript> gridScript = script(id)) {
        if (startScript(gridScript, currentGridLayout())) {
            onGridScriptStarted(*screen, resume);
        }
    } else {
        startMessageLesson(id);
    }
    if (isTutorialMap()) {
        startGuide(id);
    }
}

void TutorialController::onGridScriptStarted(BaseGridScreen& screen, bool resume) {
    // The phone's grid screen has no sound or music button.
    if (auto* tablet = dynamic_cast<GridScreen*>(&screen)) {
        addCommonHoles(*tablet);
    }
    if (isInCoreTuto()) {
        enableBoosters(false);
    }
    if (resume) {
        while (const Ref<TutorialStep> step = currentStep()) {
            if (!step->condition() || !step->condition()->isComplete()) {
                break;
            }
            nextStep();
        }
    }
    if (forceReload() && hasPlayedCells(_sessionModel->current()->currentGrid())) {
        restartGrid();
    }
}

void TutorialController::addCommonHoles(GridScreen& screen) {
    if (!_tutoLayer) {
        return;
    }
    std::vector<std::string> names{"soundButton", "musicButton"};
    if (_fullScreenController && _fullScreenController->enabled()) {
        names.emplace_back("fscreenButton");
    }
    const Ref<MenuSettingsGroup>& group = screen.gameGUI()->menuSettingsGroup();
    for (const std::string& name : names) {
        const auto button = group ? group->element(name).as<DisplayObject>() : nullptr;
        if (!button) {
            continue;
        }
        const Primitives holes =
            make<GpuButtonCondition>(GpuButtonTarget{.button = button}, GpuButtonOptions{.border = COMMON_HOLE_BORDER})
                ->maskBounds();
        if (!holes.empty()) {
            _tutoLayer->commonMaskBounds().push_back(holes.front());
        }
    }
}

void TutorialController::startMessageLesson(const std::string& id) {
    const ITutorialContent* tables = content();
    std::string message = gridMessage();
    const Cells* swipeCells = tables ? tables->swipeCells(id) : nullptr;
    const bool swipeLesson = swipeCells && TamselDataStore::ready() && !TamselDataStore::instance().tutoSwipe();
    if (swipeLesson) {
        message = tables->swipeWording();
    }
    if (message.empty()) {
        logFakeStart();
        return;
    }
    if (!showTips()) {
        return;
    }
    const auto session = _sessionModel->current().as<MapDataSession>();
    const int gridId = session && session->boGrid() ? session->boGrid()->id() : 0;
    const auto cellStep = [&message](const Cells& cells) {
        return make<TutorialFreeStep>(std::nullopt, message, make<GridInteractiveCondition>(cells));
    };
    const auto solverStep = [&message] {
        return make<TutorialFreeStep>(std::nullopt, message, make<SolverCondition>(true));
    };
    TutorialScript::Steps steps;
    int layout = currentGridLayout();
    if (gridId == TWO_CELL_GRID) {
        steps = {cellStep({FIRST_TWO_CELLS.front()}), cellStep({FIRST_TWO_CELLS.back()}), solverStep()};
        layout = currentSitLayout();
    } else if (gridId == FIRST_CELL_GRID) {
        steps = {cellStep(FIRST_CELL), solverStep()};
    } else if (swipeLesson || (swipeCells && message == tables->swipeWording())) {
        steps = {cellStep(*swipeCells), solverStep()};
    } else if (std::ranges::count(RING_GRIDS, gridId) > 0) {
        steps = {cellStep(RING_PATH)};
    } else {
        steps = {solverStep()};
    }
    const bool oneSolverStep = steps.size() == 1 && steps.front()->condition().is<SolverCondition>();
    // Such a lesson could be skipped only where the show-tips switch exists, and never on the desktop tip's grid.
    const bool skipable = gridHasShowTips() && gridId != DESKTOP_TIP_GRID;
    const auto lesson = make<TutorialScript>(id, std::move(steps), TutorialScriptOptions{.skipable = skipable});
    if (oneSolverStep && settingsContext().isSmartLayout && _gameplaySessionController->localScopeIdx() == 0) {
        layout = currentSitLayout();
    }
    if (oneSolverStep && queueScript(lesson)) {
        return;
    }
    startScript(lesson, layout);
}

// The guide.

void TutorialController::startGuide(const std::string& id) {
    ITutorialContent* tables = content();
    if (!tables) {
        return;
    }
    _tutorialGuide = tables->makeGuide(id, _gameplaySessionController->localScopeIdx() > 0, !showTips());
    if (!_tutorialGuide) {
        return;
    }
    const Ref<BaseGridScreen> screen = gridScreen();
    if (_tutoLayer && screen) {
        const Ref<Sprite> background = screen->gridBg();
        const Ref<DisplayObject> frame =
            background && background->numChildren() > 0 ? background->children().front() : nullptr;
        const Point origin = frame ? frame->position() : Point{};
        const Point offset = screen->boardOffset();
        // The phone layout lays its guides on the board itself, at its origin.
        const Point at =
            settingsContext().isSmartLayout
                ? Point{}
                : Point{origin.x + offset.x, origin.y + settingsContext().platformHeightOffet() + offset.y};
        for (const Ref<DisplayObject>& layer : _tutorialGuide->attachableLayers()) {
            _tutoLayer->attachGuide(layer, at.x, at.y);
        }
    }
    scheduleGuideUpdate(FIRST_GUIDE_EXTRA_MS);
}

void TutorialController::scheduleGuideUpdate(double extraMs) {
    stopGuideTimer();
    const double delay = extraMs + GUIDE_TUTO_DELAY_MS_PER_SKILL_UNIT * std::max(0, earlySkill());
    _guideTimer = MainLoop::instance().after(delay, {this, [this] { updateGuide(nullptr); }});
}

void TutorialController::stopGuideTimer() {
    if (const Ref<Timer> timer = std::exchange(_guideTimer, nullptr)) {
        timer->cancel();
    }
}

void TutorialController::updateGuide(const Ref<Bloc>& cell) {
    stopGuideTimer();
    const Ref<DataSession>& session = _sessionModel->current();
    if (_tutorialGuide && session && session->hasSolution()) {
        _tutorialGuide->update(session->currentGrid(), cell, session->clues());
    }
}

void TutorialController::disposeGuide() {
    stopGuideTimer();
    if (const Ref<ITutorialGuide> guide = std::exchange(_tutorialGuide, nullptr)) {
        guide->dispose();
    }
}

// The early skill.

void TutorialController::addEarlySkill(double change) {
    const bool earlyPeriod =
        settingsContext().isSmartLayout
            ? _progressController->bonusbox().spotsOfSaga(SeasonState::sagaIdToSaga(BoSaga::MAIN_SAGA_ID)) <
                  EARLY_PERIOD_LEVEL
            : isTutorialMap() && _progressController->season().sagaLevel(BoSaga::MAIN_SAGA_ID) < EARLY_PERIOD_LEVEL;
    if (earlyPeriod) {
        _earlySkill = std::clamp(_earlySkill.value_or(0) + change, EARLY_SKILL_MIN, EARLY_SKILL_MAX);
    }
}

void TutorialController::onGameRestarted() {
    addEarlySkill(-RESTART_PENALTY);
}

void TutorialController::onGameEnded(const GameEnded& ended) {
    const Ref<DataSession>& session = _sessionModel->current();
    const bool mistaken =
        session && session->hasSolution() && session->currentGrid().countBlocsOfBasicType(Grid::ERROR) > 0;
    const bool guided = _tutorialGuide && _tutorialGuide->active();
    if (mistaken) {
        addEarlySkill(-MISTAKE_PENALTY);
    } else if (ended.win) {
        addEarlySkill(guided && !_fastMove ? GUIDED_CLEAN_WIN : guided ? GUIDED_WIN : UNGUIDED_WIN);
    }
    if (active()) {
        close(ended.loseType == LoseType::Quit);
    }
}

// Digging.

void TutorialController::onDigg(const Ref<Bloc>& bloc) {
    if (!grid() || !bloc) {
        return;
    }
    const bool wrong = bloc->state() == Grid::ERROR || bloc->state() == Grid::ERROR_TRAP;
    if (_sessionModel->dps() > 0) {
        reactToDig(bloc, wrong);
    }
    if (!_tutorialGuide) {
        return;
    }
    if (wrong || _tutorialGuide->active()) {
        updateGuide(bloc);
    } else {
        _fastMove = true;
        scheduleGuideUpdate(0);
    }
}

void TutorialController::reactToDig(const Ref<Bloc>& bloc, bool wrong) {
    if (wrong) {
        if (forceReload()) {
            forceLoss();
            if (_tutoLayer && _tutoLayer->handCursor()) {
                _tutoLayer->handCursor()->reset();
            }
            errorMessage(_("Wrong square!"));
        }
        return;
    }
    const bool dooberDue = _sessionModel->dps() < _sessionModel->current()->maxDps() &&
                           !TamselDataStore::instance().tutoDoober() && _context != DOOBER_CONTEXT;
    if (dooberDue) {
        if (const Ref<DooberDp> pickUp = visibleDooberAt(bloc->column(), bloc->row())) {
            blocTuto(bloc->column(), bloc->row(), "doober", true);
            return;
        }
        if (_hasDoober) {
            if (const Ref<DooberDp> pickUp = firstVisibleDoober()) {
                blocTuto(pickUp->column(), pickUp->row(), "doober", true);
                return;
            }
        }
    }
    if (settingsContext().isSmartLayout) {
        if (const Ref<DooberDp> pickUp = visibleDooberAt(bloc->column(), bloc->row()); pickUp && pickUp->value() < 0) {
            blocTuto(bloc->column(), bloc->row(), "poison", false);
            return;
        }
    }
    update();
}

Ref<DooberDp> TutorialController::visibleDooberAt(int column, int row) const {
    const Ref<Board> current = board();
    if (!current) {
        return nullptr;
    }
    for (const Ref<DisplayObject>& child : current->children()) {
        const auto pickUp = child.as<DooberDp>();
        if (pickUp && pickUp->visible() && pickUp->column() == column && pickUp->row() == row) {
            return pickUp;
        }
    }
    return nullptr;
}

Ref<DooberDp> TutorialController::firstVisibleDoober() const {
    const Ref<Board> current = board();
    if (!current) {
        return nullptr;
    }
    for (const Ref<DisplayObject>& child : current->children()) {
        if (const auto pickUp = child.as<DooberDp>(); pickUp && pickUp->visible() && pickUp->stage()) {
            return pickUp;
        }
    }
    return nullptr;
}

void TutorialController::forceLoss() {
    _forceLose = true;
    if (const Ref<GridScreen> screen = grid()) {
        screen->setTouchable(false);
    }
}

void TutorialController::onDps() {
    const Ref<DataSession>& session = _sessionModel->current();
    if (!grid() || !session || !session->hasSolution() || _sessionModel->dps() >= session->maxDps()) {
        return;
    }
    if (_context == HEALTH_KIT_SCRIPT) {
        return;
    }
    const Grid& player = session->currentGrid();
    int trap = player.indexOfState(Grid::ERROR);
    if (trap < 0) {
        trap = player.indexOfState(Grid::ERROR_TRAP);
    }
    if (trap >= 0) {
        blocTuto(trap % player.width(), trap / player.width(), "trap", false);
    }
    if (!TamselDataStore::instance().tutoDoober()) {
        if (const Ref<DooberDp> pickUp = firstVisibleDoober()) {
            blocTuto(pickUp->column(), pickUp->row(), "doober", true);
        }
    }
}

bool TutorialController::lessonShown(const std::string& name) const {
    const TamselDataStore& store = TamselDataStore::instance();
    if (name == "trap") {
        return store.tutoTrap();
    }
    if (name == "doober") {
        return store.tutoDoober();
    }
    return false;
}

void TutorialController::blocTuto(int x, int y, const std::string& name, bool interactive) {
    const Ref<GridScreen> screen = grid();
    const Ref<TutorialStep> current = currentStep();
    const bool dooberLesson = name == DOOBER_CONTEXT;
    if (!screen || screen->isGridComplete() || _sessionModel->dps() == 0 || lessonShown(name) ||
        (dooberLesson && _errorLock) || (current && current->label() == DOOBER_HINT)) {
        return;
    }
    const Ref<TutorialScript> lesson = script(name);
    if (!lesson || lesson->steps().empty()) {
        return;
    }
    const Ref<TutorialStep>& step = lesson->steps().front();
    const auto composite = step->condition().as<CompositeCondition>();
    if (!composite) {
        return;
    }
    auto& parts = composite->subConditions();
    if (parts.size() > 1) {
        parts.resize(1);
    }
    const Point cell{double(x), double(y)};
    if (dooberLesson) {
        _hasDoober = true;
        step->setFree(true);
        const Ref<Bloc> bloc = screen->board()->getBloc(x, y);
        if (visibleDooberAt(x, y) && bloc) {
            parts.push_back(make<DooberCondition>(bloc));
        } else {
            warning("could not find a doober for tuto doober");
        }
    } else {
        if (name == "trap") {
            TamselDataStore::instance().setTutoTrap(true);
            TamselDataStore::instance().flush();
        }
        parts.push_back(interactive ? make<GridInteractiveCondition>(Cells{cell})
                                    : make<GridInteractiveCondition>(std::nullopt, std::nullopt, Cells{cell}));
    }
    insertSingleStepScript(lesson, currentGridLayout());
    enableBoosters(false);
}

// Explanations and restarts.

void TutorialController::errorMessage(const std::string& message) {
    if (forceReload()) {
        forceLoss();
        const auto restart = make<CallbackCondition>(Callback<>{}, Callback<>{this, [this] { restartGrid(); }});
        insertSingleStepScript(
            oneStep(std::string(ERROR_CONTEXT), make<TutorialKeyFrame>(message, ERROR_STEP_DELAY_MS, restart)),
            currentGridErrorLayout(), true);
        return;
    }
    const Ref<TutorialStep> current = currentStep();
    const bool after = current && current->label() == DOOBER_HINT;
    insertSingleStepScript(oneStep(std::string(ERROR_CONTEXT),
                                   make<TutorialFreeStep>(std::nullopt, message, make<GridCondition>(Cells{}))),
                           currentGridErrorLayout(), after);
    _errorLock = true;
    MainLoop::instance().after(ERROR_LOCK_MS, {this, [this] { _errorLock = false; }});
}

void TutorialController::appendMessage(const std::string& message) {
    insertSingleStepScript(
        oneStep("contextual", make<TutorialFreeStep>(std::nullopt, message, make<SolverCondition>(true))),
        currentGridLayout(), true);
}

void TutorialController::restartGrid() {
    if (active()) {
        close();
    }
    if (const Ref<GridScreen> screen = grid()) {
        screen->disappear(0);
        screen->tryAgain();
    }
}

// Boosters.

void TutorialController::boosterPanelAdded(const Ref<GridBoostersScreen>& panel) {
    MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this, weak = Weak<GridBoostersScreen>(panel)] {
                                                       if (const Ref<GridBoostersScreen> added = weak) {
                                                           startBoosterTuto(added);
                                                       }
                                                   }});
}

void TutorialController::startBoosterTuto(const Ref<GridBoostersScreen>& panel) {
    if (_waitingGridPostAdded) {
        MainLoop::instance().after(BOOSTER_RETRY_MS, {this, [this, weak = Weak<GridBoostersScreen>(panel)] {
                                                          if (const Ref<GridBoostersScreen> added = weak) {
                                                              startBoosterTuto(added);
                                                          }
                                                      }});
        return;
    }
    _currentGridTutoBoosterId = NO_BOOSTER;
    _gridBoostersScreen = panel;
    if (panel->isGridMode() && active() && isInCoreTuto()) {
        enableBoosters(false);
    }
    const std::vector<int> owned = _gameModel->rewardedBoostersInventory()->getBoosterIdsOwned();
    if (owned.empty() || !panel->isGridMode()) {
        return;
    }
    const int boosterId = owned.front();
    const Ref<BoosterView> button = panel->boosterView(boosterId);
    if (!button || !button->enabled()) {
        return;
    }
    const auto session = _sessionModel->current().as<MapDataSession>();
    const Ref<BoGrid> gridRecord = session ? session->boGrid() : nullptr;
    const bool starStepEnd =
        session && session->boStep() && session->boStep()->type() == BoStep::TYPE_STAR && _sessionModel->isLastGrid();
    const bool fits = boosterId == TIME_FREEZER_ID ? starStepEnd : gridRecord && !gridRecord->hasTimeLimit();
    if (active() || currentGridHasNonEmptyTuto() || isInCoreTuto() || !fits) {
        return;
    }
    const Ref<TutorialScript> lesson = script("booster_" + std::to_string(boosterId));
    if (!lesson) {
        return;
    }
    _currentGridTutoBoosterId = boosterId;
    _boosterView = button;
    if (const auto readyGo = MessageBoxManager::instance().getMessageBoxOfType<ClassicReadyGoMessageBox>()) {
        _listeners.on(readyGo, MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this,
                      [this, lesson] { launchBoosterTuto(lesson); });
    } else {
        launchBoosterTuto(lesson);
    }
    enableBoosters(false);
    button->registerListener();
}

void TutorialController::launchBoosterTuto(const Ref<TutorialScript>& lesson) {
    const Ref<BoosterView> button = _boosterView;
    if (!button || !button->stage()) {
        warning("cannot start booster tuto without booster item on stage, skipping...");
        return;
    }
    if (startScript(lesson, currentGridLayout()) && lesson->label() == HEALTH_KIT_SCRIPT) {
        const Ref<DataSession>& session = _sessionModel->current();
        _sessionModel->setDps(static_cast<int>(HEALTH_KIT_LESSON_SHARE * session->maxDps()));
    }
}

void TutorialController::enableBoosters(bool enabled) {
    const Ref<GridBoostersScreen> panel = _gridBoostersScreen;
    if (!panel || !panel->stage()) {
        _gridBoostersScreen = nullptr;
        return;
    }
    if (enabled) {
        panel->registerBoosters();
    } else {
        panel->unregisterBoosters();
    }
}

std::optional<Rect> TutorialController::boosterBounds() const {
    const Ref<BoosterView> button = _boosterView;
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    if (!button || !root) {
        return std::nullopt;
    }
    return button->boundsIn(*root);
}

bool TutorialController::testIsCurrentBoosterView(const Ref<DisplayObject>& view) const {
    return view && view == _boosterView.get();
}

std::optional<Rect> TutorialController::penBounds() const {
    const Ref<GridScreen> screen = grid();
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    const Ref<ToolButton> button = screen ? screen->gameGUI()->buttonSelection() : nullptr;
    return button && root ? std::optional(button->boundsIn(*root)) : std::nullopt;
}

std::optional<Rect> TutorialController::crossBounds() const {
    const Ref<GridScreen> screen = grid();
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    const Ref<ToolButton> button = screen ? screen->gameGUI()->buttonFlag() : nullptr;
    return button && root ? std::optional(button->boundsIn(*root)) : std::nullopt;
}

// Between grids, and when the grid goes.

void TutorialController::winAdded() {
    if (!active()) {
        return;
    }
    toForeground();
    MainLoop::instance().after(WIN_LAYOUT_DELAY_MS, {this, [this] {
                                                         if (_tutoLayer) {
                                                             _tutoLayer->switchLayout(ITutorialLayer::LAYOUT_WIN);
                                                         }
                                                     }});
}

void TutorialController::winRemoved() {
    if (active()) {
        nextStep(false);
    }
}

void TutorialController::gridRemoved() {
    GridAssetProvider::instance().tutoMode = false;
    _tipsView = nullptr;
    _grid = nullptr;
    _waitingGridPostAdded = false;
    disposeGuide();
    _currentGridTutoBoosterId = NO_BOOSTER;
    if (active()) {
        close(true);
    }
}

void TutorialController::closeGridParts() {
    const Ref<BaseGridScreen> screen = gridScreen();
    if (_tutorialGuide && screen && screen->isGridComplete()) {
        disposeGuide();
        _grid = nullptr;
    }
    if (screen && _gameController && _gameController->isPlaying()) {
        _sessionModel->startTime();
    }
    enableBoosters(true);
}

}
