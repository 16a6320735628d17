/*
 * Runs the phone's screen for one grid: it stacks the background, the grid, the booster bar and
 * the pause layer, and plays the effects over them. Vertical places come from the stage height,
 * read when a part is placed, so relayout has to place the parts again when that height changes.
 * Hiding the game swaps the grid and boosters for the pause layer, which hangs under the shared
 * SmartRoot and not under this screen. Entry and exit can be covered by a wipe, during which the
 * screen takes no touches. SmartGridPause passes the settings menu's requests on to the game flow.
 */
#include "features/phone/SmartGridScreen.h"

#include "domain/progress/SeasonState.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/BaseSessionModel.h"
#include "domain/session/MapDataSession.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/phone/Discard.h"
#include "features/phone/SmartBigWording.h"
#include "features/phone/SmartGameModel.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace quarrow::inline features {
namespace {

constexpr double STAGE_WIDTH = 640;
constexpr double DESIGN_HEIGHT = 960;
// Added to the grid's top, so it moves the grid down from the middle of the free height.
constexpr double ABOVE_CENTRE = 40;
constexpr double CONTENT_FADE = 0.5;
constexpr Rgb WIPE_STAGE_COLOR = 0xFFFFFF;
constexpr Rgb OUTRO_STAGE_COLOR = 0xBCF1FA;
// A step index counted from 0, so the sixth level of the map.
constexpr int FIRST_BOOSTER_TUTO_STEP = 5;
constexpr int SPOTS_A_PAGE = 15;
constexpr double CONGRAT_FIRST_SCALE = 0.3;
constexpr double CONGRAT_LAST_SCALE = 1.3;
constexpr double CONGRAT_IN = 0.18;
constexpr double CONGRAT_BOUNCE = 0.3;
// Counted from the start of the timeline, not from the end of the bounce.
constexpr double CONGRAT_HOLD = 1.2;
constexpr double CONGRAT_LONG_OUT = 0.6;
/// Accented capitals reach above the pause title's box: on a stage no higher than the design, the title and the line
/// below it come down from the stage's top edge to keep them on the stage.
constexpr double PAUSE_TITLE_LEAST_TOP = 10;
/// The outlined capitals of the line below the title reach a few units above its box: it stands this much lower, clear
/// of the title.
constexpr double PAUSE_SUBTITLE_DROP = 6;
/// "Game paused. Tap to resume" stands in the sky, above the masts and sails of the worlds' ships.
constexpr double PAUSED_TOP = 220;

// Read afresh on each call, so that a relayout sees the new height.
double stageHeight() {
    return settingsContext().VARIABLE_SMART_HEIGHT;
}

void setSettingsShown(bool shown) {
    if (const auto settings = settingsView()) {
        shown ? settings->display() : settings->hide();
    }
}

}

// The root is held through Runtime under a type local to this function, so callers share one
// sprite and no other code can name its holder.
const Ref<SmartRoot>& SmartRoot::instance() {
    struct Holder {
        Ref<SmartRoot> root = make<SmartRoot>();
    };
    return Runtime::get<Holder>().root;
}

SmartGridScreen::SmartGridScreen(const Ref<SmartGridScreenParams>& params)
    : BaseGridScreen(params), world(params->background), _session(params->currentDataSession) {
    SettingsContext& settings = settingsContext();
    // The cut scene flag must be read before the next line clears it. A cut scene thus suppresses
    // the intro wipe of the one screen that follows it.
    _displayCloudsIntro = params->cloudsIntro && !settings.playingCutScene;
    settings.playingCutScene = false;
    _packageIds = {world + "_grid_smart", "grid_commons_smart", ResX::PACK_FONT_COMMONS(), ResX::PACK_TUTO(),
                   ResX::PACK_GRID_FX()};
    _provideBlurredBg = true;
    expose("gridView", _gridView);
    expose("boostersView", _boostersView);
}

void SmartGridScreen::wire(Wiring& wiring) {
    BaseGridScreen::wire(wiring);
    wiring.inject(_screenController);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    // The flow may be absent, so its users test it first. Without one, takesPlay counts the grid
    // as being played, while SmartGridPause::running answers false.
    wiring.injectIfPresent(_flow, "gameController");
    wiring.handle(GameEvent::GAME_HIDE, &SmartGridScreen::onGameHide);
    wiring.handle(GameEvent::GAME_SHOW, &SmartGridScreen::onGameShow);
    wiring.handle(GameEvent::SHIELD_DPS_EVENT, &SmartGridScreen::onShieldDps);
    wiring.postConstruct(&SmartGridScreen::onPostConstruct);
}

void SmartGridScreen::initScreen() {
    BaseGridScreen::initScreen();
    _bgProvider = make<SmartBgProvider>(world);
    if (_bgProvider->bg()) {
        // Index 0 keeps the picture behind whatever the screen already holds.
        addChildAt(_bgProvider->bg(), 0);
        refreshBlurredBg(_bgProvider->bg(), _bgProvider->bgName());
    }
    _particles = make<SmartHKParticles>(this);
}

void SmartGridScreen::playRefillParticles() {
    if (_particles && !disposed()) {
        _particles->play();
    }
}

// The order matters: the grid view is given the classic container, the boosters are listened to
// before their interface is built, and the shine and crack are made from the grid's background,
// which the grid view must already have.
void SmartGridScreen::onPostConstruct() {
    setupClassicContainer();
    _gridView = addChild(make<SmartGridView>(_session, classicContainer));
    _boostersView = make<SmartBoostersView>(_screenController.get(), _gameModel.get());
    _boostersView->on(SmartBoostersView::EVENT_BOOSTER_TOGGLE, this, &SmartGridScreen::onBoosterToggle);
    _boostersView->initUI();
    addChild(_boostersView);
    placeGridView();
    buildPauseLayer();
    // Already on the stage, the pause page draws no mission over the phone's own pause layer.
    _pause = addChild(make<SmartGridPause>(Ref<SmartGridScreen>(this)));
    _menuSettingsGroup = addChild(make<MenuSettingsGroup>(_pause));
    // Fitted to the phone's frame, whatever the grid's size class.
    _shine = make<GpuGridShine>(GpuGridShine::CUSTOM_SIZE, _gridView->gridBg(), SHINE_OFFSET);
    _crack = make<GpuGridCrack>(GpuGridShine::CUSTOM_SIZE, _gridView->gridBg(), SHINE_OFFSET);
}

// Does nothing before onPostConstruct has made the grid view, or after disposal. The pause layer
// has its places fixed when built, so it is built again instead of moved.
void SmartGridScreen::relayout() {
    if (disposed() || !_gridView) {
        return;
    }
    if (_bgProvider && _bgProvider->bg()) {
        _bgProvider->fitStage();
        // The blurred copy, which the frosted bar and the popups show, is of the picture as it now covers the stage.
        resetBlurredBgTex();
        refreshBlurredBg(_bgProvider->bg(), _bgProvider->bgName());
    }
    placeGridView();
    _boostersView->relayout();
    if (_particles) {
        _particles->fitStage();
    }
    Ref<Sprite> previous = _pauseLayer;
    buildPauseLayer();
    // If the game is paused, the new layer takes the old one's depth and visibility, so the pause
    // text stays on show at its new place. Otherwise the old layer has no parent and the new one
    // waits unattached for onGameHide.
    if (const Ref<Sprite> holder = previous->parent()) {
        holder->addChildAt(_pauseLayer, holder->childIndex(previous));
    }
    _pauseLayer->setVisible(previous->visible());
    discard(previous);
}

// The free height is what the booster bar and the grid's background leave over. With 200 free, the
// top is 100 + 40 = 140. With 60 free, 30 + 40 = 70 would push the grid into the bar, so it is
// held at 60.
void SmartGridScreen::placeGridView() {
    const double free = stageHeight() - SmartBoostersView::BAR_HEIGHT - _gridView->gridBg()->height();
    _gridView->setPosition(toInt32((STAGE_WIDTH - _gridView->gridBg()->width()) / 2),
                           std::min(toInt32(free / 2) + ABOVE_CENTRE, double(toInt32(free))));
}

void SmartGridScreen::buildPauseLayer() {
    _pauseLayer = make<Sprite>();
    _pauseLayer->setTouchable(false);
    _pauseLayer->setVisible(false);
    const bool onMap = dynamic_cast<const MapDataSession*>(_session.get()) != nullptr;
    const int page = onMap ? 0 : _session->globalScopeIdx();
    // Centres the 960-unit design on the stage: a height of 1136 gives 88. It goes negative on a
    // shorter stage, which is why the title has its own least top.
    const double top = toInt32((stageHeight() - DESIGN_HEIGHT) / 2);
    // Numbers the levels through the pages from 1: page index 2, spot index 3 gives 2 * 15 + 3 + 1
    // = 34.
    const int level = page * SPOTS_A_PAGE + _session->localScopeIdx() + 1;

    std::string title = std::to_string(page + 1) + ". ";
    // With no page on record, the title is just the number, such as "1. ".
    if (const Ref<BonusPageModel>& shown = _gameModel->currentPage()) {
        title += toUpperCase(BonusBoxModel::worldNameToLabel(shown->world()));
    }
    const std::string grids = _gameModel->isLastGrid()
                                  ? Z_("LEVEL\u00A0#%1 - FINAL GRID", level)
                                  : Z_("LEVEL\u00A0#%1 - GRID\u00A0%2 OF %3", level, _session->gridScopeIdx() + 1,
                                       _gameModel->gridsOfCurrentLevel());
    std::string paused = toUpperCase(_("Game paused. Tap to resume"));
    // Breaks the text at its first full stop, dropping the stop and the spaces after it: "GAME
    // PAUSED. TAP TO RESUME" becomes two lines. A translation without a full stop stays on one
    // line. The min covers a text that ends at the stop, where the search finds nothing and would
    // give an index past the end.
    if (const std::size_t stop = paused.find('.'); stop != std::string::npos) {
        const std::size_t next = std::min(paused.find_first_not_of(' ', stop + 1), paused.size());
        paused.replace(stop, next - stop, "\n");
    }
    // Kept for pauseMission, so that the settings menu and this layer show the same words.
    _pauseTitle = title;
    _pauseSubtitle = grids;
    const std::string big = FontDefs::toFontName("londrina_big_white");
    const double titleTop = std::max(top, PAUSE_TITLE_LEAST_TOP);
    _pauseLayer->addChild(Text::autoSizeCreate(big, 50, {0, titleTop, STAGE_WIDTH, 50}, title));
    _pauseLayer->addChild(
        Text::autoSizeCreate(big, 42, {0, titleTop + 50 + PAUSE_SUBTITLE_DROP, STAGE_WIDTH, 50}, grids));
    _pauseLayer->addChild(Text::autoSizeCreate(FontDefs::toFontName("tms_normal_big_white"), 40,
                                               {0, top + PAUSED_TOP, STAGE_WIDTH, 90}, paused));
}

void SmartGridScreen::updateDpsValue(int value) {
    if (const auto& heart = _gridView ? _gridView->heartAnimator() : nullptr) {
        heart->maxFill = _session->maxDps();
        // The heart is given a share, not points: 30 of 40 is passed as 0.75.
        heart->setFillAmount(double(value) / _session->maxDps());
    }
}

void SmartGridScreen::appear() {
    SoundManager::instance().PlaySound(GridAppearSound);
}

// Fades in over 0.18 seconds while bouncing from 0.3 to full size, then from 1.2 seconds on fades
// out and grows to 1.3. onFinished thus comes after about 1.38 seconds, or 1.8 when isLong. The
// timeline also disposes the wording, so the caller need not.
Ref<Image> SmartGridScreen::congrat(std::string_view text, const Callback<>& onFinished, bool isLong) {
    const auto wording = make<SmartBigWording>(toUpperCase(text));
    Ref<Image> image = addChild(wording->gpuBigWording());
    image->setPosition(STAGE_WIDTH / 2, stageHeight() / 2);
    image->setScale(CONGRAT_FIRST_SCALE);
    image->setAlpha(0);
    const auto linear = [](const Ref<Image>& target, double seconds) {
        return tween(target).over(seconds).ease(Ease::Linear);
    };
    make<Timeline>()
        ->insert(0, linear(image, CONGRAT_IN).to(prop::alpha, 1.0))
        .insert(0, tween(image).to(prop::scale, 1.0).over(CONGRAT_BOUNCE).ease(Ease::BounceOut))
        .insert(CONGRAT_HOLD, linear(image, isLong ? CONGRAT_LONG_OUT : CONGRAT_IN)
                                  .to(prop::alpha, 0.0)
                                  .to(prop::scale, CONGRAT_LAST_SCALE))
        .call({wording, &SmartBigWording::dispose})
        .onComplete(onFinished);
    return image;
}

void SmartGridScreen::tryAgain(const Callback<>& onComplete) {
    congrat(_("Try again!"), onComplete, true);
    // The test switches the voice alone; the wording shows either way.
    if (TamselABTests::fueVoice()) {
        SoundManager::instance().PlaySound(TryAgainSound);
    }
}

// The shine is a child of the screen, so the background's bounds are taken in the screen's
// coordinates. Adding it again on each call puts it on top of the grid and boosters. Once it has
// disposed itself, further calls do nothing.
void SmartGridScreen::shine() {
    if (_shine && !_shine->disposed()) {
        const Rect bg = _gridView->gridBg()->boundsIn(*this);
        _shine->setPos(bg.x + SHINE_OFFSET, bg.y + SHINE_OFFSET);
        addChild(_shine)->trigger();
        SoundManager::instance().PlaySound("GridShine");
    }
}

// Unlike the shine, the crack is a child of the grid view, so it hides, moves and fades along with
// the grid.
void SmartGridScreen::crack() {
    if (disposed() || !_crack) {
        return;
    }
    const Rect bg = _gridView->gridBg()->bounds();
    _gridView->addChild(_crack);
    _crack->setPos(bg.x + SHINE_OFFSET, bg.y + SHINE_OFFSET);
    _crack->trigger();
    // With the board hidden or fully faded, the crack is still triggered but makes no sound.
    if (_gridView->board()->visible() && _gridView->board()->alpha() > 0) {
        SoundManager::instance().PlaySound("GridBreak");
    }
}

// Detaches the crack without disposing it, so that crack can add and trigger it again.
void SmartGridScreen::unCrack() {
    if (_crack) {
        _crack->removeFromParent();
    }
}

// Fades the grid view alone; the booster bar and the background stay as they are.
void SmartGridScreen::fadeOutContent(double delay) {
    tween(_gridView).to(prop::alpha, 0.0).over(CONTENT_FADE).delay(delay);
}

// A finished grid locks the settings menu and stops the idle registry; passing false turns both
// back on.
void SmartGridScreen::setGridComplete(bool complete) {
    _isGridComplete = complete;
    if (const auto settings = settingsView()) {
        settings->setMenuTouchable(!complete);
    }
    if (const Ref<IdleRegistry> idle = BasicBoard::idleRegistry()) {
        idle->setActive(!complete);
    }
}

void SmartGridScreen::showSolution() {
    // The flag is set only once the grid view exists, so a call that comes too early does not use
    // up the one showing. Later calls return here.
    if (!_gridView || std::exchange(_showsSolution, true)) {
        return;
    }
    _gridView->showSolution();
    _boostersView->setTouchable(false);
}

// Every condition must hold at once. The solution flag counts here too, as showSolution turns off
// touches on the booster bar but not on the screen.
bool SmartGridScreen::takesPlay() const {
    // The grid stays in view after it is won or lost, until the screen goes.
    const bool played = !_flow || _flow->isPlaying();
    return running() && played && !_showsSolution && touchable() && !isLocked() &&
           TutorialGate::instance().takesGridTouches();
}

// Levels outside the map allow it at any index; on the map it starts at step index 5.
bool SmartGridScreen::allowBoosterTuto() const {
    return dynamic_cast<const MapDataSession*>(_session.get()) == nullptr ||
           _session->localScopeIdx() >= FIRST_BOOSTER_TUTO_STEP;
}

void SmartGridScreen::onGameHide() {
    // Comes before the grid is hidden: a toggle event raised here would run onBoosterToggle, which
    // sets the grid's visibility itself.
    _boostersView->forceUntoggled();
    _boostersView->setVisible(false);
    _gridView->setVisible(false);
    const Ref<SmartRoot>& root = SmartRoot::instance();
    root->addChild(_pauseLayer);
    // Above the screens, which came after it.
    if (const Ref<Sprite> holder = root->parent()) {
        // Adding the root again to its own parent moves it to the top.
        holder->addChild(root);
    }
    _pauseLayer->setVisible(true);
}

// The pause layer is detached but kept, ready for the next hide.
void SmartGridScreen::onGameShow() {
    _boostersView->setVisible(true);
    _gridView->setVisible(true);
    _pauseLayer->setVisible(false);
    _pauseLayer->removeFromParent();
}

bool SmartGridPause::running() const {
    const Ref<SmartGridScreen> screen = _screen;
    return screen && screen->flow() && screen->flow()->isPlaying();
}

// The texts are those of the latest buildPauseLayer; without a screen the mission is empty.
PauseMission SmartGridPause::pauseMission() const {
    const Ref<SmartGridScreen> screen = _screen;
    return screen ? PauseMission{screen->pauseTitle(), screen->pauseSubtitle(), {}, {}, nullptr} : PauseMission{};
}

void SmartGridPause::retryGrid() {
    if (const Ref<SmartGridScreen> screen = _screen; screen && screen->flow()) {
        screen->flow()->retryGrid();
    }
}

void SmartGridPause::quitGrid() {
    if (const Ref<SmartGridScreen> screen = _screen; screen && screen->flow()) {
        screen->flow()->quitGrid();
    }
}

void SmartGridScreen::onShieldDps(int delta) {
    if (const auto& heart = _gridView->heartAnimator()) {
        // The heart gets both the shield's total, from the session model, and the change that the
        // event brought.
        heart->displayShieldDelta(_sessionModel->shield(), delta);
    }
}

// The grid and the booster layer take turns: one shows while the other is hidden.
void SmartGridScreen::onBoosterToggle() {
    _gridView->setVisible(!_boostersView->isBoosterLayerVisible());
}

// The wipe replaces the base transition, so the alphas are set to full here. The transition is
// reported done before the wipe starts, and playWipe then keeps touches off until the wipe is
// over.
void SmartGridScreen::directTransitionStart(const Callback<>& done) {
    const Ref<ShapeTransition>& wipe = ShapeTransitionController::instance().leftToRight();
    if (!_displayCloudsIntro || !wipe) {
        BaseGridScreen::directTransitionStart(done);
        return;
    }
    setAlpha(1);
    if (classicContainer) {
        classicContainer->setAlpha(1);
    }
    done();
    playWipe(wipe, true, {});
}

void SmartGridScreen::playCloudzOutro(const Callback<>& completeHandler) {
    const Ref<ShapeTransition>& wipe = ShapeTransitionController::instance().rightToLeft();
    // Set even when there is no wipe to play, so that directTransitionEnd skips the base
    // transition in both cases.
    _displayCloudsOutro = true;
    if (!wipe) {
        completeHandler();
        return;
    }
    playWipe(wipe, false, completeHandler);
}

// Hides the settings and blocks touches until onWipeComplete undoes both. The wipe goes on the
// screen's parent, above the screen, so that it can cover it. The listener is added before
// playing, so that the end cannot be missed.
void SmartGridScreen::playWipe(const Ref<ShapeTransition>& wipe, bool backwards, const Callback<>& done) {
    _wipe = wipe;
    _wipeDone = done;
    setSettingsShown(false);
    setTouchable(false);
    GpuStage::instance().setColor(WIPE_STAGE_COLOR);
    killTweensOf(this);
    if (parent()) {
        parent()->addChild(wipe);
    }
    wipe->on(ShapeTransition::COMPLETE, this, &SmartGridScreen::onWipeComplete);
    backwards ? wipe->playReverse(true) : wipe->play(true);
}

void SmartGridScreen::onWipeComplete() {
    // The wipe belongs to the shared controller and outlives this use: a listener left on it would
    // answer for later wipes too.
    _wipe->off(ShapeTransition::COMPLETE, this);
    setTouchable(true);
    // After an outro the stage keeps the wipe's colour, until directTransitionEnd sets its own.
    if (!_displayCloudsOutro && stage()) {
        GpuStage::instance().setColor(0);
    }
    setSettingsShown(true);
    // The handler is taken out of the field before it runs, and runs last: it may start another
    // wipe, or replace the screen, without its new handler being lost or the old one called twice.
    if (const Callback<> done = std::exchange(_wipeDone, {})) {
        done();
    }
}

// After an outro the screen stays opaque and untouchable and reports done at once, as the wipe has
// already served as the transition.
void SmartGridScreen::directTransitionEnd(const Callback<>& done) {
    if (!_displayCloudsOutro) {
        BaseGridScreen::directTransitionEnd(done);
        return;
    }
    setAlpha(1);
    setTouchable(false);
    GpuStage::instance().setColor(OUTRO_STAGE_COLOR);
    done();
}

void SmartGridScreen::dispose() {
    if (_shine && _shine->parent()) {
        // It releases itself once it has played.
        _shine.reset();
    }
    disposeAndReset(_particles);
    disposeAndReset(_shine);
    disposeAndReset(_crack);
    if (_boostersView) {
        // The listener goes before the view it was set on.
        _boostersView->off(SmartBoostersView::EVENT_BOOSTER_TOGGLE, this);
    }
    disposeAndReset(_boostersView);
    disposeAndReset(_gridView);
    // Needs its own disposal, as the layer is either unattached or under SmartRoot, never a child
    // of this screen.
    disposeAndReset(_pauseLayer);
    // The settings group was built on the pause page, so it goes first.
    disposeAndReset(_menuSettingsGroup);
    disposeAndReset(_pause);
    BaseGridScreen::dispose();
}

}
