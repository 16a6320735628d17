/*
 * Takes the game from one set of screens to another as a chain of callbacks: leave, loadPacks,
 * loadPictures, closeLoadingOverlay if loading is shown, enter and announceDisplay. The arriving
 * screens wait in _next until enter moves them to _current, so the fade-out still works on the old
 * ones. The callbacks are bound to _changeNumber, so a newer setScreens silences those of the
 * older change. Popup events lock and unlock the current screens, and lookups search the same set.
 */
#include "ui/screens/ScreenController.h"

#include "domain/persistence/TamselDataStore.h"
#include "domain/tutorial/TutorialState.h"
#include "lumo/context/LoadingTracker.h"
#include "lumo/context/LowLevelContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/loader/DataLoaderSequencer.h"
#include "lumo/loader/LoaderManager.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/ViewManager.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/TamselEventShield.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/resources/ResX.h"

#include <algorithm>
#include <stdexcept>

namespace quarrow::inline ui {
namespace {

// Cuts after the last dot or colon: "views.screen::MapScreen" gives "MapScreen". The result is a
// view into the argument, which has to outlive it.
std::string_view withoutPackage(std::string_view qualifiedName) {
    const std::size_t separator = qualifiedName.find_last_of(".:");
    return separator == std::string_view::npos ? qualifiedName : qualifiedName.substr(separator + 1);
}

void trackAtlasLoading(double progress) {
    LoadingTracker::track(&LoadingTracker::STEP_ATLAS_LOADING, progress);
}

}

Ref<ScreenController> ScreenController::current() {
    return TamselMessageBoxManager::instance().screenController().as<ScreenController>();
}

void ScreenController::construct() {
    TamselMessageBoxManager& popups = TamselMessageBoxManager::instance();
    popups.initializeScreenController(this);
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this, &ScreenController::lockScreensForPopup);
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &ScreenController::releasePopupLocks);
}

void ScreenController::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_viewManager);
    wiring.handle(GameEvent::FORCE_SCREEN_UNLOCK, &ScreenController::forceAllScreenUnlock);
    wiring.postConstruct(&ScreenController::onPostConstruct);
}

void ScreenController::onPostConstruct() {
    LowLevelContext::instance().refreshScreen = {this, &ScreenController::reloadScreens};
}

void ScreenController::setScreens(std::vector<ScreenKind> kinds, const Ref<Object>& params) {
    // Built first, so that an error thrown here leaves a running change and _next as they were.
    ScreenSet set = ScreenSet::build(std::move(kinds), params);
    settingsContext().D_CURRENT_PACKAGE_NAME = set.packIds.empty() ? "nopackage" : set.packIds.front();
    if (TamselMessageBoxManager::instance().messageBoxCount() == 0) {
        TamselEventShield::instance().clear();
    }
    // The superseded set never reached _current, so enter will not dispose of its screens.
    if (const std::optional<ScreenSet> superseded = std::exchange(_next, std::move(set))) {
        superseded->disposeScreens();
    }
    // Has to come before leave, which binds its callbacks to the new number.
    ++_changeNumber;
    _isInTransition = true;
    // Screens that have not built their content yet cannot fade out: enter() starts this change when they have.
    if (!_isPlacing) {
        leave();
    }
}

void ScreenController::reloadScreens() {
    if (!_current.screens.empty()) {
        setScreens(_current.kinds, _current.params);
    }
}

void ScreenController::empty() {
    _current = {};
    _isInTransition = false;
    _isFadingIn = false;
}

// The number is copied when the callback is made and compared when it runs. A callback made in
// change 4 does nothing once setScreens has counted to 5, so a late load cannot push the newer
// change forward.
Callback<> ScreenController::continueWith(Step step) {
    return {this, [this, step, change = _changeNumber] {
                if (change == _changeNumber) {
                    (this->*step)();
                }
            }};
}

void ScreenController::runPhase(Phase phase, const Callback<>& next) {
    // A copy, because a screen may call back at once and the chain may reach enter, which replaces
    // _current.
    const std::vector<Ref<Screen>> screens = _current.screens;
    if (screens.empty()) {
        next();
        return;
    }
    // The copies of this callback share one counter: with three screens, next runs on the third
    // call. A screen has to call back exactly once; one that never does holds the change up.
    const Callback<> countDown{this, [next, remaining = std::make_shared<std::size_t>(screens.size())] {
                                   if (--*remaining == 0) {
                                       next();
                                   }
                               }};
    for (const Ref<Screen>& screen : screens) {
        ((*screen).*phase)(countDown);
    }
}

ScreenSet& ScreenController::next() {
    if (!_next) {
        throw std::logic_error("no screen change is under way");
    }
    return *_next;
}

void ScreenController::leave() {
    const int change = _changeNumber;
    // Decided once, before the packs are loaded, because the later steps read it to choose their
    // path. On mobile it is false, so the screens leave by directTransitionEnd.
    _showsLoading = !TamselConfig::instance().isMobile() &&
                    (ResX::instance().needLoading(next().packIds) || !next().pictures.empty());
    for (const Ref<Screen>& screen : _current.screens) {
        screen->setEndTransition(true);
    }
    _dispatcher->dispatch(GameEvent::LEAVE_SCREEN);
    // A handler of LEAVE_SCREEN may have called setScreens, which has then run leave itself; going
    // on here would start the phase again.
    if (change == _changeNumber) {
        runPhase(_showsLoading ? &ITransition::transitionLoading : &ITransition::directTransitionEnd,
                 continueWith(&ScreenController::loadPacks));
    }
}

void ScreenController::loadPacks() {
    const bool reportsProgress = _showsLoading && settingsContext().isCanvasLayout();
    ResX::instance().loadPacks(next().packIds, reportsProgress ? Callback<double>{this, &trackAtlasLoading} : nullptr,
                               continueWith(&ScreenController::loadPictures));
}

void ScreenController::loadPictures() {
    LoaderManager& loading = LoaderManager::instance();
    loading.updateSequencer(nullptr);
    loading.updateSequencer(make<DataLoaderSequencer>(
        TamselConfig::instance().imagesURL(), std::vector(next().pictures.begin(), next().pictures.end()),
        DataLoaderSequencer::TYPE_BMP,
        continueWith(_showsLoading ? &ScreenController::closeLoadingOverlay : &ScreenController::enter)));
}

void ScreenController::closeLoadingOverlay() {
    // The old screens are still _current, so they close the overlays they opened in
    // transitionLoading.
    runPhase(&ITransition::transitionEnd, continueWith(&ScreenController::enter));
}

void ScreenController::enter() {
    // Bound before any initScreen runs: if one of them calls setScreens, the number moves on and
    // this change is not announced.
    const Callback<> announce = continueWith(&ScreenController::announceDisplay);
    ScreenSet arriving = std::move(next());
    // A moved-from optional still holds a value; without the reset, has_value would report a
    // waiting change when there is none.
    _next.reset();
    const ScreenSet old = std::exchange(_current, std::move(arriving));
    const Phase afterLoading =
        old.screens.empty() ? &ITransition::transitionStartLoading : &ITransition::transitionStart;

    // While this is set, setScreens only stores its set and does not call leave. It is put back on
    // an error too, or later changes would never start.
    _isPlacing = true;
    try {
        putInPlace(std::vector(_current.screens));
    } catch (...) {
        _isPlacing = false;
        throw;
    }
    _isPlacing = false;
    // The view manager has disposed of them, but for any that an error kept from being displayed.
    old.disposeScreens();
    ResX::instance().releaseShownPacks();

    // Read before the fade-in, since a setScreens during the fade calls leave itself, while one
    // made during placing is started below.
    const bool anotherChangeWaits = _next.has_value();
    _isFadingIn = true;
    runPhase(_showsLoading ? afterLoading : &ITransition::directTransitionStart, announce);
    if (anotherChangeWaits && _next) {
        leave();
    }
}

void ScreenController::putInPlace(const std::vector<Ref<Screen>>& screens) {
    for (const Ref<Screen>& screen : screens) {
        _dispatcher->bubble(GameEvent::BLUR_RESET);
        screen->initScreen();
        settingsContext().INIT_FIRST_SCREEN_READY = true;
        // The first screen replaces the displayed view and the others are added over it. If an
        // initScreen has asked for another change, _next is filled and the transition flag stays
        // on.
        if (screen == screens.front()) {
            _viewManager->setView(screen);
            _isInTransition = _next.has_value();
            _dispatcher->bubble(GameEvent::ENTER_SCREEN,
                                std::vector<Ref<DisplayObject>>(screens.begin(), screens.end()));
        } else {
            _viewManager->addView(screen);
        }
        TutorialState::toForeGround();
    }
}

void ScreenController::announceDisplay() {
    _isFadingIn = false;
    _dispatcher->bubble(GameEvent::DISPLAY_SCREEN);
}

bool ScreenController::hasLockedScreen() const {
    return std::ranges::any_of(_current.screens, [](const Ref<Screen>& screen) { return screen->isLocked(); });
}

void ScreenController::lockScreensForPopup() {
    // The gems tutorial leads the player through the screens and the bank together.
    if (!TamselDataStore::ready() || (TutorialState::ppTutoStarted() && !TutorialState::ppTutoDone())) {
        return;
    }
    for (const Ref<Screen>& screen : _current.screens) {
        _currentLocks.push_back(screen->getLock());
    }
}

void ScreenController::releasePopupLocks() {
    // The list is emptied before the first release, so a lock added in the course of a release
    // lands in the new list.
    for (const Ref<ScreenLock>& lock : std::exchange(_currentLocks, {})) {
        lock->release();
    }
}

// Gives up the popup locks alone; a lock that another caller got from getLock stays with its
// holder.
void ScreenController::forceAllScreenUnlock() {
    if (TamselConfig::instance().isMobile()) {
        releasePopupLocks();
    }
}

Ref<Screen> ScreenController::getScreenOfTypeName(std::string_view name) const {
    auto found = std::ranges::find_if(
        _current.screens, [kind = withoutPackage(name)](const Ref<Screen>& screen) { return screen->isKind(kind); });
    return found == _current.screens.end() ? nullptr : *found;
}

Ref<Object> ScreenController::getScreenElementById(std::string_view kindName, std::string_view path) const {
    const std::string_view kind = withoutPackage(kindName);
    for (const Ref<Screen>& screen : _current.screens) {
        // A screen of the right kind that lacks the element does not end the search; the next of
        // that kind is tried.
        if (Ref<Object> found = screen->isKind(kind) ? getElementById(screen, path) : nullptr) {
            return found;
        }
    }
    return kind == "MapMenuScreen" ? getScreenElementById("MapSelectorScreen", path) : nullptr;
}

std::optional<Touch> ScreenController::getTouchFrom(const TouchData& event, const Ref<DisplayObject>& target,
                                                    std::optional<TouchPhase> phase) {
    const Ref<ScreenController> controller = current();
    // The one-finger rule holds only while a current screen is on a stage; otherwise the number of
    // fingers does not matter.
    const bool displaysScreen = controller && std::ranges::any_of(controller->currentScreens(), [](const auto& screen) {
                                    return static_cast<bool>(screen->stage());
                                });
    if (displaysScreen && event.touchesOver(&GpuStage::instance(), phase).size() > 1) {
        return std::nullopt;
    }
    return event.touchOver(target, phase);
}

void ScreenController::suspendRefresh() {
    for (const Ref<Screen>& screen : _current.screens) {
        screen->suspendRefresh();
    }
}

void ScreenController::resumeRefresh() {
    for (const Ref<Screen>& screen : _current.screens) {
        screen->resumeRefresh();
    }
}

bool ScreenController::switchIntroLayersInvisible() {
    bool hidAny = false;
    for (const Ref<Screen>& screen : _current.screens) {
        if (screen->introLayer && screen->introLayer->visible()) {
            screen->introLayer->setVisible(false);
            hidAny = true;
        }
    }
    return hidAny;
}

// Shows the intro layers of all current screens, even one that was hidden before
// switchIntroLayersInvisible ran.
void ScreenController::switchIntroLayersVisible() {
    for (const Ref<Screen>& screen : _current.screens) {
        if (screen->introLayer) {
            screen->introLayer->setVisible(true);
        }
    }
}

}
