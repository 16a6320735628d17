/*
 * Builds the phone's episode selector and keeps its parts in step with the stage height, the
 * player's progress and the tutorials. Wiring ends in onPostConstruct, which creates the bars, the
 * padlock and the lives timer; setLayout then adds the frame, the page dots and the frosted band
 * for a box. Selecting a dot raises SLOT_CHANGED, and onSlotChanged turns that into a wipe and a
 * new page layout. Level taps leave through handleSpotSelected, while the padlock and the gems bar
 * send events on the dispatcher. Many callbacks test disposed() first, since they can come after
 * the screen is gone.
 */
#include "features/phone/SmartSelectorScreen.h"
#include "features/phone/SmartSideIcon.h"

#include "features/phone/Discard.h"
#include "features/phone/SmartSelectorLayout.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/BonusDataSession.h"
#include "domain/session/MapDataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartIconBarController.h"
#include "features/phone/SmartProgressController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Timer.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/counters/MenuHpCounter.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double LIVES_REFRESH_MS = 1000;

}

namespace selector {

// Read from the settings at each call, never cached, so that relayout can compare the height of
// now with _laidOutFor.
double stageHeight() {
    return settingsContext().VARIABLE_SMART_HEIGHT;
}

// Does nothing when there is no settings view.
void setSettingsShown(bool shown) {
    if (const auto settings = settingsView()) {
        shown ? settings->display() : settings->hide();
    }
}

// Lays the three images side by side from x and returns the bottom of the tallest. Each next piece
// starts at the floored right edge of the last, so a piece at 0 that is 10.6 wide puts its
// neighbour at 10: a slight overlap rather than a gap. With y at 100 and heights of 20, 30 and 25
// the result is 130.
double placeRow(Sprite& parent, const std::array<const char*, 3>& names, double x, double y) {
    double bottom = y;
    for (const char* name : names) {
        const auto piece = parent.addChild(createImage(name));
        piece->setPosition(x, y);
        x = std::floor(piece->x() + piece->width());
        bottom = std::max(bottom, y + piece->height());
    }
    return bottom;
}

}

using namespace selector;

SmartSelectorScreen::SmartSelectorScreen(const Ref<SmartSelectorScreenParams>& params)
    : ScreenCommon(params),
      world(params->background),
      _params(params),
      _saga(SeasonState::sagaIdToSaga(BoSaga::MAIN_SAGA_ID)),
      _season(SeasonState::seasonIdToSeason(PHONE_SEASON_ID)) {
    _provideBlurredBg = true;
    // The pack of the world has to stay first: changeBackground overwrites the front entry when a
    // page of another world is shown.
    _packageIds = {world + "_grid_smart", "episode_selector_smart", "tuto_smart", ResX::PACK_FONT_COMMONS()};
    _content->addChild(_buttons);
    expose("menuHpCounter", hpCounter);
    expose("_menuPpCounter", ppCounter);
    expose("lockButton", _lock);
}

void SmartSelectorScreen::wire(Wiring& wiring) {
    ScreenCommon::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_screenController);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_progress, "progressController");
    wiring.inject(_records, "bonusProgressModel");
    wiring.inject(_sessionModel, "sessionModel");
    // viewPp ignores a balance that comes before the gems bar exists; onPostConstruct puts the
    // current one in the bar itself.
    wiring.bind(wiring.bean<PpModel>("ppModel").ppBinding(), &SmartSelectorScreen::viewPp);
    wiring.handle(GameEvent::GAME_HIDE, &SmartSelectorScreen::onGameHide);
    wiring.handle(GameEvent::GAME_SHOW, &SmartSelectorScreen::onGameShow);
    wiring.postConstruct(&SmartSelectorScreen::onPostConstruct);
}

void SmartSelectorScreen::initScreen() {
    ScreenCommon::initScreen();
    _bgProvider = make<SmartBgProvider>(world, SmartBgProvider::MODE_2);
    if (_bgProvider->bg()) {
        addChild(_bgProvider->bg());
    }
}

// Half of what the stage has beyond the design height: 50 on a stage 100 px taller, and negative
// on a shorter one.
double SmartSelectorScreen::yoffset() const {
    return (stageHeight() - DESIGN_HEIGHT) / 2;
}

void SmartSelectorScreen::onPostConstruct() {
    // Noted before anything is placed, as relayout moves parts by the difference from this height.
    _laidOutFor = stageHeight();
    // Added before the bars so that the frosted band, which is drawn into this image later, lies
    // under them.
    _blurredBg = addChild(make<Image>(ResX::createEmptyTexture()));
    _screenController->dispatcher()->on(GameEvent::BLUR_RESET, this, &SmartSelectorScreen::onBlurReset);
    const double barsY = stageHeight() - BARS_ABOVE_BOTTOM;

    hpCounter = addChild(make<SmartMenuBar>("menu_bar/button_heart", "menu_bar/button_buy_booster"));
    starCounter = addChild(make<SmartMenuBar>("menu_bar/icon_star_bar", "", false));
    ppCounter = addChild(make<SmartMenuBar>("menu_bar/button_bank", "menu_bar/button_buy_booster"));
    // Same order as BAR_X, since the loop pairs bar and position by index.
    const std::array bars{hpCounter, starCounter, ppCounter};
    for (std::size_t bar = 0; bar < BAR_X.size(); ++bar) {
        const Ref<SmartMenuBar>& counter = bars.at(bar);
        counter->setPosition(BAR_X.at(bar), barsY);
        counter->init();
    }
    hpCounter->extendHitArea(hpCounter->width(), hpCounter->height());
    ppCounter->extendHitArea(ppCounter->width(), ppCounter->height());
    hpCounter->setValue(_gameModel->hpCache()->hp());
    viewPp(_gameModel->ppCache()->pp());
    // The lives and gems bars stay hidden until their lessons allow them. onGameShow applies the
    // same two tests, so a change to one place belongs in both.
    hpCounter->setVisible(TutorialState::isOOHPTutoDone());
    ppCounter->setVisible(TutorialState::ppTutoDone() || TutorialState::ppTutoRequired());
    ppCounter->on(ButtonEvent::TRIGGERED, this, &SmartSelectorScreen::onGemsTap);
    hpCounter->on(ButtonEvent::TRIGGERED, this, &SmartSelectorScreen::onLivesTap);
    // Called once by hand so that the bar has its text at once and not only after the timer's
    // first second.
    refreshLives();
    _livesTimer = MainLoop::instance().every(LIVES_REFRESH_MS, {this, &SmartSelectorScreen::refreshLives});

    _lock = make<SmartPadlockView>();
    _lock->padlockX = toInt32(PADLOCK.x);
    _lock->padlockY = toInt32(PADLOCK.y + yoffset());
    addChild(_lock);
    _lock->on(ButtonEvent::TRIGGERED, this, &SmartSelectorScreen::onPadlockTap);
    _lock->on(SmartPadlockView::COMPLETE, this, &SmartSelectorScreen::onPadlockOpened);

    _menuSettingsGroup = make<MenuSettingsGroup>(this);
    _iconBar = make<SmartIconBarController>(Ref<Sprite>(this), Ref<EventDispatcher>(_dispatcher),
                                            Ref<ProgressController>(Ref<SmartProgressController>(_progress)));
}

void SmartSelectorScreen::relayout() {
    // The exchange stores the new height even when the method returns early. Going from 1000 to
    // 1100 gives a down of 100 and a middle of 50: centred parts move by 50, while the bars are
    // placed anew from the bottom edge and so move by the full 100.
    const double height = stageHeight();
    const double down = height - std::exchange(_laidOutFor, height);
    if (disposed() || down == 0) {
        return;
    }
    // The design keeps to the middle of the stage: what was placed from its offset moves by half the change.
    const double middle = down / 2;
    for (const Ref<DisplayObject>& part : _buttons->children()) {
        part->setY(part->y() + middle);
    }
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(_selectorView), Ref<DisplayObject>(_navFrame)}) {
        if (part) {
            part->setY(part->y() + middle);
        }
    }
    // The frame, the padlock and the title are derived again from yoffset() instead of being
    // shifted, so they must not be moved by middle as well.
    buildFrame();
    _lock->padlockY = toInt32(PADLOCK.y + yoffset());
    _lock->placePadlock();
    // The title is tested first because currentPage warns when no slot is selected, and a resize
    // may come before any page is shown.
    if (const Ref<BonusPageModel> shown = _title ? currentPage() : nullptr) {
        setTitle(shown);
    }
    for (const Ref<SmartMenuBar>& counter : {hpCounter, starCounter, ppCounter}) {
        counter->setY(stageHeight() - BARS_ABOVE_BOTTOM);
    }
    for (const Ref<DisplayObject>& child : children()) {
        if (const auto icon = child.as<SmartSideIcon>()) {
            icon->fitStage();
        }
    }
    if (const Ref<Image>& background = _bgProvider->bg()) {
        _bgProvider->fitStage();
        // The frosted band and the popups show the blurred copy of the picture as it now covers the stage.
        resetBlurredBgTex();
        refreshBlurredBg(background, _bgProvider->bgName());
    }
    // Comes after the blur is refreshed, since the band is cut from the blurred texture.
    buildFrostedBand();
}

void SmartSelectorScreen::startOffers() {
    // The exchange stands last in the test on purpose: a call made before the icon bar exists does
    // not use up the single start, and a later call can still make it.
    if (_iconBar && !disposed() && !std::exchange(_offersStarted, true)) {
        _iconBar->init(Ref<SessionModel>(_sessionModel));
    }
}

void SmartSelectorScreen::setLayout(const Ref<BonusBoxModel>& box, const Ref<BonusPageModel>& page) {
    if (disposed() || !box) {
        return;
    }
    _bonusBox = box;
    const int own = _progress->bonusbox().globalPageIndex(box);
    // Has to run before buildPageSelector, which reads _isNewProgress to choose the page to
    // select.
    takeNewProgress(own);

    buildFrame();
    addChild(_content);
    on(TouchEvent::TOUCH, this, &SmartSelectorScreen::onTouch);
    // Made on the first call only; a later call for another box keeps the nav frame and the
    // gradient.
    if (!_navFrame) {
        _navFrame = addChild(make<NavFrame>(NAV_OFFSET, yoffset()));
        addChild(make<GradienQuad>(GRADIENT_HEIGHT));
    }
    // Asks for more content when the player nears the end of the box. If a group were 5 pages and
    // the box had 20, the command would go out from page index 15 on.
    if (own + GROUP_SIZE >= box->maxPages()) {
        _dispatcher->bubble(GameEvent::CMD_GENERATE_BONUS_CONTENT);
    }
    buildPageSelector(box, page, own);

    if (_bgProvider->bg()) {
        refreshBlurredBg(_bgProvider->bg(), _bgProvider->bgName());
    }
    buildFrostedBand();
}

/// The player's own page is new when it, or the page before it, has progress not shown yet; both lose that mark.
void SmartSelectorScreen::takeNewProgress(int own) {
    bool previousNew = false;
    if (own > 0) {
        // Page 0 has no page before it. Clearing the mark keeps a second setLayout from announcing
        // the same finished map again.
        if (const auto record = _records->getProgress(_saga->id(), _season->id(), own - 1);
            record && record->isNewProgress()) {
            record->resetNewProgress();
            previousNew = true;
            _dispatcher->bubble(GameEvent::NEW_MAP_FINISHED);
        }
    }
    if (const auto record = _records->getProgress(_saga->id(), _season->id(), own)) {
        // Read before the reset on the next line, which would otherwise wipe out the answer.
        _isNewProgress = record->isNewProgress() || previousNew;
        record->resetNewProgress();
    } else {
        // A page without a record was never played into the records, so it counts as new.
        _isNewProgress = true;
    }
}

/// The dots under the levels, one a page of the box, with the page shown selected: the given one, else, a moment
/// later, the player's own.
void SmartSelectorScreen::buildPageSelector(const Ref<BonusBoxModel>& box, const Ref<BonusPageModel>& page, int own) {
    _selector = make<SlotSelector>(GROUP_SIZE);
    for (int index = 0; index < box->maxPages(); ++index) {
        _selector->addElement(box->pageAt(index));
    }
    // Connected before any selection is made, because the first selectElement is what brings the
    // first page up through onSlotChanged.
    _selector->on(SlotSelector::SLOT_CHANGED, this, &SmartSelectorScreen::onSlotChanged);
    // Placeholders fill the last group from 6 pages on: 5 pages give 5 + 1 = 6, which is not above
    // 6, while 6 pages give 7.
    SlotUIParams ui{.slotBtnSymName = "nav_bar_point",
                    .slotSelectedBtnSymName = "nav_bar_point_active",
                    .navLeftArrowSymName = "yellow_arrow_l",
                    .navRightArrowSymName = "yellow_arrow_r",
                    .useFixedHSpacing = true,
                    .fixedHSpacing = 8,
                    .autoFillGroupWithViewPlaceHolders = box->maxPages() + 1 > 6};
    discard(_selectorView);
    const Rect area = DOT_AREA.movedBy({0, yoffset()});
    _selectorView = addChild(make<SmartEpisodeSlotSelectorView>(_selector, area, ui));

    // New progress wins over the page asked for: the player is then taken to their own page, after
    // the delay.
    if (page && !_isNewProgress) {
        _selector->selectElement(page->pageIdx());
    } else {
        MainLoop::instance().after(DEFER_SELECTION_MS, {this, [this, own] {
                                                            // The screen may be disposed of during the delay,
                                                            // and dispose also empties _selector.
                                                            if (!disposed() && _selector) {
                                                                _selector->selectElement(own);
                                                            }
                                                        }});
    }
    _selectorView->setOwnPosition(own);
    _selectorView->own->on(ButtonEvent::TRIGGERED, this, [this, own] { _selector->selectElement(own); });
}

void SmartSelectorScreen::buildFrostedBand() {
    const Ref<Texture> blurred = blurredBgTex();
    // A missing texture, or one with a side of 1 px, holds no picture to cut a band from, so the
    // band is left as it is until a later call.
    if (disposed() || !blurred || blurred->width() == 1 || blurred->height() == 1) {
        return;
    }
    const double height = stageHeight();
    const double y = std::floor(height - BAND_ABOVE_BOTTOM);
    // Takes the lowest BAND_HEIGHT of the blurred picture. The image is then placed from
    // BAND_ABOVE_BOTTOM, floored so that its edge falls on a whole pixel.
    createSubBgTexture({STAGE_WIDTH + 2, height}, {0, height - BAND_HEIGHT, STAGE_WIDTH + 2, BAND_HEIGHT}, _blurredBg);
    _blurredBg->setWidth(STAGE_WIDTH + 2);
    _blurredBg->setHeight(BAND_HEIGHT);
    _blurredBg->setY(y);
    // Each call replaces the tint quad, since its place depends on the height. It goes directly
    // above the blurred image, which keeps it below the bars.
    discard(_filler);
    _filler = make<Quad>(STAGE_WIDTH, BAND_HEIGHT);
    _filler->setAlpha(BAND_ALPHA);
    _filler->setY(y);
    addChildAt(_filler, childIndex(_blurredBg) + 1);
    // Only a fully transparent screen fades in; a rebuild on a visible one, as from relayout,
    // leaves the alpha alone.
    if (alpha() == 0) {
        tween(this).to(prop::alpha, 1.0).over(BAND_FADE);
    }

    // The same margin bounds the movement in tilt, so the two have to change together.
    _navFrame->computeBlur(SmartBgProvider::MARGIN);
}

Ref<BonusPageModel> SmartSelectorScreen::currentPage() const {
    const Ref<SlotModel> slot = _selector ? _selector->currentSlot() : nullptr;
    if (!slot) {
        // Static, so the warning is given once per run of the program and not once per screen. An
        // index of -1 in it means that there is no selector at all.
        static bool warned = false;
        if (!std::exchange(warned, true)) {
            warning("Attempted to retrieve a SlotModel using an invalid index [ " +
                    std::to_string(_selector ? _selector->currentIndex() : -1) + " ]");
        }
        return nullptr;
    }
    return slot->item().as<BonusPageModel>();
}

bool SmartSelectorScreen::hasCurrentPage() const {
    return _selector && _selector->currentSlot();
}

// Returns 0 both for the first page and when nothing is selected; a caller that must tell them
// apart asks hasCurrentPage. That check also keeps currentPage from warning.
int SmartSelectorScreen::currentPageIndex() const {
    const Ref<BonusPageModel> page = hasCurrentPage() ? currentPage() : nullptr;
    return page ? page->pageIdx() : 0;
}

void SmartSelectorScreen::onSlotChanged() {
    if (disposed()) {
        return;
    }
    // Comes before the layout so that the wipe is already covering when the page changes.
    // _holdPageWipe is true only while onSlideOut makes the selection, as the swipe runs its own
    // wipes.
    setSliceIdx(_selector->currentIndex(), _holdPageWipe);
    // Drops a drag under way: onTouch ignores moves and the release until a new touch marks its
    // start.
    _touchPoint.initialx = std::numeric_limits<double>::quiet_NaN();
    updatePageLayout("manual");
}

void SmartSelectorScreen::onLevelTap(int spot) {
    // A finger that moved 20 px is a swipe and selects nothing, while 10 px is inside the dead
    // zone and still counts as a tap. The level is also held back during the two lessons, and when
    // no handler is set.
    if (disposed() || _touchPoint.delta() != 0 || TutorialState::fuePendingOutOfHP() ||
        TutorialState::ppTutoStarted() || !handleSpotSelected) {
        return;
    }
    const int page = currentPageIndex();
    Ref<DataSession> session;
    // The first page mixes two kinds of level: spots below MAP_SPOTS belong to the phone's map,
    // and the spots after them, like those of the other pages, to the bonus box.
    if (page == 0 && spot < MAP_SPOTS) {
        session = make<MapDataSession>(GridScope{SmartGameModel::PHONE_MAP_ID, spot, 0}, nullptr);
    } else {
        settingsContext().AB_REFRESH_INIT_GDP = true;
        settingsContext().AB_REFRESH_INIT_SDP = true;
        session = make<BonusDataSession>(_bonusBox, GridScope{page, spot, 0}, nullptr);
    }
    handleSpotSelected(session);
}

void SmartSelectorScreen::onPadlockTap() {
    if (_touchPoint.delta() != 0) {
        return;
    }
    // Both numbers count from 1, as the player reads them. With the player on index 3, c is 4:
    // index 4 gives n = 5 = c + 1 and the text says to finish Episode 4, while index 6 gives n = 7
    // and the text points to Episode 6 first.
    const int n = currentPageIndex() + 1;
    const int c = _progress->bonusbox().globalPageIndex(_bonusBox) + 1;
    const std::string text =
        n == c + 1
            ? Z_("This Episode is still locked. To unlock it, finish Episode\u00A0#%1.", c)
            : Z_("This Episode is still locked, to have access, unlock the Episode\u00A0#%1 to begin with.", n - 1);
    SmartPopupContent content{.buttons = {{.label = _("Continue")}},
                              .title = Z_("Episode\u00A0#%1 Locked", n),
                              .description = text,
                              .pictoName = "mb_episode_locked",
                              .useCloseButton = false,
                              .buttonAutoClose = true};
    _dispatcher->dispatch(DisplayMessageBoxEvent::EVENT_DISPLAY_MESSAGEBOX,
                          {.mbType = TamselMessageBoxTypes::TYPE_CONFIRM,
                           .formater = make<SmartTamselMessageBoxFormater>(std::move(content))});
}

void SmartSelectorScreen::onGemsTap() {
    _dispatcher->dispatch(GameEvent::DISPLAY_PP_SHOP, {.isGridMode = false, .curPp = 0});
}

// The out-of-lives lesson has the player tap the heart, as on the tablet's menu, for the lives popup.
void SmartSelectorScreen::onLivesTap() {
    const HpModel& lives = *_gameModel->hpCache();
    MenuHpCounter::Refill::instance().show(lives.hp(), lives.hpMaxGD());
}

/// Lives come back over time, and the bar counts down to the next one.
void SmartSelectorScreen::refreshLives() {
    if (disposed() || !hpCounter) {
        return;
    }
    HpModel& lives = *_gameModel->hpCache();
    // Brought up to date before the reads, so that the count and the countdown describe the same
    // moment.
    lives.update();
    hpCounter->setValue(lives.hp());
    // At or above the maximum there is nothing to count down to: 5 of 5 shows the full text, and
    // so would 6 of 5, while 4 of 5 shows the time.
    hpCounter->setInfoText(
        lives.hp() >= lives.hpMaxGD()
            ? _("Full")
            : DateHelpers::timestampToString(
                  lives.nextHpIncr(),
                  {.divideBy = 1, .noWhiteSpace = true, .noLeftPadding = true, .useAlphaDelimiters = true}));
}

/// The gems bar follows the balance, as the gems lesson's first gift and the bank change it. As on the tablet's gems
/// counter, the balance is the text of the bar beside the bank, which no other text fills.
void SmartSelectorScreen::viewPp(int gems) {
    if (!disposed() && ppCounter) {
        ppCounter->setInfoText(std::to_string(gems));
    }
}

void SmartSelectorScreen::onPadlockOpened() {
    if (!disposed()) {
        // The page is laid out again only when the padlock reports COMPLETE, and with a reason of
        // its own, distinct from the "manual" of a page change.
        updatePageLayout("unlocked");
    }
}

void SmartSelectorScreen::onBlurReset() {
    const Ref<Texture> empty = ResX::createEmptyTexture();
    const Ref<Texture> previous = _blurredBg->texture();
    // Swapped before the old texture is disposed of, so that the image never holds a dead one.
    _blurredBg->setTexture(empty);
    // The empty texture is shared by every screen.
    if (previous && previous != empty) {
        previous->dispose();
    }
}

void SmartSelectorScreen::onGameHide() {
    if (disposed()) {
        return;
    }
    for (const Ref<DisplayObject>& element :
         {Ref<DisplayObject>(hpCounter), Ref<DisplayObject>(starCounter), Ref<DisplayObject>(ppCounter),
          Ref<DisplayObject>(_selectorView), Ref<DisplayObject>(_navFrame), Ref<DisplayObject>(_blurredBg)}) {
        // The dots and the nav frame exist only after setLayout, and the game may hide the
        // selector before that.
        if (element) {
            element->setVisible(false);
        }
    }
}

void SmartSelectorScreen::onGameShow() {
    if (disposed()) {
        return;
    }
    // Not simply shown again: the lives and gems bars may still be waiting for their lessons.
    hpCounter->setVisible(TutorialState::isOOHPTutoDone());
    starCounter->setVisible(true);
    ppCounter->setVisible(TutorialState::ppTutoDone() || TutorialState::ppTutoRequired());
    for (const Ref<DisplayObject>& element :
         {Ref<DisplayObject>(_selectorView), Ref<DisplayObject>(_navFrame), Ref<DisplayObject>(_blurredBg)}) {
        if (element) {
            element->setVisible(true);
        }
    }
}

// Shifts the blurred picture behind the nav frame with the tilt, by at most the margin on either
// side; a tilt before the blur exists is ignored.
void SmartSelectorScreen::tilt(double offsetX, double offsetY) {
    if (_navFrame && _navFrame->blurredImg()) {
        _navFrame->blurredImg()->setPosition(std::clamp(offsetX, -SmartBgProvider::MARGIN, SmartBgProvider::MARGIN),
                                             std::clamp(offsetY, -SmartBgProvider::MARGIN, SmartBgProvider::MARGIN));
    }
}

void SmartSelectorScreen::dispose() {
    off(TouchEvent::TOUCH, this);
    // The controller's dispatcher is not owned by this screen, so the BLUR_RESET listener has to
    // be taken off, or it would be called on a disposed screen.
    if (const Ref<ScreenController> screens = _screenController.get()) {
        screens->dispatcher()->offAll(this);
    }
    // onLayoutReady puts the wipes in the screen's parent, so they do not leave the stage along
    // with the screen.
    for (const Ref<ShapeTransition>& wipe : {_stLR, _stRL}) {
        if (wipe) {
            wipe->removeFromParent();
        }
    }
    disposeAndReset(_stLR);
    disposeAndReset(_stRL);
    disposeAndReset(_selectorView);
    disposeAndReset(_selector);
    disposeAndReset(_bgProvider);
    disposeAndReset(_iconBar);
    disposeAndReset(_menuSettingsGroup);
    if (_livesTimer) {
        // Without the cancel the timer would go on calling refreshLives each second.
        std::exchange(_livesTimer, nullptr)->cancel();
    }
    ScreenCommon::dispose();
}

}
