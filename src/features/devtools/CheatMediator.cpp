/*
 * Builds the developer elements, ties them to the key logger while they may be used, and shows
 * which switches are on. setUp() makes two text fields and the elements, then registers the global
 * and the persistent ones; a screen's elements are registered when its view is added and
 * unregistered when it goes. A typed code, or text sent with CHEAT_AUTO_INPUT, runs its element,
 * and the "change" event of a switch or spinner makes refreshState() rewrite the state line. The
 * persistent elements live outside the mediator, so initPersistantCheats() has to run before
 * setUp() for them to be registered.
 */
#include "features/devtools/CheatMediator.h"

#include "domain/analytics/LogController.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/BoStep.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/BuiltInTypeCache.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/progress/bonus/BonusSpotModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/MobileBuyController.h"
#include "domain/store/PromoDataModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "features/board/GridScreen.h"
#include "features/bonus/PageScreen.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/phone/SmartGridScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicPitchSagaMessageBox.h"
#include "features/rating/MobileRatingMediator.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/display/DisplayTree.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/errors/BaseError.h"
#include "lumo/errors/Warning.h"
#include "lumo/loader/ExtendedURLLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/utils/System.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GpuStage.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double FIELD_WIDTH = 350;
constexpr double FIELD_HEIGHT = 100;
constexpr std::uint32_t STATE_COLOR = 0x00FF00;
constexpr std::uint32_t INFO_COLOR = 0xFF9999;
constexpr const char* STATE_PREFIX = "cheat: - ";

// A low score is the good one: 1 earns all stars and a thousand million earns none. Both go into
// addScore() when a step or a spot is finished without being played.
constexpr int ALL_STARS_SCORE = 1;
constexpr int NO_STAR_SCORE = 1'000'000'000;
constexpr int LEGENDARY_PITCHES = 10;
// The types 0 to 9 are shown in turn at saga index 0; these two follow them in number and are
// shown at any other index.
constexpr int RESCUE_PITCHES[] = {10, 11};
constexpr int OVERRIDE_SECONDS = 60;
// In seconds: 12 hours back and 24 hours ahead, so a moved promotion is open for 36 hours in all.
constexpr double PROMO_BEFORE_S = 43'200;
constexpr double PROMO_AFTER_S = 86'400;

/// The persistent elements, shared by the process.
struct Persistent {
    // Held by the runtime and not by a mediator, so they can be made before one exists.
    std::vector<Ref<CheatElement>> elements;
};

Ref<TextField> debugField(const std::string& name, std::uint32_t color, bool multiline) {
    auto field = make<TextField>();
    field->setName(name);
    field->setWidth(FIELD_WIDTH);
    field->setHeight(FIELD_HEIGHT);
    field->setSelectable(false);
    // The fields lie over the stage as plain read-outs, so they must not catch the mouse.
    field->setMouseEnabled(false);
    field->setMultiline(multiline);
    field->setWordWrap(multiline);
    field->setDefaultTextFormat(TextFormat{.color = color});
    return field;
}

// The switch keeps a reference to the flag, so the flag must outlive it: callers pass settings and
// statics, not locals. The switch's own state starts as off, whatever the flag holds at that time.
Ref<CheatSwitch> flagSwitch(std::string code, const std::string& description, bool& flag) {
    return make<CheatSwitch>(
        std::move(code), description, [&flag] { flag = true; }, [&flag] { flag = false; });
}

Ref<CheatAction> action(std::string code, const std::string& description, std::function<void()> run) {
    return make<CheatAction>(std::move(code), description, std::move(run));
}

/// 60, 30, 5 and round again; any other rate stays.
int nextFrameRate(int rate) {
    static constexpr std::array STEPS{60, 30, 5};
    const auto found = std::ranges::find(STEPS, rate);
    // The modulo closes the circle: 60 lies at 0 and leads to offset 1, which is 30, while 5 lies
    // at 2 and leads to offset 3, and 3 % 3 = 0 is 60 again.
    return found == STEPS.end() ? rate : STEPS.at(std::size_t(std::next(found) - STEPS.begin()) % STEPS.size());
}

/// Sets one key of the data store through the whole-state load of the console, the only way by which a kept maximum
/// comes down again.
void rewriteDataStore(const std::string& group, const std::string& key, int value) {
    TamselDataStore& store = TamselDataStore::instance();
    // The whole state is read, one key is replaced and everything is loaded back, so the other
    // keys keep their values. The state goes in as text under the store's own key, hence the
    // dump() inside the object.
    Json state = store.toObject();
    state[group][key] = value;
    store.fromAdmin(Json{{store.key(), state.dump()}});
}

}

void CheatMediator::initPersistantCheats() {
    Persistent& persistent = Runtime::get<Persistent>();
    // Emptied before the test, so a second call does not list the elements twice and a call with
    // cheats disabled leaves none.
    persistent.elements.clear();
    if (!TamselConfig::instance().isCheatEnabled()) {
        return;
    }
    // The restore delay is shown and kept; the start-up's request for owned purchases keeps its fixed delay. Its code
    // holds no other one, since that one would run as soon as it was typed ("restore" in "restoredelay").
    persistent.elements.push_back(make<CheatPersistantSpinner>(
        "purchasewait", "Purchase restore delay, in tenths of a second", 50, CheatSpinner::Range{0, 100, 1},
        [](double tenths) { Log::debug("restore delay: " + std::to_string(tenths * 100) + " ms"); }));
    persistent.elements.push_back(make<CheatPersistantSwitch>(
        "noserverts", "Keep the clock on the device's time", [] { settingsContext().CHEAT_NO_SERVER_TS_UPDATE = true; },
        [] { settingsContext().CHEAT_NO_SERVER_TS_UPDATE = false; }));
}

const std::vector<Ref<CheatElement>>& CheatMediator::persistantCheats() {
    return Runtime::get<Persistent>().elements;
}

void CheatMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_progress, "progressController");
    wiring.handle(GameEvent::CHEAT_AUTO_INPUT, &CheatMediator::onAutoInput);
    wiring.handle(GameEvent::GAME_STARTED_EVENT, &CheatMediator::onGameStarted);
    wiring.handle(GameEvent::GAME_ENDED_EVENT, [this](const GameEnded&) { onGameEnded(); });
    wiring.handle(GameEvent::DEBUG_TEXT, &CheatMediator::onDebugText);
    // A screen's elements answer while its view is there. The grid, the map and the page share the
    // completion code, so its meaning follows the screen, and each registration needs its matching
    // removal.
    wiring.onViewAdded<GridScreen>({this, [this](const Ref<GridScreen>&) { registerContext(GRID); }});
    wiring.onViewRemoved<GridScreen>({this, [this](const Ref<GridScreen>&) { unregisterContext(GRID); }});
    // The phone's grid screen is the grid screen of that layout.
    wiring.onViewAdded<SmartGridScreen>({this, [this](const Ref<SmartGridScreen>&) { registerContext(GRID); }});
    wiring.onViewRemoved<SmartGridScreen>({this, [this](const Ref<SmartGridScreen>&) { unregisterContext(GRID); }});
    wiring.onViewAdded<MapScreen>({this, [this](const Ref<MapScreen>&) { registerContext(MAP); }});
    wiring.onViewRemoved<MapScreen>({this, [this](const Ref<MapScreen>&) { unregisterContext(MAP); }});
    wiring.onViewAdded<PageScreen>({this, [this](const Ref<PageScreen>&) { registerContext(PAGE); }});
    wiring.onViewRemoved<PageScreen>({this, [this](const Ref<PageScreen>&) { unregisterContext(PAGE); }});
    wiring.postConstruct(&CheatMediator::setUp);
}

void CheatMediator::setUp() {
    _stateField = debugField("cheatStateTf", STATE_COLOR, false);
    _stateField->setText(STATE_PREFIX);
    _infoField = debugField("gameInfoTf", INFO_COLOR, true);
    ClassicStage::instance().addChild(_stateField);
    ClassicStage::instance().addChild(_infoField);
    ClassicStage::instance().on(DisplayEvent::RESIZE, this, &CheatMediator::alignFields);
    // The resize listener waits for a change of the stage, so the fields need a first placing
    // here. Both must exist by now, since alignFields() moves the two of them.
    alignFields();

    buildGlobal();
    buildScreenElements();
    // The list behind the state line. It holds the elements of every context, registered or not,
    // so a switch left on would still be named after its screen has gone.
    _all = _elements[GLOBAL];
    for (const Context context : {SELECTOR, MAP, PAGE, GRID}) {
        std::ranges::copy(_elements[context], std::back_inserter(_all));
    }
    std::ranges::copy(persistantCheats(), std::back_inserter(_all));
    // The elements of the screens are left out here; their views bring them in through
    // registerContext().
    for (const Ref<CheatElement>& element : _elements[GLOBAL]) {
        registerElement(element);
    }
    for (const Ref<CheatElement>& element : persistantCheats()) {
        registerElement(element);
    }
}

void CheatMediator::add(Context context, const Ref<CheatElement>& element) {
    _elements[context].push_back(element);
}

void CheatMediator::buildGlobal() {
    // The order is the console's and the key logger's: keep it.
    buildToolCheats();
    buildOverrideCheats();
    buildFaultCheats();
    buildProgressCheats();
}

void CheatMediator::buildToolCheats() {
    SettingsContext& flags = settingsContext();
    add(GLOBAL, action("admin", "Show the admin console and toggle the statistics", [this] {
            Display& display = Display::instance();
            display.setShowsStatistics(!display.showsStatistics());
            _dispatcher->bubble(GameEvent::ADMIN_CONSOLE);
        }));
    // An action that flips the flag, not a switch, so it is never named on the state line.
    add(GLOBAL, action("mapbtn", "Toggle the always visible map button",
                       [&flags] { flags.MAP_BUTTON_ALWAYS_VISIBLE = !flags.MAP_BUTTON_ALWAYS_VISIBLE; }));
    add(GLOBAL, flagSwitch("aes", "Auto-play to the end of the step", flags.AUTO_PLAY_END_STEP));
    // Not "noad": a code inside another one ("rmnoad") would run in its place.
    add(GLOBAL, flagSwitch("navg", "Offer remove-ads before any ad", flags.DEBUG_FORCE_DISPLAY_NO_ADS_VG));
    add(GLOBAL, flagSwitch("nrd", "No restore delay", flags.DEBUG_NO_RESTORE_DELAY));
    add(GLOBAL, flagSwitch("infinihp", "Infinite lives", HpModel::statics().INFINITE_HP_OVERRIDE));
    add(GLOBAL, flagSwitch("throbbers", "Infinite throbbers", LoaderDisplayObject::InfiniteThrobers()));
    add(GLOBAL, action("tree", "trace display trees", [] {
            DisplayTree::traceVerboseTree(&GpuStage::instance());
            DisplayTree::traceVerboseTree(&ClassicStage::instance());
        }));
    add(GLOBAL, action("pitch", "Show the legendary pitch", [this] { pitchLegendary(); }));
    add(GLOBAL, action("fps", "Show 60, 30 or 5 frames a second", [] {
            ClassicStage& stage = ClassicStage::instance();
            stage.setFrameRate(nextFrameRate(stage.frameRate()));
        }));
    add(GLOBAL, action("texd", "Trace the texture allocations",
                       [] { Log::debug(Display::instance().textureAllocationDump()); }));
}

void CheatMediator::buildOverrideCheats() {
    SettingsContext& flags = settingsContext();
    // An override is a number and not a flag, so flagSwitch() does not fit. Turning it on writes
    // 60 and turning it off writes 0; a value set before is not brought back. "gate" works the
    // same way.
    add(GLOBAL, make<CheatSwitch>(
                    "fasthp", "A life a minute", [] { HpModel::statics().MORE_IN_OVERRIDE = OVERRIDE_SECONDS; },
                    [] { HpModel::statics().MORE_IN_OVERRIDE = 0; }));
    // In both directions the flag is written before the event goes out, so whoever handles the
    // event reads the new value.
    add(GLOBAL, make<CheatSwitch>(
                    "quickr", "Quick re-engagement reminders",
                    [this, &flags] {
                        flags.QUICK_REENGAGE = true;
                        _dispatcher->dispatch(GameEvent::CHEAT_REENGAGE);
                    },
                    [this, &flags] {
                        flags.QUICK_REENGAGE = false;
                        _dispatcher->dispatch(GameEvent::CHEAT_REENGAGE);
                    }));
    add(GLOBAL, flagSwitch("ad_bypass", "Ads even after their removal", flags.AD_BYPASS));
    add(GLOBAL,
        make<CheatSwitch>(
            "gate", "Gate reminder after a minute", [&flags] { flags.MOBILE_GATE_UNLOCK_OVERRIDE = OVERRIDE_SECONDS; },
            [&flags] { flags.MOBILE_GATE_UNLOCK_OVERRIDE = 0; }));
    // Here "on" means that the flag is false, the reverse of flagSwitch(); "sndhack" below is
    // built the same way.
    add(GLOBAL, make<CheatSwitch>(
                    "dnpp", "Do not process payments", [] { BuyController::statics().ProcessPayments = false; },
                    [] { BuyController::statics().ProcessPayments = true; }));
    if (System::isIOS()) {
        add(GLOBAL, make<CheatSwitch>(
                        "bgx", "Keep running in the background", [] { LogController::setExecuteInBackground(true); },
                        [] { LogController::setExecuteInBackground(false); }));
    }
    if (System::isAndroid()) {
        add(GLOBAL, make<CheatSwitch>(
                        "sndhack", "No second unmute on activation", [&flags] { flags.ANDROID_SOUND_HACK = false; },
                        [&flags] { flags.ANDROID_SOUND_HACK = true; }));
    }
}

void CheatMediator::buildFaultCheats() {
    add(GLOBAL, action("warning", "Raise a test warning", [] { warning("cheat test warning"); }));
    // Shared by the next two elements. The second takes a copy, because this local is gone once
    // the method returns. Without a log controller nothing is logged.
    const auto logFue = [] {
        if (const auto log = LogController::instance()) {
            log->logFue("fake", 0, 0);
        }
    };
    add(GLOBAL, action("fue", "Log a tutorial stage", logFue));
    add(GLOBAL, action("log100", "Log a tutorial stage 100 times", [logFue] {
            for (int time = 0; time < 100; ++time) {
                logFue();
            }
        }));
    // The exception leaves cheatWithCoolDown() from inside run(), so neither "change" nor the
    // cool-down follows and the code can be run again at once. The same holds for "blocker".
    add(GLOBAL, action("error", "Throw a test error", [] { throw std::runtime_error("cheat test error"); }));
    add(GLOBAL, action("blocker", "Throw a blocking test error",
                       [] { throw BaseError("cheat test error", ErrorOptions{.userMessage = "cheat test error"}); }));
    add(GLOBAL, action("badstream", "Load from a host that does not exist", [] {
            // Nobody listens for its failure, which the error manager logs and does not show.
            LoaderManager::instance().addLoaderWithPreset(make<ExtendedURLLoader>("https://nowhere.invalid/quarrow"),
                                                          LoaderPreset::getSkippableAllowError());
        }));
}

void CheatMediator::buildProgressCheats() {
    SettingsContext& flags = settingsContext();
    add(GLOBAL, action("doob", "Play the pick-up tutorial again", [] { rewriteDataStore("max", "tuto.doober", 0); }));
    add(GLOBAL, action("unpop", "Hide the first popup and close the tutorial", [] {
            // Of several popups just the first in the list is hidden. The tutorial is closed even
            // when there is no popup.
            if (const auto popups = MessageBoxManager::instance().messageBoxes(); !popups.empty()) {
                popups.front()->hide();
            }
            TutorialGate::instance().close();
        }));
    add(GLOBAL, action("rate", "Ask for a recommendation",
                       [this] { MobileRatingMediator::showRecommend(_dispatcher, make<RatingClock>()); }));
    add(GLOBAL, action("restore", "Simulate a restore of purchases", [] {
            // The simulated restore exists on the mobile controller, so with any other kind the
            // cast gives null and the action does nothing.
            if (auto* controller = dynamic_cast<MobileBuyController*>(&BuyController::instance())) {
                controller->fakeRestorePurchase(R"({"purchases":[{"productId":"product1","receipt":"receipt1"}]})");
            }
        }));
    add(GLOBAL, action("rmnoad", "Take back the removal of ads", [&flags] {
            // The stored mark goes back to 0 and the flag is set before the purchase is asked for,
            // so both are already in place when forceGetPurchase() runs.
            rewriteDataStore("l", "m.vgnoads", 0);
            flags.FORCE_REMOVE_NON_CONSUMABLE = true;
            BuyController::instance().forceGetPurchase("no_ad_1");
        }));
    if (TamselConfig::instance().isMobile()) {
        add(GLOBAL, action("promonow", "Start the gem promotions now", [this] { instantPromotions(); }));
    }
    // Makes the codes ad0, ad1 and ad2. The zone is captured by value, since the loop variable is
    // gone by the time the action runs.
    for (int zone = 0; zone < 3; ++zone) {
        add(GLOBAL, action("ad" + std::to_string(zone), "Show an ad of zone " + std::to_string(zone),
                           [this, zone] { _dispatcher->dispatch(GameEvent::CHEAT_ADS, zone); }));
    }
}

void CheatMediator::buildScreenElements() {
    add(GRID, action(COMPLETION_CODE, "Win the grid", [this] {
            // An active tutorial is closed before the event goes out, so that no lesson is in
            // progress when the grid is solved.
            if (TutorialGate::instance().active()) {
                TutorialGate::instance().close();
            }
            _dispatcher->bubble(GameEvent::INSTANT_ACTION_ALL_SOLVE, InstantSolve{});
        }));
    add(GRID, action("kill", "Lose the grid's health", [this] { _sessionModel->setDps(0); }));
    add(GRID, action("retry", "Retry the grid", [this] { _gameController->startGame(GridStart{.isRetry = true}); }));
    add(GRID, action("sol", "Show the solution of the grid", [this] { showSolution(); }));
    add(MAP,
        action(COMPLETION_CODE, "Finish the next step with all stars", [this] { finishNextStep(ALL_STARS_SCORE); }));
    add(MAP, action("nost", "Finish the next step with no star", [this] { finishNextStep(NO_STAR_SCORE); }));
    add(MAP, action("ool", "Play the out-of-lives tutorial", [this] { outOfLives(); }));
    add(PAGE,
        action(COMPLETION_CODE, "Finish the next spot with all stars", [this] { finishNextSpot(ALL_STARS_SCORE); }));
    add(PAGE, action("nost", "Finish the next spot with no star", [this] { finishNextSpot(NO_STAR_SCORE); }));
    add(MAP, action("sp", "Offer the starter pack", [this] {
            make<ClassicStarterPackLandingMessageBox>(
                make<StarterPackPurchaseHelper>(_dispatcher, _sessionModel, StarterPackPurchaseHelper::CONTEXT_LANDING))
                ->sequence();
        }));
}

void CheatMediator::registerElement(const Ref<CheatElement>& element) {
    element->registerKeyLogger(*_keys);
    // Actions never count as on, so their runs cannot alter the state line and are not listened
    // to. For the other kinds unregisterElement() takes the listener off again, so entering a
    // screen many times does not pile listeners up.
    if (element->kind() != CheatElement::Kind::Action) {
        element->on(CheatElement::CHANGE, this, &CheatMediator::refreshState);
    }
}

void CheatMediator::unregisterElement(const Ref<CheatElement>& element) {
    element->unregisterKeyLogger(*_keys);
    element->off(CheatElement::CHANGE, this, &CheatMediator::refreshState);
}

void CheatMediator::registerContext(Context context) {
    for (const Ref<CheatElement>& element : _elements[context]) {
        registerElement(element);
    }
}

void CheatMediator::unregisterContext(Context context) {
    for (const Ref<CheatElement>& element : _elements[context]) {
        unregisterElement(element);
    }
}

// Lists five groups: the persistent elements, the switches and spinners of the screen, its
// actions, the global switches and spinners, and the global actions. A null entry stands before
// each group but the first, even when the group is empty, so a reader must test the entries. With
// two persistent elements, one map action and nothing global, the list is two elements, two nulls,
// the action and two nulls.
std::vector<Ref<CheatElement>> CheatMediator::registeredCheatElements() const {
    std::vector<Ref<CheatElement>> listed = persistantCheats();
    const auto append = [&](const std::vector<Ref<CheatElement>>& from, bool actions) {
        listed.push_back(nullptr);
        for (const Ref<CheatElement>& element : from) {
            if ((element->kind() == CheatElement::Kind::Action) == actions && element->isRegisteredWith(*_keys)) {
                listed.push_back(element);
            }
        }
    };
    // The elements of every screen are gathered in a fixed order; the test in append() then drops
    // those that are not registered at the moment.
    std::vector<Ref<CheatElement>> contextual;
    for (const Context context : {SELECTOR, MAP, PAGE, GRID}) {
        std::ranges::copy(_elements[context], std::back_inserter(contextual));
    }
    append(contextual, false);
    append(contextual, true);
    append(_elements[GLOBAL], false);
    append(_elements[GLOBAL], true);
    return listed;
}

void CheatMediator::alignFields() {
    const ClassicStage& stage = ClassicStage::instance();
    // On a stage 1000 wide the state line starts at 650 and the info field at 300, side by side up
    // to the right edge. The second position is taken from the first, so the state line has to
    // move first.
    _stateField->setPosition(stage.stageWidth() - FIELD_WIDTH, 0);
    _infoField->setPosition(_stateField->x() - FIELD_WIDTH, _stateField->y());
}

// The text is written anew from the prefix each time, so a switch turned off drops out. With "aes"
// and "nrd" on, it reads "cheat: - aes - nrd - ". This relies on "change" being sent after run(),
// when onCheck() already gives the new state.
void CheatMediator::refreshState() {
    std::string text = STATE_PREFIX;
    for (const Ref<CheatElement>& element : _all) {
        if (element->onCheck()) {
            text += element->code() + " - ";
        }
    }
    _stateField->setText(text);
}

void CheatMediator::onAutoInput(const std::string& text) {
    _keys->appendToInput(text);
    // Reset after the text, so that what was sent does not join up with the keys typed next.
    _keys->resetInput();
}

void CheatMediator::onGameStarted() {
    const Ref<IRDataSession> session = _sessionModel->currentSession();
    // The grid's id is shown in the bonus context alone, and only if a session with a grid exists.
    // Otherwise the field is emptied, which also removes the text of an earlier game.
    _infoField->setText(_scope->isBonusContext() && session && session->boGrid()
                            ? "game info: gid=" + std::to_string(session->boGrid()->id())
                            : "");
}

void CheatMediator::onGameEnded() {
    _infoField->setText("");
}

void CheatMediator::onDebugText(const std::string& text) {
    _infoField->setText(text);
}

void CheatMediator::finishNextStep(int score) {
    const Ref<BoMap> map = _sessionModel->currentMap();
    if (!map) {
        return;
    }
    const auto& steps = map->positions().steps();
    // The number of finished steps is also the zero-based index of the next one: with 3 finished,
    // steps.at(3) is the fourth. When all are finished there is no next step, and the test below
    // has to return before at() goes out of range.
    const int finished = _progress->getMapLevel(map->id());
    if (static_cast<int>(steps.size()) <= finished) {
        return;
    }
    const Ref<BoStep> step = StaticData::instance().steps().getStepById(steps.at(finished).stepId);
    // A step without static data counts as one grid. The scope is given a zero-based grid index,
    // so a step of 3 grids is entered at 2, its last, and ending that grid ends the step.
    const int grids = step ? static_cast<int>(step->grids().size()) : 1;
    _scope->init(map->id(), finished, grids - 1, false);
    // The score goes to the run just set up by init() and has to be there before the end of the
    // grid is saved. The star result for endStep() is read from the same scope afterwards.
    _scope->addScore(score);
    _sessionModel->saveEndOfGrid(_gameModel->hpCache()->hp(), true);
    _gameController->goToMap(map);
    _sessionModel->endStep(_scope->reachedTotalStarCount());
}

void CheatMediator::finishNextSpot(int score) {
    const Ref<BonusPageModel> page = _scope->currentPage();
    // Nothing happens outside a bonus page or on a page without its box, which the lines below
    // need for the saga and the season.
    if (!page || !page->bbox()) {
        return;
    }
    const Ref<BonusBoxModel> box = page->bbox();
    const int sagaId = box->saga()->id();
    const int seasonId = box->season()->id();
    const Ref<BonusBoxListSession> pages = _progress->bonusProgressModel();
    // Progress is created up to this page before it is read, so a page not reached yet can be
    // finished too. Should there still be no record, 0 spots count as finished and the first one
    // is taken.
    pages->createProgressUpToIndex(sagaId, seasonId, page->pageIdx());
    const Ref<BonusPageProgressSession> record = pages->getProgress(sagaId, seasonId, page->pageIdx());
    const int finished = record ? record->level() : 0;
    if (static_cast<int>(page->spots().size()) <= finished) {
        return;
    }
    const int grids = static_cast<int>(page->spotAt(finished)->grids().size());
    // The index of the last grid, as for a step: 3 grids give 2. A spot without grids would give
    // -1, which max() lifts to 0.
    _scope->init(page->pageIdx(), finished, std::max(0, grids - 1), false);
    _scope->addScore(score);
    _progress->save();
    _sessionModel->saveEndOfGrid(_gameModel->hpCache()->hp(), true);
    _gameController->goToPage(box->saga(), box->season(), page->pageIdx());
}

void CheatMediator::showSolution() {
    _gameController->goToSolver();
}

void CheatMediator::pitchLegendary() {
    TamselDataStore::instance().setLegendaryTutoCount(0);
    int type = 0;
    // The type is read before its counter moves on, so the first run shows type 0, or 10 at
    // another saga index. After type 9, (9 + 1) % 10 = 0 starts the round again. The two counters
    // are separate, so a change of saga does not disturb the other round.
    if (_sessionModel->currentSagaIndex() == 0) {
        type = _pitchType;
        _pitchType = (_pitchType + 1) % LEGENDARY_PITCHES;
    } else {
        type = RESCUE_PITCHES[_rescueType];
        _rescueType = (_rescueType + 1) % std::size(RESCUE_PITCHES);
    }
    make<ClassicPitchSagaMessageBox>(type)->display();
}

// Puts the state in place that the lesson needs, then starts it: a new account, a cleared lesson
// counter and no lives. All of this has to come before oolFue(). Without a current map the lesson
// is still started, but no screen is opened.
void CheatMediator::outOfLives() {
    // An account past its first days counts as having had the lesson, so it is made new again.
    if (const Ref<AccountAge>& age = _sessionModel->accountAge()) {
        age->value = 0;
    }
    // The age is held twice, in the session model and in the tutorial's facts, and both are set to
    // 0. The first may be missing; this one is always written.
    TutorialState::facts().accountAge = 0;
    rewriteDataStore("max", "tuto.heavy", 0);
    _gameModel->hpCache()->fromAdmin(Json{{"hp", 0}});
    TutorialGate::instance().oolFue();
    if (const Ref<BoMap> map = _sessionModel->currentMap()) {
        _gameController->goToMap(map);
    }
}

// Moves a group of promotions so that it runs now. If a matching offer of the "mbox" display type
// is running already, their number is logged and nothing changes; if no definition is found, a
// warning is raised and nothing changes either.
void CheatMediator::instantPromotions() {
    const Ref<PromoDataModel> promotions = StaticData::instance().promoData();
    // The clock counts milliseconds and the promotion dates are in seconds: 1,500 ms becomes 2.
    const double now = std::round(static_cast<double>(Clock::instance().wallMs()) / 1000);
    if (const auto running =
            promotions->filter(VirtualGoodTypes::PP_OFFER, PromoFilter{.now = now, .isDisplayType = "mbox"});
        !running.empty()) {
        Log::debug(std::to_string(running.size()));
        return;
    }
    const auto defined = promotions->filter(VirtualGoodTypes::PP_OFFER, PromoFilter{.isDisplayType = "-1"});
    if (defined.empty()) {
        warning("No promo definition could be found, is the CSV file loaded?");
        return;
    }
    // Copied before the loop, because forceUpdateDates() changes the first promotion's own dates
    // while the others are still to be compared with its former start.
    const double start = defined.front()->startDate;
    for (const Ref<PromoData>& promotion : promotions->promotions()) {
        // Promotions that were running at the old start move together. The first is matched by
        // identity, so it moves whatever runsAt() gives for it. With now at 1,000,000, each gets
        // the dates 956,800 to 1,086,400.
        if (promotion == defined.front() || promotion->runsAt(start)) {
            promotion->forceUpdateDates(now - PROMO_BEFORE_S, now + PROMO_AFTER_S);
            Log::debug("promotion moved to now");
        }
    }
}

}
