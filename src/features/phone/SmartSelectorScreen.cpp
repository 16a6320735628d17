#include "features/phone/SmartSelectorScreen.h"
#include "features/phone/Discard.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/BonusDataSession.h"
#include "domain/session/MapDataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartIconBarController.h"
#include "features/phone/SmartProgressController.h"
#include "lumo/context/ISettingsView.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/ButtonEvent.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double STAGE_WIDTH = 640;
constexpr double DESIGN_HEIGHT = 960;
constexpr int PHONE_SEASON_ID = 1;
constexpr int GROUP_SIZE = 12;
constexpr int SPOTS_A_PAGE = 15;
constexpr int SPOTS_A_ROW = 4;
constexpr int MAP_SPOTS = 16;
constexpr double FADE = 0.4;
constexpr double SLIDE_SECONDS = 0.4;
constexpr double SLIDE_IN_SECONDS = 0.2;
constexpr double SLIDE_DISTANCE = 800;
constexpr double SWIPE_STEP = 33;
constexpr double WIPE_LEAD = 50;
constexpr int DEFER_SELECTION_MS = 15;
constexpr double NEXT_LEVEL_DELAY = 0.5;
constexpr double PULSE_SECONDS = 2;
constexpr double OVERLAY_SECONDS = 1;
constexpr double BAND_FADE = 0.3;
constexpr Rgb WIPE_STAGE_COLOR = 0xFFFFFF;
constexpr Size WIPE_SHAPE{ShapeTransition::DEFAULT_BLOCK_SIZE, ShapeTransition::DEFAULT_BLOCK_SIZE};

constexpr Point FRAME_AT{52, 90};
constexpr double FRAME_MIDDLE_WIDTH = 535;
constexpr Point FIRST_BUTTON{57, 95};
constexpr Size BUTTON_STEP{132, 147};
constexpr Point PADLOCK{320, 350};
constexpr Rect DOT_AREA{161, 787, 310, 40};
constexpr double NAV_OFFSET = 150;
constexpr double NAV_Y = 759;
constexpr Size NAV_SIZE{520, 68};
constexpr double GRADIENT_HEIGHT = 150;
constexpr double BARS_ABOVE_BOTTOM = 110;
constexpr std::array BAR_X{90.0, 270.0, 450.0};
constexpr double BAND_ABOVE_BOTTOM = 109;
constexpr double BAND_HEIGHT = 111;
constexpr double BAND_ALPHA = 0.45;

double stageHeight() {
    return settingsContext().VARIABLE_SMART_HEIGHT;
}

void setSettingsShown(bool shown) {
    if (const auto settings = settingsView()) {
        shown ? settings->display() : settings->hide();
    }
}

/// Pieces side by side from x, each starting at the right edge of the one before, rounded down.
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

/// The body of the nav frame: two caps and a stretched middle.
Ref<Sprite> navBody(double middleWidth) {
    const auto body = make<Sprite>();
    const auto left = body->addChild(createImage("frame_navig_l"));
    const auto middle = body->addChild(createImage("frame_navig_m"));
    middle->setX(std::floor(left->width()));
    middle->setWidth(middleWidth);
    body->addChild(createImage("frame_navig_r"))->setX(middle->x() + middleWidth);
    return body;
}

/// A 640-wide band that fades from the top.
Ref<Quad> gradientQuad(double height) {
    const auto quad = make<Quad>(STAGE_WIDTH, height, 0x0E4665);
    quad->setVertexAlpha(0, 0.7);
    quad->setVertexAlpha(1, 0.7);
    quad->setVertexAlpha(2, 0);
    quad->setVertexAlpha(3, 0);
    return quad;
}

}

double VSlidePoint::delta() const {
    if (std::isnan(initialx)) {
        return 0;
    }
    const double moved = x - initialx;
    return std::abs(moved) >= DEAD_ZONE ? moved : 0;
}

double VSlidePoint::release() {
    const double moved = delta();
    initialx = std::numeric_limits<double>::quiet_NaN();
    return moved;
}

SmartSelectorScreen::SmartSelectorScreen(const Ref<SmartSelectorScreenParams>& params)
    : ScreenCommon(params),
      world(params->background),
      _params(params),
      _saga(SeasonState::sagaIdToSaga(BoSaga::MAIN_SAGA_ID)),
      _season(SeasonState::seasonIdToSeason(PHONE_SEASON_ID)) {
    _provideBlurredBg = true;
    _packageIds = {world + "_grid_smart", "episode_selector_smart", "tuto_smart", ResX::PACK_FONT_COMMONS()};
    _content->addChild(_buttons);
    expose("menuHpCounter", hpCounter);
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

double SmartSelectorScreen::yoffset() const {
    return (stageHeight() - DESIGN_HEIGHT) / 2;
}

void SmartSelectorScreen::onPostConstruct() {
    _blurredBg = addChild(make<Image>(ResX::createEmptyTexture()));
    _screenController->dispatcher()->on(GameEvent::BLUR_RESET, this, &SmartSelectorScreen::onBlurReset);
    const double barsY = stageHeight() - BARS_ABOVE_BOTTOM;

    hpCounter = addChild(make<SmartMenuBar>("menu_bar/button_heart", "menu_bar/button_buy_booster"));
    starCounter = addChild(make<SmartMenuBar>("menu_bar/icon_star_bar", "", false));
    ppCounter = addChild(make<SmartMenuBar>("menu_bar/button_bank", "menu_bar/button_buy_booster"));
    const std::array bars{hpCounter, starCounter, ppCounter};
    for (std::size_t bar = 0; bar < BAR_X.size(); ++bar) {
        const Ref<SmartMenuBar>& counter = bars.at(bar);
        counter->setPosition(BAR_X.at(bar), barsY);
        counter->init();
    }
    hpCounter->extendHitArea(hpCounter->width(), hpCounter->height());
    ppCounter->extendHitArea(ppCounter->width(), ppCounter->height());
    hpCounter->setValue(_gameModel->hpCache()->hp());
    ppCounter->setValue(_gameModel->ppCache()->pp());
    hpCounter->setVisible(TutorialState::isOOHPTutoDone());
    ppCounter->setVisible(TutorialState::ppTutoDone() || TutorialState::ppTutoRequired());
    ppCounter->on(ButtonEvent::TRIGGERED, this, &SmartSelectorScreen::onGemsTap);

    _lock = make<SmartPadlockView>();
    _lock->padlockX = toInt32(PADLOCK.x);
    _lock->padlockY = toInt32(PADLOCK.y + yoffset());
    addChild(_lock);
    _lock->on(ButtonEvent::TRIGGERED, this, &SmartSelectorScreen::onPadlockTap);
    _lock->on(SmartPadlockView::COMPLETE, this, &SmartSelectorScreen::onPadlockOpened);

    _iconBar = make<SmartIconBarController>(Ref<Sprite>(this), Ref<EventDispatcher>(_dispatcher),
                                            Ref<ProgressController>(Ref<SmartProgressController>(_progress)));
    _iconBar->init(Ref<SessionModel>(_sessionModel));
}

void SmartSelectorScreen::buildFrame() {
    _frame->removeChildren();
    const double top = FRAME_AT.y + yoffset();
    const double middleY =
        placeRow(*_frame, {"frame_levels_up_l", "frame_levels_up_m", "frame_levels_up_r"}, FRAME_AT.x, top);
    const auto middle = _frame->addChild(createImage("frame_levels_l"));
    middle->setPosition(FRAME_AT.x, middleY);
    middle->setWidth(FRAME_MIDDLE_WIDTH);
    placeRow(*_frame, {"frame_levels_down_l", "frame_levels_down_m", "frame_levels_down_r"}, FRAME_AT.x,
             middleY + middle->height());
    _frame->setAlpha(1);
    _content->addChildAt(_frame, 0);
}

void SmartSelectorScreen::setLayout(const Ref<BonusBoxModel>& box, const Ref<BonusPageModel>& page) {
    if (disposed() || !box) {
        return;
    }
    _bonusBox = box;
    const int own = _progress->bonusbox().globalPageIndex(box);
    bool previousNew = false;
    if (own > 0) {
        if (const auto record = _records->getProgress(_saga->id(), _season->id(), own - 1);
            record && record->isNewProgress()) {
            record->resetNewProgress();
            previousNew = true;
            _dispatcher->bubble(GameEvent::NEW_MAP_FINISHED);
        }
    }
    if (const auto record = _records->getProgress(_saga->id(), _season->id(), own)) {
        _isNewProgress = record->isNewProgress() || previousNew;
        record->resetNewProgress();
    } else {
        _isNewProgress = true;
    }

    buildFrame();
    addChild(_content);
    on(TouchEvent::TOUCH, this, &SmartSelectorScreen::onTouch);
    if (!_navFrame) {
        _navFrame = addChild(make<Sprite>());
        _navFrame->setPosition((NAV_OFFSET + STAGE_WIDTH - NAV_SIZE.width) / 2 + 22, NAV_Y + yoffset());
        addChild(gradientQuad(GRADIENT_HEIGHT));
    }
    if (own + GROUP_SIZE >= box->maxPages()) {
        _dispatcher->bubble(GameEvent::CMD_GENERATE_BONUS_CONTENT);
    }

    _selector = make<SlotSelector>(GROUP_SIZE);
    for (int index = 0; index < box->maxPages(); ++index) {
        _selector->addElement(box->pageAt(index));
    }
    _selector->on(SlotSelector::SLOT_CHANGED, this, &SmartSelectorScreen::onSlotChanged);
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

    if (page && !_isNewProgress) {
        _selector->selectElement(page->pageIdx());
    } else {
        MainLoop::instance().after(DEFER_SELECTION_MS, {this, [this, own] {
                                                            if (!disposed() && _selector) {
                                                                _selector->selectElement(own);
                                                            }
                                                        }});
    }
    _selectorView->setOwnPosition(own);
    _selectorView->own->on(ButtonEvent::TRIGGERED, this, [this, own] { _selector->selectElement(own); });

    if (_bgProvider->bg()) {
        refreshBlurredBg(_bgProvider->bg(), _bgProvider->bgName());
    }
    buildFrostedBand();
}

void SmartSelectorScreen::buildFrostedBand() {
    const Ref<Texture> blurred = blurredBgTex();
    if (disposed() || !blurred || blurred->width() == 1 || blurred->height() == 1) {
        return;
    }
    const double height = stageHeight();
    const double y = std::floor(height - BAND_ABOVE_BOTTOM);
    createSubBgTexture({STAGE_WIDTH + 2, height}, {0, height - BAND_HEIGHT, STAGE_WIDTH + 2, BAND_HEIGHT}, _blurredBg);
    _blurredBg->setWidth(STAGE_WIDTH + 2);
    _blurredBg->setHeight(BAND_HEIGHT);
    _blurredBg->setY(y);
    discard(_filler);
    _filler = make<Quad>(STAGE_WIDTH, BAND_HEIGHT);
    _filler->setAlpha(BAND_ALPHA);
    _filler->setY(y);
    addChildAt(_filler, childIndex(_blurredBg) + 1);
    if (alpha() == 0) {
        tween(this).to(prop::alpha, 1.0).over(BAND_FADE);
    }

    // The nav frame: the blurred background under a translucent tinted body.
    _navFrame->removeChildren();
    const auto blur = make<Image>(ResX::createEmptyTexture());
    createSubBgTexture({STAGE_WIDTH, height}, {_navFrame->x(), _navFrame->y(), NAV_SIZE.width, NAV_SIZE.height}, blur);
    blur->setWidth(NAV_SIZE.width);
    blur->setHeight(NAV_SIZE.height);
    const auto masked = _navFrame->addChild(make<Sprite>());
    masked->addChild(blur);
    const auto mask = _navFrame->addChild(navBody(NAV_SIZE.width - NAV_OFFSET - 142));
    masked->setMask(mask);
    const auto tinted = _navFrame->addChild(navBody(NAV_SIZE.width - NAV_OFFSET - 142));
    tinted->setAlpha(0.5);
    for (const Ref<DisplayObject>& piece : tinted->children()) {
        if (const auto image = piece.as<Image>()) {
            image->setColor(0xBBBBBB);
        }
    }
}

Ref<BonusPageModel> SmartSelectorScreen::currentPage() const {
    const Ref<SlotModel> slot = _selector ? _selector->currentSlot() : nullptr;
    if (!slot) {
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

int SmartSelectorScreen::currentPageIndex() const {
    const Ref<BonusPageModel> page = hasCurrentPage() ? currentPage() : nullptr;
    return page ? page->pageIdx() : 0;
}

void SmartSelectorScreen::onSlotChanged() {
    if (disposed()) {
        return;
    }
    setSliceIdx(_selector->currentIndex(), _holdPageWipe);
    _touchPoint.initialx = std::numeric_limits<double>::quiet_NaN();
    updatePageLayout("manual");
}

bool SmartSelectorScreen::isOpen(const Ref<BonusPageModel>& page) const {
    if (page->pageIdx() == 0) {
        return true;
    }
    const auto previous = _records->getProgress(_saga->id(), _season->id(), page->pageIdx() - 1);
    return previous && previous->level() >= SPOTS_A_PAGE;
}

void SmartSelectorScreen::setLevelsTouchable(bool touchable) {
    _buttons->setTouchable(touchable);
    // An opening padlock stays out of reach.
    _lock->setTouchable(touchable && !_lock->isOpening());
}

void SmartSelectorScreen::updatePageLayout(const std::string& reason) {
    const Ref<BonusPageModel> page = hasCurrentPage() ? currentPage() : nullptr;
    if (disposed() || !page) {
        return;
    }
    const bool manual = reason == "manual";
    _gameModel->setCurrentPage(page);
    for (const auto& button : _levelButtons) {
        killTweensOf(button);
    }
    _levelButtons.clear();
    _buttons->removeChildren();
    addChild(_content);
    const int level = _progress->getBonusProgressCache(_bonusBox->bonusBoxId())
                          ? _progress->getBonusProgressCache(_bonusBox->bonusBoxId())->getLevel(page->pageIdx())
                          : 0;

    if (_isNewProgress && level == 0 && page->pageIdx() > 0) {
        _content->addChild(_lock);
        _lock->resetLayout();
        _lock->setVisible(true);
        _frame->setVisible(false);
        _lock->trigger();
    } else {
        const bool open = isOpen(page);
        if (open) {
            _progress->unlockBonusPage(page);
        }
        const bool locked = !open || _progress->bonusbox().isPageLocked(page) || _params->unlockMode;
        if (locked) {
            addChild(_lock);
            _lock->resetLayout();
            _lock->setVisible(true);
            _frame->setVisible(false);
            _lock->bubble(SmartPadlockView::PADLOCK);
            if (manual) {
                _lock->setAlpha(0);
                tween(_lock)
                    .to(prop::alpha, 1.0)
                    .over(FADE)
                    .ease(Ease::CubicInOut)
                    .onComplete({this, &SmartSelectorScreen::onLayoutReady});
            }
        } else {
            _lock->setVisible(false);
            _frame->setVisible(true);
            setLevelsTouchable(true);
            _buttons->setAlpha(1);
            if (manual) {
                _buttons->setAlpha(0);
                tween(_buttons)
                    .to(prop::alpha, 1.0)
                    .over(FADE)
                    .ease(Ease::CubicInOut)
                    .onComplete({this, &SmartSelectorScreen::onLayoutReady});
            }
            layOutLevels(page, level, manual);
        }
    }
    setTitle(page);
    _isNewProgress = false;
    starCounter->setInfoText(std::to_string(_progress->bonusbox().pageStarsCount(page)) + "/" +
                             std::to_string(BonusPageModel::totalStars()));
}

void SmartSelectorScreen::layOutLevels(const Ref<BonusPageModel>& page, int level, bool /*manual*/) {
    std::vector<Ref<DisplayObject>> numbers;
    bool fadedNext = false;
    const int spots = int(page->spots().size());
    for (int spot = 0; spot < spots; ++spot) {
        const bool playable = spot <= level;
        const auto button = make<PictoButton>(playable ? "button_levels_completed" : "button_levels_new",
                                              PictoOptions{.sound = playable ? "ButtonPressed" : "ButtonDisabled"});
        button->tag = spot;
        button->setPosition(FIRST_BUTTON.x + BUTTON_STEP.width * (spot % SPOTS_A_ROW),
                            FIRST_BUTTON.y + BUTTON_STEP.height * double(spot / SPOTS_A_ROW) + yoffset());
        if (playable) {
            button->on(ButtonEvent::TRIGGERED, this, [this, spot] { onLevelTap(spot); });
            if (_isNewProgress && spot == level && spot != spots - 1) {
                _buttons->addChild(createImage("button_levels_new_normal"))->setPosition(button->position());
            }
        } else if (!fadedNext && spot > 0 && spot - 1 <= level && _isNewProgress && !_levelButtons.empty()) {
            fadedNext = true;
            const Ref<PictoButton> next = _levelButtons.back();
            next->setAlpha(0);
            tween(next)
                .to(prop::alpha, 1.0)
                .over(FADE)
                .delay(NEXT_LEVEL_DELAY)
                .ease(Ease::CubicInOut)
                .onComplete({this, &SmartSelectorScreen::onLayoutReady});
        }
        _buttons->addChild(button);
        _levelButtons.push_back(button);
        if (spot < level) {
            addStars(*button, page->pageIdx(), spot);
        }
        const Rect box{std::floor(button->x()), std::floor(button->y() + 16), button->width(), button->height() - 30};
        const auto number = Text::autoSizeCreate(playable ? "Londrina_big_white_50" : "Londrina_normal_grey_45", 45,
                                                 box, std::to_string(page->pageIdx() * SPOTS_A_PAGE + spot + 1));
        number->setTouchable(false);
        numbers.push_back(number);
        if (spot == level) {
            markNextLevel(*button);
        }
    }
    for (const Ref<DisplayObject>& number : numbers) {
        _buttons->addChild(number);
    }
}

void SmartSelectorScreen::addStars(const PictoButton& button, int page, int spot) {
    const Ref<BonusProgressCache> cache = _progress->getBonusProgressCache(_bonusBox->bonusBoxId());
    const int won = cache ? cache->starProgress().getElemCount(page, spot) : 0;
    for (int j = 1; j <= 3; ++j) {
        const auto star =
            _buttons->addChild(createImage(won >= j ? "icon_small_star_levels_gold" : "icon_small_star_levels_silver"));
        star->setTouchable(false);
        const Point corner = button.position();
        const std::array at{Point{corner.x + 19, corner.y + 100}, Point{corner.x + 44, corner.y + 105},
                            Point{corner.x + button.width() - 21 - star->width(), corner.y + 100}};
        star->setPosition(at.at(std::size_t(j - 1)));
    }
}

void SmartSelectorScreen::markNextLevel(const PictoButton& button) {
    if (!_levelFx || !_levelFx->stage()) {
        _levelFx = createImage("button_levels_completed_normal");
        _levelFx->setPivotX(_levelFx->width() / 2);
        _levelFx->setPivotY(_levelFx->height() / 2);
        _levelFx->setTouchable(false);
    }
    if (!_levelOverlay || !_levelOverlay->stage()) {
        _levelOverlay = createImage("button_levels_overlay");
        _levelOverlay->setTouchable(false);
    }
    killTweensOf(_levelFx);
    killTweensOf(_levelOverlay);
    _levelFx->setPosition(button.x() + button.width() / 2, button.y() + button.height() / 2);
    _levelFx->setAlpha(1);
    _levelFx->setScale(1);
    _levelOverlay->setPosition(button.position());
    _levelOverlay->setAlpha(1);
    _buttons->addChild(_levelFx);
    _buttons->addChild(_levelOverlay);
    tween(_levelFx).to(prop::alpha, 0.0).to(prop::scale, 1.3).over(PULSE_SECONDS).ease(Ease::Linear).forever();
    tween(_levelOverlay).to(prop::alpha, 0.0).over(OVERLAY_SECONDS).ease(Ease::Linear).yoyo().forever();
}

void SmartSelectorScreen::setTitle(const Ref<BonusPageModel>& page) {
    discard(_title);
    const std::string label = Z_("%1 #%2", BonusBoxModel::worldNameToLabel(page->world()), page->worldCounter());
    _title = addChild(Text::autoSizeCreate("Londrina_big_white_50", 52, {20, yoffset() - 5, 600, 60},
                                           toUpperCase(std::to_string(page->pageIdx() + 1) + ". " + label)));
    _title->setTouchable(false);
}

void SmartSelectorScreen::onLayoutReady() {
    if (disposed()) {
        return;
    }
    if (!_stLR) {
        const Rect area{0, 0, double(settingsContext().WIDTH), stageHeight()};
        const Ref<Texture> shape = ResX::instance().getTexture("button_levels_white");
        _stLR = make<ShapeTransition>(area, shape, WIPE_SHAPE, ShapeTransition::DEFAULT_OVERLAP, false);
        _stRL = make<ShapeTransition>(area, shape, WIPE_SHAPE, ShapeTransition::DEFAULT_OVERLAP, true);
        _stLR->setName("stLR");
        _stRL->setName("stRL");
    }
    if (parent()) {
        parent()->addChild(_stLR);
        parent()->addChild(_stRL);
    }
}

void SmartSelectorScreen::setSliceIdx(int index, bool fromSwipe) {
    if (disposed() || index == _sliceIdx) {
        return;
    }
    const bool left = index < _sliceIdx;
    _sliceIdx = index;
    Ref<ShapeTransition> covering;
    Ref<ShapeTransition> uncovering;
    if (!fromSwipe && _stLR) {
        _stLR->reset();
        _stRL->reset();
        covering = left ? _stLR : _stRL;
        uncovering = left ? _stRL : _stLR;
        covering->gotoRatio(0);
        covering->play();
    }
    changeBackground(index, covering, uncovering);
    if (std::exchange(_changedPageBefore, true)) {
        SoundManager::instance().PlaySound("CardSwitch");
    }
}

void SmartSelectorScreen::changeBackground(int page, const Ref<ShapeTransition>& covering,
                                           const Ref<ShapeTransition>& uncovering) {
    const std::string pageWorld = _bonusBox->pageAt(page)->world();
    if (pageWorld == world) {
        if (covering) {
            uncoverAfter(covering, uncovering);
        }
        return;
    }
    world = pageWorld;
    _packageIds.front() = world + "_grid_smart";
    PackIds packs = _packageIds;
    if (const auto settings = settingsView()) {
        for (const std::string& pack : settings->assetAtlas()) {
            packs.push_back(pack);
        }
    }
    ResX::instance().loadPacks(
        packs, {}, {this, [this, covering, uncovering] {
                        if (disposed()) {
                            return;
                        }
                        const Ref<Image> old = _bgProvider->bg();
                        _bgProvider = make<SmartBgProvider>(world, SmartBgProvider::MODE_2);
                        const Ref<Image> fresh = _bgProvider->bg();
                        addChildAt(fresh, 1);
                        refreshBlurredBg(fresh, _bgProvider->bgName());
                        if (covering) {
                            if (old) {
                                old->removeFromParent();
                            }
                            uncoverAfter(covering, uncovering);
                        } else {
                            fresh->setAlpha(0);
                            tween(fresh).to(prop::alpha, 1.0).over(FADE).onComplete({this, [old] {
                                                                                         if (old) {
                                                                                             old->removeFromParent();
                                                                                         }
                                                                                     }});
                        }
                    }});
}

void SmartSelectorScreen::uncoverAfter(const Ref<ShapeTransition>& covering, const Ref<ShapeTransition>& uncovering) {
    const double wait = covering->isComplete() ? 0 : covering->remainingTime() / 2;
    delayedCall(wait, {this, [covering, uncovering] {
                           covering->reset();
                           if (uncovering) {
                               uncovering->resetReverse();
                               uncovering->playReverse();
                           }
                       }});
}

void SmartSelectorScreen::onTouch(const TouchData& data) {
    if (disposed() || TutorialGate::instance().active() || data.touches.size() != 1) {
        return;
    }
    const Touch& touch = data.touches.front();
    const Point at = touch.locationIn(this);
    _touchPoint.x = at.x;
    _touchPoint.y = at.y;
    const Rect frame = _frame->boundsIn(*this);
    switch (touch.phase) {
    case TouchPhase::Began:
        if (at.y > frame.y && at.y < frame.bottom()) {
            _touchPoint.mark();
        }
        break;
    case TouchPhase::Moved: {
        if (std::isnan(_touchPoint.initialx)) {
            break;
        }
        const double delta = _touchPoint.delta();
        for (const Ref<DisplayObject>& moved :
             {Ref<DisplayObject>(_frame), Ref<DisplayObject>(_buttons), Ref<DisplayObject>(_lock)}) {
            moved->setX(delta);
        }
        if (!_stLR) {
            break;
        }
        const Ref<ShapeTransition> covering = delta >= 0 ? _stLR : _stRL;
        if (_swipeCovering && _swipeCovering != covering) {
            _swipeCovering->reset();
        }
        _swipeCovering = covering;
        _swipeUncovering = delta >= 0 ? _stRL : _stLR;
        _swipeCovering->gotoRatio(std::max(0.0, std::abs(_frame->x()) - WIPE_LEAD) / STAGE_WIDTH);
        break;
    }
    case TouchPhase::Ended: {
        if (std::isnan(_touchPoint.initialx)) {
            break;
        }
        const double delta = _touchPoint.release();
        if (delta >= SWIPE_STEP || delta <= -SWIPE_STEP) {
            setLevelsTouchable(false);
            slideTo(delta >= SWIPE_STEP ? _sliceIdx - 1 : _sliceIdx + 1);
        } else {
            setLevelsTouchable(delta == 0);
            slideTo(_sliceIdx);
        }
        break;
    }
    default:
        break;
    }
}

void SmartSelectorScreen::slideTo(int page) {
    const std::array moved{Ref<DisplayObject>(_frame), Ref<DisplayObject>(_buttons), Ref<DisplayObject>(_lock)};
    if (page == _sliceIdx || page < 0 || page >= _selector->slotCount()) {
        if (_swipeCovering) {
            _swipeCovering->playReverse();
        }
        for (const Ref<DisplayObject>& object : moved) {
            tween(object).to(prop::x, 0.0).over(SLIDE_SECONDS).onComplete({this, [this] {
                                                                               // A bounce that ends leaves the levels
                                                                               // in reach again.
                                                                               setLevelsTouchable(true);
                                                                           }});
        }
        return;
    }
    if (_swipeCovering) {
        _swipeCovering->play();
    }
    const double to = page < _sliceIdx ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    for (const Ref<DisplayObject>& object : moved) {
        auto slide = tween(object).to(prop::x, to).to(prop::alpha, 0.0).over(SLIDE_SECONDS);
        if (object == _buttons) {
            slide.onComplete({this, [this, page] { onSlideOut(page); }});
        }
    }
}

void SmartSelectorScreen::onSlideOut(int page) {
    if (disposed()) {
        return;
    }
    setLevelsTouchable(true);
    for (const Ref<DisplayObject>& object :
         {Ref<DisplayObject>(_lock), Ref<DisplayObject>(_frame), Ref<DisplayObject>(_buttons)}) {
        object->setX(-object->x());
        tween(object).to(prop::x, 0.0).to(prop::alpha, 1.0).over(SLIDE_IN_SECONDS);
    }
    const auto change = [this, page] {
        const Ref<ShapeTransition> uncovering = std::exchange(_swipeUncovering, nullptr);
        if (const Ref<ShapeTransition> covering = std::exchange(_swipeCovering, nullptr)) {
            covering->off(ShapeTransition::COMPLETE, this);
            covering->reset();
        }
        _holdPageWipe = true;
        _selector->selectElement(page);
        _holdPageWipe = false;
        if (uncovering) {
            uncovering->resetReverse();
            uncovering->playReverse();
        }
    };
    if (!_swipeCovering || _swipeCovering->isComplete()) {
        change();
    } else {
        _swipeCovering->on(ShapeTransition::COMPLETE, this, change);
    }
}

void SmartSelectorScreen::onLevelTap(int spot) {
    if (disposed() || _touchPoint.delta() != 0 || TutorialState::fuePendingOutOfHP() ||
        TutorialState::ppTutoStarted() || !handleSpotSelected) {
        return;
    }
    const int page = currentPageIndex();
    Ref<DataSession> session;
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
    const int n = currentPageIndex() + 1;
    const int c = _progress->bonusbox().globalPageIndex(_bonusBox) + 1;
    const std::string text =
        n == c + 1 ? Z_("This Episode is still locked. To unlock it, finish Episode #%1.", c)
                   : Z_("This Episode is still locked, to have access, unlock the Episode #%1 to begin with.", n - 1);
    SmartPopupContent content{.buttons = {{.label = _("Continue")}},
                              .title = Z_("Episode #%1 Locked", n),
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

void SmartSelectorScreen::onPadlockOpened() {
    if (!disposed()) {
        updatePageLayout("unlocked");
    }
}

void SmartSelectorScreen::onBlurReset() {
    const Ref<Texture> empty = ResX::createEmptyTexture();
    const Ref<Texture> previous = _blurredBg->texture();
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
        if (element) {
            element->setVisible(false);
        }
    }
}

void SmartSelectorScreen::onGameShow() {
    if (disposed()) {
        return;
    }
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

void SmartSelectorScreen::tilt(double offsetX, double offsetY) {
    if (_navFrame && _navFrame->numChildren() > 0) {
        const auto masked = _navFrame->childAt(0).as<Sprite>();
        if (masked && masked->numChildren() > 0) {
            masked->childAt(0)->setPosition(std::clamp(offsetX, -SmartBgProvider::MARGIN, SmartBgProvider::MARGIN),
                                            std::clamp(offsetY, -SmartBgProvider::MARGIN, SmartBgProvider::MARGIN));
        }
    }
}

void SmartSelectorScreen::directTransitionStart(const Callback<>& done) {
    if (!_params->playCloudzIntro) {
        ScreenCommon::directTransitionStart(done);
        return;
    }
    setAlpha(1);
    if (classicContainer) {
        classicContainer->setAlpha(1);
    }
    done();
    playCloudzIntro();
}

void SmartSelectorScreen::playCloudzIntro(const Callback<>& done) {
    const Ref<ShapeTransition>& wipe = ShapeTransitionController::instance().leftToRight();
    if (!wipe) {
        if (done) {
            done();
        }
        return;
    }
    playWipe(wipe, true, {this, [this, done] {
                              if (stage()) {
                                  GpuStage::instance().setColor(0);
                              }
                              if (_filler) {
                                  _filler->setVisible(true);
                                  _filler->setAlpha(0);
                                  tween(_filler).to(prop::alpha, BAND_ALPHA).over(BAND_FADE);
                              }
                              if (done) {
                                  done();
                              }
                          }});
}

void SmartSelectorScreen::playCloudzOutro(const Callback<>& done) {
    const Ref<ShapeTransition>& wipe = ShapeTransitionController::instance().rightToLeft();
    _outro = true;
    if (!wipe) {
        done();
        return;
    }
    playWipe(wipe, false, {this, [this, done] {
                               setVisible(false);
                               done();
                           }});
}

void SmartSelectorScreen::playWipe(const Ref<ShapeTransition>& wipe, bool backwards, const Callback<>& done) {
    _screenWipe = wipe;
    _screenWipeDone = done;
    setSettingsShown(false);
    setTouchable(false);
    GpuStage::instance().setColor(WIPE_STAGE_COLOR);
    if (parent()) {
        parent()->addChild(wipe);
    }
    wipe->on(ShapeTransition::COMPLETE, this, [this] {
        _screenWipe->off(ShapeTransition::COMPLETE, this);
        _screenWipe->removeFromParent();
        setSettingsShown(true);
        setTouchable(true);
        if (const Callback<> finished = std::exchange(_screenWipeDone, {})) {
            finished();
        }
    });
    backwards ? wipe->playReverse(true) : wipe->play(true);
}

void SmartSelectorScreen::directTransitionEnd(const Callback<>& done) {
    if (!_outro) {
        ScreenCommon::directTransitionEnd(done);
        return;
    }
    setAlpha(1);
    setTouchable(false);
    refreshStageColor();
    done();
}

void SmartSelectorScreen::dispose() {
    off(TouchEvent::TOUCH, this);
    if (const Ref<ScreenController> screens = _screenController.get()) {
        screens->dispatcher()->offAll(this);
    }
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
    ScreenCommon::dispose();
}

}
