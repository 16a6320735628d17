/*
 * Builds the display tree of one grid and runs the effects that play on it. initScreen sets the
 * order: the board and the menu are made first, then the background and the frame, which take
 * their places from the menu's top bar and the board's size. Pausing, hiding, sonar, shine and
 * crack later work on that tree. Two flags link them: _paused decides what touch state is
 * restored, and _contentHidden whether the fullscreen button may show.
 */
#include "features/board/GridScreen.h"
#include "ui/effects/FxParts.h"

#include "domain/tutorial/TutorialGate.h"
#include "features/board/GridFrame.h"
#include "features/board/effects/GpuGridCrack.h"
#include "features/board/effects/GpuGridShine.h"
#include "features/board/effects/GridEffects.h"
#include "features/tutorial/TutorialSwitch.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/core/MainLoop.h"
#include "platform/device/FullScreen.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/resources/ResX.h"

#include <algorithm>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr double FADE_SECONDS = 0.3;
// Handed to MainLoop::after in milliseconds, while the tween durations around it are in seconds.
constexpr double END_TRANSITION_MS = 15;
constexpr double VEIL_ALPHA = 0.25;
constexpr double SONAR_FADE_SECONDS = 0.5;
constexpr double SONAR_BLINK_SECONDS = 0.2;
constexpr int FULLSCREEN_BUTTON_TYPE = 2;
/// The band at the stage's top where the lessons of grids larger than 5 by 5 show their small dialog.
constexpr double LESSON_BAND_BOTTOM = 95;
/// What a frame brought down below that band leaves at the stage's bottom edge.
constexpr double FRAME_BOTTOM_MARGIN = 8;

}

// The world id is what stands before the first underscore of the package id: "w3_12" would give
// "w3". Without an underscore, find returns npos and substr keeps the whole id.
GridScreen::GridScreen(const Ref<GridScreenParams>& params)
    : BaseGridScreen(params), _params(params), _worldId(params->packageId().substr(0, params->packageId().find('_'))) {
    _provideBlurredBg = true;
    _packageIds = {params->packageId(), ResX::PACK_GRID_COMMONS(), ResX::PACK_FONT_COMMONS(), ResX::PACK_GRID_FX(),
                   ResX::PACK_SPARKLE_FX()};
    // This is tested once, at construction, so boosters won later do not add the pack to this
    // screen.
    if (TutorialGate::instance().isTutorialMap() || params->hasRewardedBoosters()) {
        _packageIds.push_back(ResX::PACK_TUTO());
    }
    // The screen itself is shifted, so a position on it is not a position on the stage.
    // clearTheLessonBand adds position() back for that reason.
    setY(settingsContext().platformHeightOffet() - SettingsContext::LAYOUT_EXTRA_HEIGHT);
    expose("gameGUI", _menu);
    expose("board", _board);
    expose("gridBg", _gridBg);
}

void GridScreen::wire(Wiring& wiring) {
    BaseGridScreen::wire(wiring);
    // A screen can be wired without a controller, but tryAgain needs one by the time its message
    // ends.
    wiring.injectIfPresent(gameController, "gameController");
    wiring.handle(GameEvent::BOOSTER_ACTION_SONAR, &GridScreen::onBoosterActionSonar);
}

void GridScreen::initScreen() {
    BaseGridScreen::initScreen();
    TutorialGate& tutorial = TutorialGate::instance();
    tutorial.setGrid(this);
    // The menu is made further down, so the lambda reads the member when the event fires instead
    // of capturing its present, empty value.
    on(DisplayEvent::ADDED_TO_STAGE, this, [this] { addChild(_menu); });
    // The stage outlives this screen, so dispose has to take this listener off again.
    GpuStage::instance().on(DisplayEvent::RESIZE, this, &GridScreen::onResize);
    addChild(_boardContainer);
    setupClassicContainer();
    _menuContainer = classicContainer->addChild(make<ClassicSpriteProxy>());
    _menuContainer->setAlpha(0);

    // Has to be set before hudSetup, prepareFrame and the effects, which all read it.
    _sizeClass = _params->gridSize5();
    _board = make<Board>(_params->currentDataSession(), mode());
    _menu = make<GameGUI>(_menuContainer, gpuJuggler, hudSetup());
    // Clears the menu's top bar. prepareBackground copies this y to the pictures, and prepareFrame
    // subtracts the container's position, so both must come after it.
    _boardContainer->setY(_menu->topBg()->height());
    prepareBackground();
    prepareFrame();
    // Measures the frame that prepareFrame has just made, and runs before the fullscreen button is
    // placed by that frame's bounds.
    clearTheLessonBand();

    if (tutorial.isInCoreTuto()) {
        addFullscreenButton();
    }
    if (tutorial.gridBanner()) {
        openBehindBanner();
    }
    if (tutorial.centerGrid() && TamselConfig::instance().isMobile()) {
        // The shift is the layout's middle less the middle of the container's contents: (400, 300)
        // less (380, 250) moves it by (20, 50). It adds to the moves made before, and
        // boardOffset() reports only this part.
        const Point centring = Point{settingsContext().WIDTH / 2.0, settingsContext().HEIGHT / 2.0} -
                               _boardContainer->localBounds().center();
        _boardContainer->moveBy(centring.x, centring.y);
        _boardCenterOffset = centring;
    }
}

HudSetup GridScreen::hudSetup() const {
    return {.topBgTexName = _params->bgTopTextureName(),
            .title = _params->mainTitle(),
            .subtitle = _params->mainSubtitle(),
            .ppMaxGD = _params->ppMaxGD(),
            .gridSize = _sizeClass,
            .hasTimeLimit = _params->hasTimeLimit(),
            .currentGridId = _params->currentGridId(),
            .maxDps = _params->maxDps(),
            .starsTime = starTimes()};
}

// Gives the times for stars 1, 2 and 3 in that order, or an empty list when the session has no
// star times or this is not the last grid.
std::vector<int> GridScreen::starTimes() const {
    const auto times = _params->currentDataSession()->starTimeData();
    if (!times || !_params->isLastGrid()) {
        return {};
    }
    return {times->getStarTime(1), times->getStarTime(2), times->getStarTime(3)};
}

void GridScreen::prepareBackground() {
    const auto background = createImage(_params->bgTextureName());
    // Index 0 is relied on later: displayBlurredBg takes childAt(0) as the picture to blur.
    addChildAt(background, 0);
    // Elsewhere _bluredBg stays empty, which displayBlurredBg and hideBlurredBg take as nothing to
    // do.
    if (TamselConfig::instance().isMobile()) {
        _bluredBg = make<Sprite>();
        if (TutorialGate::instance().isTutorialMap()) {
            refreshBlurredBg(background, _params->bgTextureName());
            _bluredBg->addChild(_blurredBgimage);
        } else {
            resetBlurredBgTex();
            _bluredBg->addChild(make<Image>(ResX::createEmptyTexture()));
        }
        _bluredBg->addChild(make<Quad>(background->width(), background->height()))->setAlpha(VEIL_ALPHA);
        _bluredBg->setAlpha(0);
        _bluredBg->setY(_boardContainer->y());
        // Right above the sharp picture and below the rest, so fading it in covers the background
        // but not the board.
        addChildAt(_bluredBg, childIndex(background) + 1);
    }
    background->setY(_boardContainer->y());
}

void GridScreen::prepareFrame() {
    _gridBg = _boardContainer->addChild(make<Sprite>());
    const auto frame = _gridBg->addChild(GridFrame::create(_sizeClass));
    // positionOf counts from the screen's corner, but the frame's holder sits in the board
    // container. A frame due at (100, 150) with the container at (0, 60) is therefore placed at
    // (100, 90).
    frame->setPosition(GridFrame::positionOf(_sizeClass) - _boardContainer->position());
    _gamePosDiff = GridFrame::boardOffsetIn(*frame, *_board, _sizeClass);
    // The clue lines and the glow are laid out from where the board stands, so it must be in place
    // before either is created.
    _board->setPosition(frame->position() + _gamePosDiff);

    _resizableComponents = GridFrame::createClueLines(*_board, _sizeClass);
    for (const Ref<ClueLine>& line : _resizableComponents) {
        _boardContainer->addChild(line);
    }
    _menu->setContainer(_boardContainer);
    // Children are drawn in the order they are added: frame, clue lines, board, then the glow on
    // top.
    _boardContainer->addChild(_board);
    _boardContainer->addChild(GridFrame::createGlow(*_board));
    // Gives the new lines their thickness for the present stage scale, without waiting for the
    // first resize.
    onResize();
    // Both effects are only prepared here. shine and crack attach them when they are to play.
    _gridShine = make<GpuGridShine>(_sizeClass);
    _gridCrack = make<GpuGridCrack>(_sizeClass);
}

void GridScreen::clearTheLessonBand() {
    if (!settingsContext().isMobileLayout()) {
        return;
    }
    // The layout lifts the screen by its top bar, and a large frame with it, under the band at the stage's top where
    // the lessons' small dialog stands: the board comes back down below it, as far as the stage's height lets it.
    const Rect frame = getGridBgBounds(*this).movedBy(position());
    // With a height of 640 and a frame from 70 to 560, room is 72 and the drop is the full 25 down
    // to 95. If the frame ended at 620, room would be 12 and so would the drop. The max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    const double room = settingsContext().HEIGHT - FRAME_BOTTOM_MARGIN - frame.bottom();
    const double drop = std::clamp(LESSON_BAND_BOTTOM - frame.y, 0.0, std::max(room, 0.0));
    _boardContainer->moveBy(0, drop);
}

void GridScreen::addFullscreenButton() {
    const Rect frame = getGridBgBounds(*this);
    // The button hangs on the shared root and not on this screen, so it does not go away with the
    // screen's children; dispose removes it.
    _fullscreenButton = MainContext::instance().mbRoot->addChild(
        make<ClassicMbButton>(Mb::S_SMALL, FULLSCREEN_BUTTON_TYPE, _("Fullscreen")));
    // Centred under the frame, with equal gaps above and below. For a frame ending at 500, a
    // height of 600 and a button of 40, y is 530, which leaves 30 on either side.
    _fullscreenButton->setPosition(frame.center().x - _fullscreenButton->width() / 2,
                                   (frame.bottom() + settingsContext().HEIGHT - _fullscreenButton->height()) / 2);
    refreshFullscreenButton();
}

void GridScreen::refreshFullscreenButton() {
    if (_fullscreenButton) {
        _fullscreenButton->setVisible(!_contentHidden && !FullScreen::instance().active() &&
                                      TamselConfig::instance().isCanvas());
    }
}

void GridScreen::openBehindBanner() {
    classicContainer->setAlpha(0);
    setPauseMode(true);
    // The fade may end after the screen is gone, hence the test. The menu is added after the board
    // container so that it lies above it.
    tween(this).fromTo(prop::alpha, 0, 1).over(FADE_SECONDS).onComplete({this, [this] {
                                                                             if (!disposed()) {
                                                                                 addChild(_boardContainer);
                                                                                 addChild(_menu);
                                                                             }
                                                                         }});
    tween(classicContainer).to(prop::alpha, 1).over(FADE_SECONDS);
}

void GridScreen::onResize() {
    const auto root = GpuStage::instance().sceneRoot();
    for (const Ref<ClueLine>& line : _resizableComponents) {
        // A line is scaled by the inverse of the root's scale: at 2 it gets 0.5 and keeps its
        // pixels. Without a scene root, 1 leaves it as it is.
        line->rescale(root ? root->scaleX() : 1);
    }
    refreshFullscreenButton();
}

void GridScreen::dispose() {
    if (_fullscreenButton) {
        _fullscreenButton->removeAndDispose();
    }
    GpuStage::instance().offAll(this);
    // The menu exists only once initScreen has run, and the screen may be disposed before that.
    if (_menu) {
        _menu->dispose();
    }
    BaseGridScreen::dispose();
    _tutoSwitch.reset();
    disposeAndReset(_gridCrack);
    disposeAndReset(_gridShine);
}

void GridScreen::transitionStart(const Callback<>& done) {
    if (TutorialGate::instance().gridTransitions()) {
        BaseGridScreen::transitionStart(done);
    } else {
        // Without transitions the screen is shown at once, and done runs before this call returns.
        setAlpha(1);
        done();
    }
}

void GridScreen::directTransitionStart(const Callback<>& done) {
    transitionStart(done);
}

void GridScreen::transitionEnd(const Callback<>& done) {
    if (TutorialGate::instance().gridTransitions()) {
        BaseGridScreen::transitionEnd(done);
    } else {
        // Unlike at the start, done is left to the main loop, so the caller has returned by the
        // time it runs.
        MainLoop::instance().after(END_TRANSITION_MS, done);
    }
}

void GridScreen::directTransitionEnd(const Callback<>& done) {
    if (TutorialGate::instance().gridTransitions()) {
        BaseGridScreen::directTransitionEnd(done);
    } else {
        MainLoop::instance().after(END_TRANSITION_MS, done);
    }
}

void GridScreen::setPauseMode(bool value, bool isFinalFadeToBg, bool isFadeToHpCounter) {
    _menu->setPauseMode(value, isFinalFadeToBg, isFadeToHpCounter);
    fadeContent(value);
    // The touch flags change only when the state does, or on a final fade. Calling
    // setPauseMode(false) on a running grid thus leaves the lock of a sonar in place.
    if (std::exchange(_paused, value) != value || isFinalFadeToBg) {
        // On a fade to the hp counter the screen goes on taking touches, while the board and its
        // container are locked all the same.
        setTouchable(!value || isFadeToHpCounter);
        _boardContainer->setTouchable(!value);
        _board->setTouchable(!value);
    }
}

void GridScreen::fadeContent(bool hidden) {
    _contentHidden = hidden;
    // The tutorial guide may be absent, so empty entries are skipped.
    for (const auto& content : Children{_boardContainer, classicContainer, TutorialGate::instance().tutorialGuide()}) {
        if (content) {
            tween(content).to(prop::alpha, hidden ? 0 : 1).over(FADE_SECONDS).ease(Ease::CubicInOut);
        }
    }
    if (_tutoSwitch) {
        _tutoSwitch->setAlpha(hidden ? 0 : 1);
    }
    refreshFullscreenButton();
}

// Works at once and through visibility, where fadeContent works through alpha. Only the guide's
// alpha is shared by both, so content that a pause has faded out stays transparent when it is made
// visible here.
void GridScreen::immediateSetContentHidden(bool value) {
    _contentHidden = value;
    for (const auto& child : _boardContainer->children()) {
        child->setVisible(!value || child == _gridBg);
    }
    if (classicContainer) {
        classicContainer->setVisible(!value);
    }
    if (_tutoSwitch) {
        _tutoSwitch->setVisible(!value);
    }
    if (const auto guide = TutorialGate::instance().tutorialGuide()) {
        guide->setAlpha(value ? 0 : 1);
    }
    refreshFullscreenButton();
}

Ref<TutorialSwitch> GridScreen::addTutorialSwitch(double xCenter, double y, bool checked) {
    _tutoSwitch = make<TutorialSwitch>(checked);
    _tutoSwitch->setPosition(xCenter - _tutoSwitch->width() / 2, y);
    // Under a banner the screen opens paused, so the switch starts transparent and appears when
    // fadeContent(false) runs.
    _tutoSwitch->setAlpha(TutorialGate::instance().gridBanner() ? 0 : 1);
    classicContainer->addChild(_tutoSwitch);
    return _tutoSwitch;
}

void GridScreen::displayBlurredBg() {
    // Acts only from full transparency: a call while the layer is shown or still fading does
    // nothing, and the picture is not blurred again.
    if (_bluredBg && _bluredBg->alpha() == 0) {
        refreshBlurredBg(childAt(0), _params->bgTextureName());
        tween(_bluredBg).to(prop::alpha, 1).over(FADE_SECONDS);
    }
}

void GridScreen::hideBlurredBg() {
    if (_bluredBg && _bluredBg->alpha() > 0) {
        tween(_bluredBg).to(prop::alpha, 0).over(FADE_SECONDS);
    }
}

Ref<Image> GridScreen::takeGridSnapShot() {
    return GridEffects::snapshot(_board);
}

// The holder's bounds are relative to the board container, so adding the container's position
// gives screen coordinates. It is computed on each call because the container can be moved.
Rect GridScreen::frameArea() const {
    return _gridBg->bounds().movedBy(_boardContainer->position());
}

void GridScreen::appear(const Callback<>& onFinished, bool fx) {
    playGridAppearSound();
    GridEffects::appear(this, _boardContainer, frameArea(), _sizeClass, fx, onFinished);
}

void GridScreen::playGridAppearSound() {
    SoundManager::instance().PlaySound(GridAppearSound);
}

Ref<Image> GridScreen::congrat(std::string_view text, const Callback<>& onFinished, bool isLong) {
    return addChild(GridEffects::congrat(text, isLong, onFinished));
}

void GridScreen::tryAgain() {
    // The restart waits for the message to finish.
    congrat(_("Try again!"), {this, [this] { gameController->forceRestartTuto(); }}, true);
    if (TamselABTests::fueVoice()) {
        SoundManager::instance().PlaySound(TryAgainSound);
    }
}

void GridScreen::disappear(double delay, const Callback<>& onFinished) {
    GridEffects::disappear(this, _boardContainer, frameArea(), _sizeClass, delay, onFinished);
}

void GridScreen::shine() {
    if (_gridShine && !_gridShine->disposed()) {
        _gridShine->setPos(frameArea().x, frameArea().y);
        addChild(_gridShine)->trigger();
        SoundManager::instance().PlaySound("GridShine");
    }
}

void GridScreen::crack() {
    if (disposed()) {
        return;
    }
    _menu->attachOverlay(_gridCrack);
    // This overlay hangs in the menu and not on the screen as the shine does, so its y is
    // corrected by the extra height.
    _gridCrack->setPos(frameArea().x, frameArea().y - SettingsContext::LAYOUT_EXTRA_HEIGHT);
    _gridCrack->trigger();
    // Stays silent while the board cannot be seen, for instance when a sonar has faded it out or
    // the content is hidden.
    if (_board->visible() && _board->alpha() != 0) {
        SoundManager::instance().PlaySound("GridBreak");
    }
}

void GridScreen::unCrack() {
    // Only detaches the effect, so that crack can attach it again; dispose gets rid of it.
    if (_gridCrack) {
        _gridCrack->removeFromParent();
    }
}

void GridScreen::onBoosterActionSonar(int blinks) {
    // Locked until the board has faded back in, at the end of the chain below.
    setTouchable(false);
    const auto solution = _boardContainer->addChild(make<Board>(_params->currentDataSession(), Board::MODE_SOLVER));
    solution->setPosition(_board->position());
    solution->setAlpha(0);
    // The count given to repeat leaves out the first run. Three blinks make one run and two
    // repeats, with the alpha going 0 to 1, back to 0 and to 1 again; zero or fewer still make one
    // run.
    const int runs = std::max(1, blinks);
    gpuJuggler->tween(_board).to(prop::alpha, 0).over(SONAR_FADE_SECONDS);
    gpuJuggler->tween(solution)
        .to(prop::alpha, 1)
        .delay(SONAR_FADE_SECONDS)
        .over(SONAR_BLINK_SECONDS)
        .repeat(runs - 1)
        .yoyo()
        .onComplete(
            {this, [this, solution] {
                 solution->removeAndDispose();
                 // Touch returns only if the grid is not paused at that moment, so a pause begun
                 // during the sonar keeps its lock.
                 gpuJuggler->tween(_board).to(prop::alpha, 1).over(SONAR_FADE_SECONDS).onComplete({this, [this] {
                                                                                                       setTouchable(
                                                                                                           !_paused);
                                                                                                   }});
             }});
}

}

namespace quarrow::inline features {

// Empty before initScreen has made the menu, and while the clock's picture is off the stage and
// has no place on it.
std::optional<Point> GridScreen::clockCenter() const {
    const Ref<Image>& chrono = _menu ? _menu->chrono() : nullptr;
    if (chrono && chrono->stage()) {
        return FxParts::globalCenter(chrono);
    }
    return std::nullopt;
}

}
