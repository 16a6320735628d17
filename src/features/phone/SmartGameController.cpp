#include "features/phone/SmartGameController.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/BonusProgressCache.h"
#include "domain/progress/MapState.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"
#include "features/offers/ClassicPpIntroMessageBox.h"
#include "features/phone/SmartCyclicAffineDpTuning.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartGridStarsModel.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "lumo/context/ABTestInfo.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {
namespace {

SmartGameModel& phoneModel(const Injected<GameModel>& model) {
    return dynamic_cast<SmartGameModel&>(*model.get());
}

/// The world of a pack name is what comes before its first "_".
std::string worldOf(const std::string& pack) {
    return pack.substr(0, pack.find('_'));
}

}

void SmartGameController::wire(Wiring& wiring) {
    GameController::wire(wiring);
    wiring.inject(_tuning);
    wiring.onViewAdded(&SmartGameController::selectorAdded);
    wiring.handle(GameContext::RELAYOUT, &SmartGameController::relayout);
    wiring.onViewRemoved<SmartSelectorScreen>({this, [this] { selectorRemoved(); }});
}

void SmartGameController::selectorAdded(const Ref<SmartSelectorScreen>& screen) {
    _selector = screen;
    const Ref<BonusBoxModel> box = phoneModel(_gameModel).bonusBox();
    const int page = screen->params()->page;
    screen->handleSpotSelected = {
        this, [this, selector = Weak<SmartSelectorScreen>(screen)](const Ref<DataSession>& session) {
            // A level that the lives refuse leaves the selector on show, under the lives popup.
            if (const Ref<SmartSelectorScreen> shown = selector; shown && !refusesStart()) {
                shown->playCloudzOutro({this, [this, session] { playLevel(session); }});
            } else {
                playLevel(session);
            }
        }};
    screen->setLayout(box, box && page >= 0 && page < box->maxPages() ? box->pageAt(page) : nullptr);
    // As at the tablet's episode selector, a reminder of a map's gate keys is withdrawn once the player is back.
    _dispatcher->bubble(GameEvent::MOBILE_CHECK_GATE_AUTO_UNLOCK);
    // The selector is the phone's landing screen: popups may follow one another from now on, and the corner offer
    // waits for them.
    MessageBoxManager::instance().sequencer()->setLocked(false);
    ClassicPpIntroMessageBox::showWhenDue();
    screen->startOffers();
    if (!_settings) {
        _settings = make<MenuSettingsMediatorHelper>();
    }
    _settings->registerMenuSettings(screen->menuSettingsGroup(), _dispatcher.get());
    // The side panel shows from the landing on, as it does once the tablet's start screen has come in.
    if (const auto& panel = TamselViewsStateHelper::sidePanelRoot()) {
        panel->setVisible(true);
    }
}

void SmartGameController::selectorRemoved() {
    _selector = nullptr;
    if (_settings) {
        _settings->clear();
    }
}

void SmartGameController::relayout() {
    if (const Ref<SmartGridScreen> grid = _screenController->getScreenOfType<SmartGridScreen>()) {
        grid->relayout();
    } else if (const Ref<SmartSelectorScreen> selector = _selector) {
        selector->relayout();
    }
}

void SmartGameController::goToSolver() {
    if (const Ref<SmartGridScreen> grid = _screenController->getScreenOfType<SmartGridScreen>()) {
        grid->showSolution();
    }
}

void SmartGameController::goToStartScreen() {
    if (!std::exchange(_placedRoot, true)) {
        if (const auto root = GameContext::instance().root.as<Sprite>()) {
            root->addChild(SmartRoot::instance());
        }
        // The levels of the first page are the steps of the phone's map.
        if (!_sessionModel->currentMap()) {
            _sessionModel->setCurrentMap(MapState::mapIdToMap(SmartGameModel::PHONE_MAP_ID));
        }
        // The phone's own damage tuning of the first season's bonus grids.
        const auto pocket = TamselABTests::getAB(TamselABTests::POCKET_TUNING, true);
        const PocketTuningParams factors =
            pocket ? pocket->valueAs<PocketTuningParams>().value_or(PocketTuningParams{}) : PocketTuningParams{};
        _tuning->useBonusTuning("M1", SmartCyclicAffineDpTuning::fromPocketTuning(
                                          factors.trapValue, factors.dooberValue, factors.dooberDensity));
        // No server answers with the phone's bonus content, which is then as large as the game allows.
        StaticData::instance().bonusContentContext()->init();
    }
    goToPhoneSelector();
}

void SmartGameController::goToPhoneSelector(int pageIndex, bool wipeIn) {
    const Ref<BonusBoxModel> box = phoneModel(_gameModel).bonusBox();
    const int current = _progressController->bonusbox().globalPageIndex(box);
    const int page = pageIndex == CURRENT ? current : pageIndex;
    const std::string world = box && page < box->maxPages() ? box->pageAt(page)->world() : "greece";
    _screenController->setScreens<SmartSelectorScreen>(
        make<SmartSelectorScreenParams>(world, false, wipeIn, pageIndex == CURRENT ? -1 : page));
}

bool SmartGameController::playLevel(const Ref<DataSession>& session) {
    SmartGameModel& model = phoneModel(_gameModel);
    if (dynamic_cast<const MapDataSession*>(session.get())) {
        const Ref<BoMap> map = MapState::mapIdToMap(SmartGameModel::PHONE_MAP_ID);
        model.setSagaId(map->sagaId());
        _sessionModel->setCurrentMap(map);
        _scope->switchToMapContext();
        _scope->preInit(map->id(), session->localScopeIdx(), 0);
    } else {
        _scope->switchToBonusContext(model.bonusBox());
        _scope->preInit(session->globalScopeIdx(), session->localScopeIdx(), 0);
    }
    return startGame();
}

void SmartGameController::gotoCurrentMapSelector() {
    // A finished page's popups show over the selector, which then opens the next page's padlock: building it again
    // would open that padlock a second time.
    if (!_selector) {
        goToPhoneSelector();
    }
}

Ref<BonusProgressCache> SmartGameController::phoneProgress() const {
    return dynamic_cast<const SmartProgressController&>(*_progressController.get()).smartProgressCache();
}

void SmartGameController::recordStep(int score) {
    // Page 0's levels are also the steps of the phone's map, whose record the tutorial reads.
    const bool onMap = _scope->isMapContext();
    if (onMap) {
        GameController::recordStep(score);
    }
    if (const Ref<BonusProgressCache> cache = phoneProgress()) {
        cache->addResult(score, phoneModel(_gameModel).starsModel()->stars(), onMap ? 0 : _scope->globalScopeIdx(),
                         _scope->localScopeIdx());
    }
}

GameController::FinishedMap SmartGameController::finishedMap(const Ref<BoMap>& /*map*/) const {
    const Ref<BonusBoxModel> box = phoneModel(_gameModel).bonusBox();
    const int page = _progressController->bonusbox().globalPageIndex(box) - 1;
    if (!box || page < 0 || page >= box->maxPages()) {
        return {};
    }
    const Ref<BonusProgressCache> cache = phoneProgress();
    return {.name = SmartSelectorScreen::pageName(*box->pageAt(page)),
            .allStars = cache && cache->starProgress().getReachedMaxElementCount(page)};
}

void SmartGameController::showGrid(GridStart /*start*/) {
    // The grid screen asks the model about the grid it shows as it builds.
    phoneModel(_gameModel).adoptSession(_sessionModel->current());
    const bool onMap = _scope->isMapContext();
    const std::string world = onMap ? worldOf(_sessionModel->currentMap()->pack()) : _scope->currentPage()->world();
    _screenController->setScreens<SmartGridScreen>(make<SmartGridScreenParams>(world, _sessionModel->current(), true));
}

}
