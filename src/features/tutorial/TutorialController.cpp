/*
 * Runs tutorial scripts step by step. Scripts from the content tables are registered by label
 * together with the stage names used for logging; starting one copies its steps, builds an overlay
 * layer and starts the first step's condition. A condition, a timer or the overlay then calls
 * nextStep, which releases the current step before moving on, and running past the last script
 * closes the tutorial. The optional script list is what marks the tutorial as active, while the
 * step index, context and layer describe where it stands.
 */
#include "features/tutorial/TutorialController.h"

#include "domain/analytics/LogController.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/player/GameModel.h"
#include "features/play/GameController.h"
#include "features/settings/FullScreenController.h"
#include "features/tutorial/ITutorialContent.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TamselTypeConverter.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/TutorialEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/OneShotTimer.h"
#include "lumo/time/Time.h"
#include "lumo/utils/System.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ScreenController.h"

#include <sstream>

namespace quarrow::inline features {
namespace {

/// Stages that are logged outside any script.
constexpr std::array FIXED_STAGES{"landing_start", "landing_lowres_mb", "cutscene_01_start", "cutscene_01_skip",
                                  "cutscene_01_end"};

/// A timed step passes this much after its delay, and never sooner than the shortest wait.
constexpr double STEP_DELAY_EXTRA_MS = 1000;
constexpr double SHORTEST_STEP_MS = 250;

/// The popups above this queue stay above the overlay.
constexpr int HIGHEST_QUEUE_BELOW_OVERLAY = 2;

/// A desktop tip that a touch device has no use for, in the first and second wording tables.
constexpr std::array<std::pair<std::size_t, std::string_view>, 2> DESKTOP_WORDINGS{
    {{0, "1110_3392"}, {1, "1125_3392"}}};

/// The script whose second step the tablet leaves out.
constexpr std::string_view OUT_OF_LIVES_SCRIPT = "ool";

}

TutorialController& TutorialController::instance() {
    // The cast is to a reference, so it throws std::bad_cast if the installed gate is not a
    // TutorialController.
    return dynamic_cast<TutorialController&>(TutorialGate::instance());
}

TutorialController::TutorialController() = default;

void TutorialController::construct() {
    TutorialGate::construct();
    _typeConverter = make<TamselTypeConverter>();
    for (const char* stage : FIXED_STAGES) {
        registerStage(stage);
    }
    if (ITutorialContent* tables = content(); tables && System::isMobile()) {
        for (const auto& [table, gridFullId] : DESKTOP_WORDINGS) {
            tables->eraseWording(table, std::string(gridFullId));
        }
    }
}

void TutorialController::wire(Wiring& wiring) {
    TutorialGate::wire(wiring);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_gameController, "gameController");
    wiring.inject(_screenController);
    wiring.injectIfPresent(_fullScreenController);
    wiring.injectDispatcher(_dispatcher);
    wireTriggers(wiring);
    // After the screens, which move first.
    wiring.handle(GameContext::RELAYOUT, &TutorialController::relayout, {.priority = -1});
    // Scripts are registered only after injection, whereas the fixed stages are registered in
    // construct().
    wiring.postConstruct(&TutorialController::postConstruct);
}

void TutorialController::postConstruct() {
    registerScripts();
}

ITutorialContent* TutorialController::content() const {
    // May be null. Registration is then skipped and start() runs a script without an overlay,
    // which is why the layer is checked before each use.
    return Runtime::find<ITutorialContent>();
}

void TutorialController::setTypeConverter(const Ref<TamselTypeConverter>& converter) {
    // The default made in construct() does not set the flag, so the first call replaces it
    // silently. Later calls warn but still replace the converter. It must not be null, since
    // typeConverter() dereferences it.
    if (_typeConverterInstalled) {
        warning("Attempted to overwrite a type converter!");
    }
    _typeConverterInstalled = true;
    _typeConverter = converter;
}

const TamselTypeConverter& TutorialController::typeConverter() const {
    return *_typeConverter;
}

// The registry.

void TutorialController::registerScripts() {
    ITutorialContent* tables = content();
    if (!tables) {
        return;
    }
    for (auto* list : {&tables->gridScripts(), &tables->commonScripts()}) {
        for (const Ref<TutorialScript>& script : *list) {
            registerScript(script);
        }
    }
    // The step is removed from the shared script after registration, so its stage name keeps its
    // id and the numbering of the other stages does not change. The size check leaves a script of
    // one step intact.
    if (const Ref<TutorialScript> outOfLives = script(std::string(OUT_OF_LIVES_SCRIPT));
        outOfLives && outOfLives->steps().size() > 1) {
        outOfLives->steps().erase(outOfLives->steps().begin() + 1);
    }
}

void TutorialController::registerScript(const Ref<TutorialScript>& script) {
    const std::optional<std::string>& named = script->label();
    // A script without a label gets no entry and no stages, so it cannot be looked up by name.
    if (!named) {
        return;
    }
    const std::string& label = *named;
    // A duplicate label is reported, then the later definition replaces the earlier one. Its
    // stages are registered again and take new numbers.
    if (const Ref<TutorialScript> old = this->script(label)) {
        warning("found duplicate tuto definition for id:" + label + ":\n" + describe(*old) + "\n" + describe(*script));
    }
    _scriptsByLabel[label] = script;
    registerStage(label + "_start");
    for (const Ref<TutorialStep>& step : script->steps()) {
        if (const std::optional<std::string>& stage = step->label()) {
            registerStage(label + "_" + *stage);
        }
    }
    registerStage(label + "_skip");
    registerStage(label + "_end");
}

// Gives a one-line summary for the duplicate warning. A script "a" with one step labelled "x" and
// one without a label reads "[script a: x -]".
std::string TutorialController::describe(const TutorialScript& script) {
    std::ostringstream text;
    text << "[script " << script.label().value_or("") << ":";
    for (const Ref<TutorialStep>& step : script.steps()) {
        text << " " << step->label().value_or("-");
    }
    text << "]";
    return text.str();
}

void TutorialController::registerStage(const std::string& name) {
    // Ids follow the order of registration, so reordering scripts or labelled steps in the tables
    // changes the ids that are logged.
    _stepsToIndex[name] = _currentIndex++;
}

unsigned TutorialController::stageId(const std::string& name) const {
    const auto found = _stepsToIndex.find(name);
    return found == _stepsToIndex.end() ? 0 : found->second;
}

Ref<TutorialScript> TutorialController::script(const std::string& label) const {
    const auto found = _scriptsByLabel.find(label);
    return found == _scriptsByLabel.end() ? nullptr : found->second;
}

// Running scripts.

bool TutorialController::startScript(const Ref<TutorialScript>& script, int layout, const StartOptions& options) {
    // Skipping needs the consent of both the script and the caller. A skipable script is refused
    // on a grid with tips off, but the same script started with disableSkip is accepted there.
    const bool skipable = script->skipable() && !options.disableSkip;
    if (active() || script->steps().empty() || !(!grid() || showTips() || !skipable)) {
        return false;
    }
    _scripts = std::vector{script};
    // The steps are copied, so insertSingleStepScript can change the running list without touching
    // the registered script.
    _steps = script->steps();
    const std::optional<std::string>& named = script->label();
    _context = named ? std::optional(*named + options.contextSuffix.value_or("")) : std::nullopt;
    _skipable = skipable;
    // Without autoStart the script already counts as active, but the index is still -1, so there
    // is no current step until start() runs.
    if (options.autoStart) {
        start(layout, options.instant);
    }
    return true;
}

bool TutorialController::queueScript(const Ref<TutorialScript>& script) {
    // Only an already running script can be followed by another. An empty script is refused
    // because nextStep would start its first step without checking that there is one.
    if (!_scripts || script->steps().empty()) {
        return false;
    }
    _scripts->push_back(script);
    return true;
}

void TutorialController::start(int layout, bool instant) {
    // During a pause only the layout is kept, with -1 meaning that none is waiting. The instant
    // flag is not kept: resume() starts the script with it false.
    if (_paused && _pendingLayout == -1) {
        _pendingLayout = layout;
        return;
    }
    _currentStepIndex = 0;
    if (_tutoLayer) {
        _tutoLayer->dispose();
        _tutoLayer = nullptr;
    }
    if (ITutorialContent* tables = content()) {
        _tutoLayer = tables->makeLayer(*this);
    }
    if (_tutoLayer) {
        _tutoLayer->init(typeConverter().convertLayout(layout), instant);
        // Index 0 puts the overlay beneath everything else in the popup root; toForeground() can
        // raise it later.
        if (const Ref<Sprite>& root = MainContext::instance().mbRoot) {
            root->addChildAt(_tutoLayer, 0);
        }
    }
    _dispatcher->bubble(GameEvent::TUTO_SETUP);
    // The "start" stage is logged before the first step, which logs its own label as it begins.
    log("start");
    startCurrentStep(true, instant);
    _dispatcher->bubble(GameEvent::TUTO_START);
    if (!settingsContext().APP_FG) {
        hideOverlay(true);
    }
}

void TutorialController::startCurrentStep(bool /*fromCondition*/, bool instant) {
    if (!_tutoEnabled) {
        nextStep();
    }
    const Ref<TutorialStep> step = currentStep();
    if (!step) {
        return;
    }
    logStep(step);
    if (const Ref<TutorialCondition>& condition = step->condition()) {
        condition->start(*this);
    }
    // Starting a condition may complete it at once and end the whole script. Without this check a
    // timer would be set for a tutorial that is already closed.
    if (!active()) {
        return;
    }
    // A delay of 0 means the step waits for its condition or the player and gets no timer. A delay
    // of 500 passes after 1500 ms; the 250 ms floor matters only for delays below -750.
    if (step->delay() != 0) {
        _currentStepTimer = OneShotTimer::after(std::max(step->delay() + STEP_DELAY_EXTRA_MS, SHORTEST_STEP_MS),
                                                {this, [this] { nextStep(); }});
    }
    if (_tutoLayer) {
        _tutoLayer->refresh(instant);
    }
}

// Repeats only the placement work of a step: nothing is logged and the step timer keeps running.
// Old cursors go first because restarting the condition places new ones.
void TutorialController::relayout() {
    const Ref<TutorialStep> step = currentStep();
    if (!active() || !step || !_tutoLayer) {
        return;
    }
    _tutoLayer->removeCursors();
    // A condition may be started again, as a stored script does; it places its cursors from what it points at.
    if (const Ref<TutorialCondition>& condition = step->condition()) {
        condition->dispose();
        condition->start(*this);
    }
    _tutoLayer->fitStage();
}

void TutorialController::nextStep(bool /*fromCondition*/, bool skipNonInteractive, int increment, bool instant) {
    if (!active()) {
        return;
    }
    _gridLessonStarting = false;
    if (_tutoLayer) {
        // Cursors, timer and condition are released before the index moves, because currentStep()
        // must still return the step being left.
        _tutoLayer->removeCursors();
    }
    stopStepTimer();
    if (const Ref<TutorialStep> step = currentStep(); step && step->condition()) {
        step->condition()->dispose();
    }
    if (!_scripts || !_steps) {
        return;
    }
    std::vector<Ref<TutorialScript>>& scripts = *_scripts;
    const std::vector<Ref<TutorialStep>>& steps = *_steps;
    // This mode ignores the increment and jumps over timed steps. With delays 0, 800, 800, 0 and
    // the index at 0, it lands on index 3; if no untimed step remains, it runs off the end.
    if (skipNonInteractive) {
        while (++_currentStepIndex < stepCount() && steps[_currentStepIndex]->delay() != 0) {
        }
    } else {
        _currentStepIndex += increment;
    }
    if (_currentStepIndex >= 0 && _currentStepIndex < stepCount()) {
        const bool instantStep = skipNonInteractive || instant || steps[_currentStepIndex]->instantDisplayAndRemove();
        startCurrentStep(true, instantStep);
        return;
    }
    // Read before _steps is replaced below, since it decides whether the next script's first step
    // appears instantly.
    const bool lastWasInstant = !steps.empty() && steps.back()->instantDisplayAndRemove();
    scripts.erase(scripts.begin());
    // An emptied list still has a value, so active() stays true and close() does its work instead
    // of only warning.
    if (scripts.empty()) {
        close();
        return;
    }
    // A queued script takes over the existing overlay. It does not pass through start(), so
    // TUTO_SETUP and TUTO_START are not sent again and no "start" stage is logged.
    const Ref<TutorialScript> next = scripts.front();
    _steps = next->steps();
    _context = next->label();
    _skipable = next->skipable();
    _currentStepIndex = 0;
    startCurrentStep(true, lastWasInstant);
}

void TutorialController::insertSingleStepScript(const Ref<TutorialScript>& script, int layout, bool after) {
    if (script->steps().size() != 1) {
        warning("script must have one step");
    }
    // With nothing running, the script is started on its own with the given layout. Otherwise the
    // layout is unused, because the step joins the overlay already shown.
    if (!_scripts || !_steps) {
        startScript(script, layout);
        return;
    }
    const std::vector<Ref<TutorialStep>>& current = *_steps;
    const auto cut = current.begin() + std::clamp(after ? _currentStepIndex + 1 : _currentStepIndex, 0, stepCount());
    std::vector<Ref<TutorialStep>> steps(current.begin(), cut);
    steps.insert(steps.end(), script->steps().begin(), script->steps().end());
    steps.insert(steps.end(), cut, current.end());
    _steps = std::move(steps);
    // Inserting in front shifts the current step up by one, so the index follows it and nextStep
    // releases the right condition. At index 1, the new step takes 1, the old one moves to 2, and
    // the increment of -1 leads back to 1. Inserting after puts the new step at 2 and moves from 1
    // to 2.
    if (!after) {
        ++_currentStepIndex;
    }
    nextStep(true, false, after ? 1 : -1);
}

void TutorialController::update() {
    if (const Ref<TutorialStep> step = currentStep(); step && step->condition()) {
        step->condition()->update();
    }
}

void TutorialController::close(bool instant, bool skip) {
    if (!active()) {
        warning("trying to close tuto which is not active");
        return;
    }
    // An exception thrown while closing is turned into a warning that carries the engine's state,
    // so it does not reach the caller.
    try {
        closeScript(instant, skip);
    } catch (const std::exception& error) {
        warning("caught error in tutorial::TutorialController/close()\n" + describeState() + "\n" + error.what());
    }
}

void TutorialController::closeScript(bool instant, bool skip) {
    stopStepTimer();
    _gridLessonStarting = false;
    _inLegendary = false;
    _closeTimer = static_cast<double>(Time::relative());
    const Ref<TutorialStep> step = currentStep();
    // Logged while the context and steps still exist. With three steps, running off the end leaves
    // the index at 3 and logs "end"; closing at index 1 logs "skip", as does any close with the
    // skip flag.
    log(_currentStepIndex < stepCount() - 1 || skip ? "skip" : "end");
    // The last step's condition is released too, so that none of its listeners outlives the script.
    if (step && step->condition()) {
        step->condition()->dispose();
    }
    // The layer is detached and the state cleared before the layer is closed, so code called back
    // from it finds the tutorial inactive and cannot close it a second time.
    const Ref<ITutorialLayer> layer = std::exchange(_tutoLayer, nullptr);
    _currentStepIndex = -1;
    _context.reset();
    _steps.reset();
    _scripts.reset();
    if (layer) {
        if (instant) {
            layer->dispose();
        } else {
            layer->close();
        }
    }
    if (const auto& sequencer = MessageBoxManager::instance().sequencer()) {
        sequencer->setLocked(false);
    }
    closeGridParts();
    // Sent last, when active() is already false, so a listener may start another script from here.
    _dispatcher->bubble(GameEvent::TUTO_CLOSE);
}

void TutorialController::stopStepTimer() {
    // The member is cleared before the timer is stopped. Calling this with no timer does nothing.
    if (const Ref<OneShotTimer> timer = std::exchange(_currentStepTimer, nullptr)) {
        timer->stop();
    }
}

int TutorialController::stepCount() const {
    return _steps ? static_cast<int>(_steps->size()) : 0;
}

Ref<TutorialStep> TutorialController::currentStep() const {
    // The index is -1 when nothing has started or after a close, and equals the step count while a
    // finished script is being closed. Both give null.
    if (!_steps || _currentStepIndex < 0 || _currentStepIndex >= stepCount()) {
        return nullptr;
    }
    return (*_steps)[_currentStepIndex];
}

bool TutorialController::isCurrentStepFree() const {
    const Ref<TutorialStep> step = currentStep();
    return step && step->free();
}

Ref<DisplayObject> TutorialController::tutoLayerBase() const {
    return _tutoLayer ? Ref<DisplayObject>(_tutoLayer->base()) : nullptr;
}

void TutorialController::pause() {
    // A running step and its timer are not stopped here; the flag makes the next start() wait for
    // resume().
    _paused = true;
    _pendingLayout = -1;
}

void TutorialController::resume() {
    // The flag must be cleared before start() is called, or start() would store the layout again
    // instead of running.
    _paused = false;
    if (_pendingLayout != -1) {
        const int layout = std::exchange(_pendingLayout, -1);
        start(layout, false);
    }
}

void TutorialController::hideOverlay(bool hidden) {
    if (_tutoLayer) {
        _tutoLayer->setShown(!hidden);
        _tutoLayer->base()->setVisible(!hidden);
    }
}

void TutorialController::toForeground() {
    const Ref<Sprite>& root = MainContext::instance().mbRoot;
    if (!_tutoLayer || !root) {
        return;
    }
    // The overlay is taken out first so that the indices below count only the other children.
    _tutoLayer->removeFromParent();
    const auto children = root->children();
    int index = static_cast<int>(children.size());
    // Walks down from the top past popups of queues above 2 and stops at the first child that is
    // not one. With queues 1, 2, 3, 5 the overlay goes to index 2, just under queue 3. With 1, 5,
    // 2 it goes on top, as the walk stops at once.
    while (index > 0) {
        const auto popup = children[index - 1].as<IMessageBox>();
        if (!popup || popup->queueId() <= HIGHEST_QUEUE_BELOW_OVERLAY) {
            break;
        }
        --index;
    }
    root->addChildAt(_tutoLayer, index);
}

void TutorialController::tutoLayerToForeground() {
    if (_tutoLayer) {
        _tutoLayer->toForeground();
    }
}

// Logging.

void TutorialController::logStep(const Ref<TutorialStep>& step) {
    if (const std::optional<std::string>& label = step->label()) {
        log(*label);
    }
}

void TutorialController::log(const std::string& label, const std::optional<std::string>& context) {
    // A context passed in replaces the running one even when it is empty, in which case nothing is
    // logged. Context "ool" and label "skip" give the stage "ool_skip".
    const std::optional<std::string>& name = context ? context : _context;
    if (!name || name->empty() || label.empty()) {
        return;
    }
    const std::string stage = *name + "_" + label;
    LogController::instance()->logFue(stage, static_cast<int>(stageId(stage)), _earlySkill);
    TamselAppEventManager::instance().logFue(stage);
}

std::string TutorialController::describeState() const {
    std::ostringstream text;
    text << "index: " << _currentStepIndex << "\nsteps: " << stepCount() << "\nlayer: " << (_tutoLayer ? "yes" : "null")
         << "\ngrid: " << (grid() ? "yes" : "null") << "\npaused: " << _paused << "\npendingLayout: " << _pendingLayout;
    return text.str();
}

}
