/*
 * Draws one page of a bonus box at a time and lets the player change page, open a padlock and pick
 * a spot. initScreen builds the fixed parts, setLayout brings the box and makes the slot selector,
 * and from then on a slot change runs pageTransition, which lays out a page or the coming-soon
 * notice. A page that opens here is laid out twice: first still looking locked while the padlock
 * is started, then open, from onPadlockOpened. _params->unlockMode and _newProgress carry that
 * state between the two. reset tears everything down and builds it again.
 */
#include "features/bonus/PageScreen.h"

#include "domain/analytics/TamselAppEventManager.h"
#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/bonus/BonusPadlockView.h"
#include "features/bonus/BonusSlotAction.h"
#include "features/bonus/PageScreenSlotSelectorView.h"
#include "features/map/counters/BarCounterLayout.h"
#include "features/map/counters/GlobalStarCounter.h"
#include "features/map/counters/StarCounter.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/Images.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/DataLoaderSequencer.h"
#include "lumo/loader/LoaderManager.h"
#include "lumo/messagebox/ClassicMessageBoxEventWrapper.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/utils/Strings.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/SPButton.h"
#include "ui/widgets/slots/SlotSelector.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

// Slots in one group of the selector; createSlotSelector also compares the slot count with it.
constexpr int GROUP_SIZE = 6;
constexpr double TABLET_COUNTER_MARGIN = 65;
constexpr Point LEGENDARY_ICON{927, 618};
constexpr Point PADLOCK_PLACE{185, 65};
constexpr Rect SELECTOR_AREA{391, 570, 310, 40};
constexpr double SLOT_SPACING = 14;

constexpr Point FIRST_SPOT{217, 135};
constexpr Size SPOT_PITCH{140, 147};
constexpr double LOCKED_ALPHA = 0.5;
constexpr double NEW_SPOT_INTRO_DELAY = 0.5;
constexpr int LABEL_SIZE = 26;
constexpr double STAR_1_X = 14;
constexpr double STAR_2_X = 34;
// Measured from the right edge of the spot, unlike the first two stars.
constexpr double STAR_3_RIGHT = 16;
constexpr double STAR_Y = 80;
constexpr double MIDDLE_STAR_Y = 85;

constexpr double GO_TO_X = 422;
constexpr double GO_TO_BOTTOM = 100;
constexpr double GO_TO_WIDTH = 202;
const SPButtonLabel GO_TO_LABEL{.textSize = 12, .textFont = "bdcs_wk", .textOffset = {0, -2}};

constexpr Rect TITLE_BOX{243, 69, 601, 27};
constexpr double SUBTITLE_HEIGHT = 29;
constexpr int TITLE_SIZE = 20;
constexpr int SUBTITLE_SIZE = 12;
constexpr Point COMING_SOON_PICTURE{432, 160};
// The y works out as 386 and the lower edge as 528, which is 240 above the 768 line.
constexpr Rect COMING_SOON_TEXT{233, 768 - 240 - 142, 621, 142};
constexpr int COMING_SOON_SIZE = 20;
constexpr double NOTICE_MS = 3000;

// Both picture name and mark: isOpenSpot tells a closed spot by finding this name as the button's
// id.
constexpr std::string_view CLOSED_SPOT = "button_spot_disabled";

bool isOpenSpot(const Ref<PictoButton>& spot) {
    return spot->id() != CLOSED_SPOT;
}

// Added to the y of places written as fixed coordinates; parts measured up from HEIGHT do without
// it.
double offset() {
    return settingsContext().platformHeightOffet();
}

Ref<Sprite> titleText(std::string_view text, int size, const Rect& box) {
    return Text::autoSizeCreate("bdcs_black", size, box, Algo::removeEndOfStringDot(text));
}

}

PageScreen::PageScreen(const Ref<Params>& params)
    : ScreenCommon(params),
      _params(params),
      _saga(SeasonState::sagaIdToSaga(params->sagaId)),
      _season(SeasonState::seasonIdToSeason(params->seasonId)) {
    // initScreen looks the picture up by this same string, so the asset list and the lookup must
    // agree. A season of order 3 gives bonus_box/background_map_s03 and then the extension.
    _backgroundName =
        fmt::format("bonus_box/background_map_s0{}{}", _season->order(), TamselConfig::instance().imagesExtension());
    _packageIds = {ResX::PACK_BONUS_COMMONS(), ResX::PACK_MAP_COMMONS(), ResX::PACK_FONT_COMMONS()};
    _externalAssets = {_backgroundName};
}

PageScreen::~PageScreen() = default;

void PageScreen::wire(Wiring& wiring) {
    ScreenCommon::wire(wiring);
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_progressController, "progressController");
    wiring.postConstruct(&PageScreen::onPostConstruct);
}

void PageScreen::onPostConstruct() {
    // The screen keeps its own copy because the mediator clears the flag in the scope after the
    // first layout, while onPadlockOpened later needs to raise it for this screen alone.
    _newProgress = _scope->isNewProgress();
}

// Also runs from reset, so what is made here has to be taken down there.
void PageScreen::initScreen() {
    ScreenCommon::initScreen();
    setupClassicContainer();

    const Ref<Image> topFrame = createImage("frame_center_bar_current_map");
    const Ref<Image> bottomFrame = createImage("frame_bottom_bar_current_map");
    bottomFrame->setY(toInt32(settingsContext().HEIGHT - bottomFrame->height()));
    // The pieces stack upwards from the bottom edge. With a HEIGHT of 768, a bottom frame 100 high
    // sits at 668, a background 500 high at 168, and a top frame 60 high at 108. If the picture
    // did not load, the top frame rests on the bottom frame.
    if (const Ref<Image> picture = LoaderManager::instance().sequencer()->getRes(_backgroundName)) {
        _background = toGpuImage(picture);
        _background->setY(toInt32(bottomFrame->y() - _background->height()));
    }
    topFrame->setY((_background ? _background->y() : bottomFrame->y()) - topFrame->height());
    for (const Ref<DisplayObject>& piece :
         {Ref<DisplayObject>(topFrame), Ref<DisplayObject>(_background), Ref<DisplayObject>(bottomFrame)}) {
        if (piece) {
            addChild(piece);
            _decor.push_back(piece);
        }
    }

    const std::string label = _("Go to my current level");
    _goToButton = make<SPButton>(label, GO_TO_WIDTH, SPButton::ORANGE, GO_TO_LABEL);
    _goToButtonDisabled = make<SPButton>(label, GO_TO_WIDTH, SPButton::DISABLED, GO_TO_LABEL);
    // Both buttons get the same spot on the screen, and showGoToButton swaps one for the other.
    for (const Ref<SPButton>& button : {_goToButton, _goToButtonDisabled}) {
        button->setPosition(GO_TO_X, settingsContext().HEIGHT - GO_TO_BOTTOM - button->height());
    }
    _goToButton->onClick = {this, [this](const Ref<SPButton>&) { goToCurrentLevel(); }};

    if (_saga->isHardcore()) {
        _decor.push_back(addChild(toGpuImage("icon_hard", LEGENDARY_ICON + Point{0, offset()})));
    }

    _padlock = make<BonusPadlockView>();
    // The padlock reports twice: TRIGGERED when it is tapped, which may or may not open the page,
    // and EVENT_COMPLETE when the page can be drawn as open.
    _padlock->on(ButtonEvent::TRIGGERED, this, &PageScreen::onPadlockTriggered);
    _padlock->on(BonusPadlockView::EVENT_COMPLETE, this, &PageScreen::onPadlockOpened);
}

void PageScreen::setLayout(const Ref<BonusBoxModel>& box) {
    _box = box;
    // The first page needs no stars or purchase; without progress for it, it is unlocked on the
    // spot.
    if (!_progressController->bonusProgressModel()->getProgress(_saga->id(), _season->id(), 0)) {
        _progressController->unlockBonusPage(box->pageAt(0));
    }

    _pageStarCounter = addChild(make<StarCounter>(classicContainer));
    _globalStarCounter = addChild(make<GlobalStarCounter>(_saga->isMain(), classicContainer));
    const double margin = settingsContext().isMobileLayout() ? TABLET_COUNTER_MARGIN : 0;
    _counterLayout = make<BarCounterLayout>(Point{settingsContext().WIDTH - margin, offset()}, classicContainer);
    _counterLayout->addBar(_pageStarCounter);
    _counterLayout->addBar(_globalStarCounter);
    _counterLayout->init(_sessionModel);

    // Comes last because selecting a slot lays out a page, and that updates the counters made
    // above.
    createSlotSelector();
}

void PageScreen::createSlotSelector() {
    _slotSelector = make<SlotSelector>(GROUP_SIZE);
    // The screen listens before BonusSlotAction does, since the action reads the page that
    // pageTransition sets in the scope. Both listen before selectElement, so the first selection
    // reaches them too.
    _slotSelector->on(SlotSelector::SLOT_CHANGED, this, &PageScreen::onSlotChanged);
    _slotAction = make<BonusSlotAction>(_slotSelector, _scope, _sessionModel);
    for (int page = 0; page < _box->maxPages(); ++page) {
        _slotSelector->addElement(_box->pageAt(page));
    }
    // The empty element is the coming-soon slot. It follows the pages, so in a box of 5 the pages
    // hold indexes 0 to 4 and this one holds 5.
    _slotSelector->addElement(nullptr);
    _slotSelector->selectElement(_params->pageIndex);

    // The placeholders depend on the pages plus the coming-soon slot: 5 pages make 6 slots, which
    // fit one group and need none, while 6 pages make 7 slots and turn them on.
    SlotUIParams looks{.slotBtnSymName = "position",
                       .slotSelectedBtnSymName = "position_active",
                       .navLeftArrowSymName = "icon_nav_arrow_left_large",
                       .navRightArrowSymName = "icon_nav_arrow_right_large",
                       .btnNavLeftArrowSymName = "button_nav_left",
                       .btnNavRightArrowSymName = "button_nav_right",
                       .groupNavLeftArrowSymName = "button_nav_double_left",
                       .groupNavRightArrowSymName = "button_nav_double_right",
                       .btnNavLeftArrowDisabledSymName = "button_nav_disabled_left",
                       .btnNavRightArrowDisabledSymName = "button_nav_disabled_right",
                       .groupNavLeftArrowDisabledSymName = "button_nav_double_disabled_left",
                       .groupNavRightArrowDisabledSymName = "button_nav_double_disabled_right",
                       .useFixedHSpacing = true,
                       .fixedHSpacing = SLOT_SPACING,
                       .autoFillGroupWithViewPlaceHolders = _box->maxPages() + 1 > GROUP_SIZE};
    if (_slotSelectorView) {
        _slotSelectorView->removeAndDispose();
    }
    Rect area = SELECTOR_AREA;
    area.y += offset();
    _slotSelectorView = addChild(make<PageScreenSlotSelectorView>(_slotSelector, area, std::move(looks)));
    _slotSelectorView->setVisible(_box->maxPages() > 1);
}

// Until the selector exists, and again after tearDown, the answer is the page the screen was
// opened with. On the coming-soon slot it equals maxPages, which is not a valid page index.
int PageScreen::pageIdx() const {
    return _slotSelector ? _slotSelector->currentIndex() : _params->pageIndex;
}

bool PageScreen::showsComingSoon() const {
    const Ref<SlotModel> slot = _slotSelector ? _slotSelector->currentSlot() : nullptr;
    // No slot at all counts as no; only a slot without an item is the coming-soon one.
    return slot && !slot->item();
}

void PageScreen::onSlotChanged() {
    pageTransition();
}

void PageScreen::pageTransition() {
    const Ref<SlotModel> slot = _slotSelector->currentSlot();
    if (const auto page = slot ? slot->item().as<BonusPageModel>() : nullptr) {
        // The scope moves first, because the layout reads levels and stars from its progress
        // cache.
        _scope->preInit(slot->index());
        layOutPage(page);
    } else {
        layOutComingSoon();
    }
}

// The level is the index of the furthest spot reached: level 4 opens spots 0 to 4 if the page is
// not locked.
int PageScreen::levelOf(const Ref<BonusPageModel>& page) const {
    return _scope->currentProgressCache()->getLevel(page->pageIdx());
}

int PageScreen::seasonStars() const {
    return _progressController->season().starsCount(_saga, _season) + _progressController->bonusbox().starsCount(_box);
}

// Runs again for the same page after a padlock opens, so it starts from an empty container and
// builds each spot anew.
void PageScreen::layOutPage(const Ref<BonusPageModel>& page) {
    _spotsContainer->removeChildren();
    _spotButtons.clear();
    _spotLabels.clear();

    const BonusBoxState& rules = _progressController->bonusbox();
    _pageStarCounter->update(rules.pageStarsCount(page), BonusPageModel::MAX_STARS_PER_PAGE);
    _globalStarCounter->update(seasonStars(), 0);
    addChild(_spotsContainer);

    // Must come before the lock is read below: it may unlock the page when the stars suffice, and
    // the spots are then made as open ones.
    layOutPadlock(page);

    const bool isLocked = rules.isPageLocked(page);
    const int level = levelOf(page);
    // Spots are added in rising order, so this ends as the furthest open one. On a locked page it
    // stays null and nothing fades in.
    Ref<PictoButton> lastOpen;
    for (int spot = 0; spot < std::ssize(page->spots()); ++spot) {
        if (const Ref<PictoButton> button = addSpot(page, spot, spot <= level && !isLocked); isOpenSpot(button)) {
            lastOpen = button;
        }
    }
    if (lastOpen) {
        fadeInNewSpot(lastOpen);
    }
    // Labels go in after all the spots and stars, which keeps the numbers on top, also above a
    // spot that is fading in.
    for (const Ref<Sprite>& label : _spotLabels) {
        _spotsContainer->addChild(label);
    }
    updateTitles(page);
    // The button is live only when it would lead to another page.
    showGoToButton(rules.globalPageIndex(_box) != pageIdx());
    fadePage();

    // Both flags have served fadeInNewSpot by now; clearing them keeps later page changes from
    // repeating the effect.
    _intro = false;
    _newProgress = false;
    // fadePage has just brought _lastLaidOutPage up to the page on show.
    TamselAppEventManager::instance().logPageViewed(_box->uniqueId(_lastLaidOutPage));
}

// Chooses between an open page, a locked one, and one that is about to open. The last keeps the
// locked look, with padlock and half alpha, until the padlock has finished.
void PageScreen::layOutPadlock(const Ref<BonusPageModel>& page) {
    _isPageAutoUnlockable = false;
    const BonusBoxState& rules = _progressController->bonusbox();
    if (!rules.isPageLocked(page) && !_params->unlockMode) {
        _padlock->removeFromParent();
        _spotsContainer->setTouchable(true);
        _spotsContainer->setAlpha(1);
        return;
    }
    // If the stars reach page 3, a locked page 2 is unlocked here, since 3 >= 2, and so is page 3
    // itself; page 4 stays locked. Setting unlockMode makes onLayoutReady start the padlock.
    if (const Ref<BonusPageModel> reached = rules.globalStarCountToPage(_box);
        reached && reached->pageIdx() >= page->pageIdx()) {
        _isPageAutoUnlockable = true;
        _progressController->unlockBonusPage(page);
        _params->unlockMode = true;
    }
    const Ref<BonusPageModel> previous = BonusBoxState::previousPage(page);
    _padlock->setAlpha(1);
    // The padlock can be opened only on the first page or when the page before is open, so pages
    // open in order.
    _padlock->updatePage(page, !previous || !rules.isPageLocked(previous));
    _spotsContainer->setTouchable(false);
    _spotsContainer->setAlpha(LOCKED_ALPHA);
    _padlock->setPosition(PADLOCK_PLACE + Point{0, offset()});
    // Added after the spots container so that it lies above the dimmed spots.
    addChild(_padlock);
    // Only a page that stays locked announces its padlock.
    if (!_params->unlockMode) {
        bubble(EVENT_DISPLAY_PADLOCK);
    }
}

// Adds the button and its stars to the container, but leaves the number label in _spotLabels for
// layOutPage to add on top.
Ref<PictoButton> PageScreen::addSpot(const Ref<BonusPageModel>& page, int spotIdx, bool isOpen) {
    auto button = make<PictoButton>(isOpen ? "button_spot_" + toLowerCase(_saga->type()) : std::string(CLOSED_SPOT),
                                    PictoOptions{.sound = isOpen ? "ButtonPressed" : ""});
    if (isOpen) {
        button->on(ButtonEvent::TRIGGERED, this, [this, spotIdx] { onSpotTriggered(spotIdx); });
        // Remembered for currentPin; the last open spot added wins.
        _lastOpenSpotIndex = spotIdx;
    }
    button->setName(fmt::format("spot_{}", spotIdx));
    _spotsContainer->addChild(button);
    // Spots fill a row from the left before the next begins. Column 2 of row 1 lands at x 217 + 2
    // * 140 = 497 and y 135 + 147 = 282, plus the offset.
    const int column = spotIdx % SPOT_COLUMNS;
    const int row = spotIdx / SPOT_COLUMNS;
    button->setPosition(FIRST_SPOT.x + SPOT_PITCH.width * column, FIRST_SPOT.y + SPOT_PITCH.height * row + offset());
    _spotButtons.push_back(button);

    const int level = levelOf(page);
    // Spots beyond the level show three empty stars without a lookup in the progress cache.
    addStars(button, spotIdx <= level
                         ? _scope->currentProgressCache()->starProgress().getElemCount(page->pageIdx(), spotIdx)
                         : 0);
    // The box lies inside the button, and its corner is cut to whole pixels. The number shown is
    // the level of the grid, not the spot index.
    const Rect box{std::trunc(button->x() + 13), std::trunc(button->y() + 26), button->width() - 30,
                   button->height() - 63};
    const Ref<Sprite> label =
        Text::autoSizeCreate("bdcs_wk_num", LABEL_SIZE, box, std::to_string(page->spotAt(spotIdx)->level()));
    label->setTouchable(false);
    _spotLabels.push_back(label);
    return button;
}

void PageScreen::addStars(const Ref<PictoButton>& spot, int count) {
    for (int star = 1; star <= 3; ++star) {
        const Ref<Image> image = toGpuImage(count >= star ? "icon_spot_star" : "icon_spot_star_empty");
        image->setTouchable(false);
        // A count of 2 fills stars 1 and 2 and leaves the third empty. The third hangs from the
        // right: a spot 100 wide and a star 20 wide give 100 - 16 - 20 = 64.
        const double x = star == 1 ? STAR_1_X : star == 2 ? STAR_2_X : spot->width() - STAR_3_RIGHT - image->width();
        image->setPosition(spot->x() + x, spot->y() + (star == 2 ? MIDDLE_STAR_Y : STAR_Y));
        _spotsContainer->addChild(image);
    }
}

// Shows the newest open spot as closed, then lets it appear. In unlockMode only the first half
// happens: the spot stays hidden behind its closed double until the layout that follows the
// padlock.
void PageScreen::fadeInNewSpot(const Ref<PictoButton>& button) {
    if (!_newProgress && !_params->unlockMode) {
        return;
    }
    if (!_emptySpot) {
        _emptySpot = make<PictoButton>(std::string(CLOSED_SPOT));
        _emptySpot->setTouchable(false);
    }
    _emptySpot->setPosition(button->position());
    // Takes the index of the button, which puts the closed double right beneath it, so the open
    // picture fades in over the closed one.
    _spotsContainer->addChildAt(_emptySpot, _spotsContainer->childIndex(button));
    button->setAlpha(0);
    if (!_params->unlockMode) {
        gpuJuggler->tween(button)
            .to(prop::alpha, 1)
            .delay(_intro ? NEW_SPOT_INTRO_DELAY : 0)
            .over(2 * FADE_DELAY)
            .ease(Ease::CubicInOut)
            .onComplete({this, [this] { _emptySpot->removeFromParent(); }});
    }
}

// Old texts go first in any case, so a null page simply leaves the screen without titles.
void PageScreen::updateTitles(const Ref<BonusPageModel>& page) {
    for (const Ref<Sprite>& text : {std::exchange(_title, nullptr), std::exchange(_subtitle, nullptr)}) {
        if (text) {
            text->removeFromParent();
        }
    }
    if (!page) {
        return;
    }
    Rect box = TITLE_BOX;
    box.y += offset();
    _title = addChild(titleText("- " + page->title() + " -", TITLE_SIZE, box));
    _title->setTouchable(false);
    // The subtitle starts where the fitted title really ends, not at the lower edge of its box.
    box.y = _title->y() + _title->height();
    box.height = SUBTITLE_HEIGHT;
    _subtitle = addChild(titleText(page->subtitle(), SUBTITLE_SIZE, box));
    _subtitle->setTouchable(false);
}

void PageScreen::showGoToButton(bool clickable) {
    const Ref<SPButton>& shown = clickable ? _goToButton : _goToButtonDisabled;
    (clickable ? _goToButtonDisabled : _goToButton)->removeFromParent();
    addChild(shown);
}

void PageScreen::fadePage() {
    // A second layout of the same page, as after a padlock or a stay on the coming-soon slot,
    // skips the fade and reports ready at once.
    if (pageIdx() == _lastLaidOutPage) {
        onLayoutReady();
        return;
    }
    _lastLaidOutPage = pageIdx();
    gpuJuggler->tween(_spotsContainer)
        .fromTo(prop::alpha, 0, _spotsContainer->alpha())
        .over(FADE_DELAY)
        .ease(Ease::CubicInOut)
        .onComplete({this, &PageScreen::onLayoutReady});
    if (_padlock->parent()) {
        gpuJuggler->tween(_padlock).fromTo(prop::alpha, 0, _padlock->alpha()).over(FADE_DELAY).ease(Ease::CubicInOut);
    }
}

void PageScreen::onLayoutReady() {
    // The mode is spent before the padlock starts, so the layout that follows takes the page as
    // plainly open and does not start it again.
    if (std::exchange(_params->unlockMode, false)) {
        _padlock->trigger();
    }
}

// Leaves the scope and _lastLaidOutPage as they were, since this slot stands for no page.
void PageScreen::layOutComingSoon() {
    _spotsContainer->removeChildren();
    _spotButtons.clear();
    _spotLabels.clear();
    // The container has no parent yet if this is the first slot shown.
    if (!_spotsContainer->parent()) {
        addChild(_spotsContainer);
    }
    _padlock->removeFromParent();
    _spotsContainer->setTouchable(false);
    // A locked page may have left the container at half alpha.
    _spotsContainer->setAlpha(1);
    _pageStarCounter->update(0, BonusPageModel::MAX_STARS_PER_PAGE);
    updateTitles(nullptr);
    // The picture is made once and used again; the text is made anew at each visit.
    if (!_comingSoonPicture) {
        _comingSoonPicture = make<Image>(ResX::instance().getTexture("bboxComingSoonAsset", {.localized = true}));
    }
    _comingSoonPicture->setPosition(COMING_SOON_PICTURE + Point{0, offset()});
    _spotsContainer->addChild(_comingSoonPicture);
    Rect box = COMING_SOON_TEXT;
    box.y += offset();
    _comingSoonText = Text::autoSizeCreate(
        FontDefs::toFontName(FontDefs::TMS_20_B_BROWN), COMING_SOON_SIZE, box,
        _("New Bonus Episodes will be available soon! Your journey doesn’t end here: you may unlock new Episodes, "
          "win all the Stars and yet solve many Grids!"),
        {.hAlign = Text::CENTER, .vAlign = Text::TOP});
    _spotsContainer->addChild(_comingSoonText);
    showGoToButton(true);
}

// Settles a tap on the padlock in order: a notice if the page before is still locked, a free
// opening if the stars suffice, and otherwise the offer to buy.
void PageScreen::onPadlockTriggered() {
    const Ref<SlotModel> slot = _slotSelector->currentSlot();
    const auto page = slot ? slot->item().as<BonusPageModel>() : nullptr;
    if (!page) {
        return;
    }
    if (!_padlock->isPageUnlockable()) {
        make<ClassicInfoNotification>(
            _("This page is still locked. To know more about it, unlock the previous Bonus Episode!"), NOTICE_MS)
            ->display();
        return;
    }
    // The same star test as in layOutPadlock, made again for the moment of the tap.
    if (const Ref<BonusPageModel> reached = _progressController->bonusbox().globalStarCountToPage(_box);
        reached && reached->pageIdx() >= pageIdx()) {
        _progressController->unlockBonusPage(page);
        _padlock->trigger();
        return;
    }
    const auto popup = ClassicBonusPageBuyMessageBox::forPage(page);
    if (!popup) {
        return;
    }
    // The listener belongs to the popup itself, so it holds the popup weakly; a strong reference
    // would keep the two alive through each other. Closing without a purchase leaves the padlock
    // as it is.
    popup->events().addEventListener(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this,
                                     [this, shown = Weak<ClassicBonusPageBuyMessageBox>(popup)] {
                                         if (shown && shown->buySuccess()) {
                                             _padlock->trigger();
                                         }
                                     });
    popup->sequence();
}

void PageScreen::onPadlockOpened() {
    // Raised so that the layout fades in the newest spot. The page index has not changed, so the
    // page itself does not fade.
    _newProgress = true;
    pageTransition();
}

void PageScreen::onSpotTriggered(int spotIdx) {
    // Stored before the event and the handler, because PageMediator::onSpotSelected asks the
    // screen for the chosen spot.
    _selectedSpotIdx = spotIdx;
    bubble(EVENT_TRIGGER_SPOT);
    if (!handleSpotSelected) {
        return;
    }
    // Taps are shut out before the handler runs, so a second one cannot start another grid while
    // the first is on its way.
    setTouchable(false);
    handleSpotSelected();
    // A tap that leads nowhere, and shows nothing, must not leave the page deaf.
    const Ref<ScreenController> screens = ScreenController::current();
    const bool isLeaving = isEndTransition() || (screens && screens->isInTransition());
    if (!isLeaving && !isLocked() && MessageBoxManager::instance().messageBoxCount() == 0) {
        setTouchable(true);
    }
}

void PageScreen::goToCurrentLevel() {
    // The selection comes back as a slot change, which lays out the page.
    _slotSelector->selectElement(_progressController->bonusbox().globalPageIndex(_box));
}

Ref<PictoButton> PageScreen::currentPin() const {
    if (_spotButtons.empty()) {
        // The coming-soon slot and a screen not yet laid out have no spots.
        return nullptr;
    }
    const int index = _lastOpenSpotIndex >= 0 ? _lastOpenSpotIndex : _scope->localScopeIdx();
    // Holds the index within the list: with 9 spots, 12 gives 8 and -1 gives 0. The negative case
    // is raised to 0 before the cast, which would otherwise turn it into a huge number.
    return _spotButtons.at(std::min(_spotButtons.size() - 1, static_cast<std::size_t>(std::max(0, index))));
}

// The part that reset and dispose share. The checks for null let it run on a screen that is only
// partly built or already torn down.
void PageScreen::tearDown() {
    for (const Ref<PictoButton>& button : _spotButtons) {
        button->offAll(this);
    }
    if (_background) {
        std::exchange(_background, nullptr)->removeAndDispose();
    }
    // The action and the view both work on the selector, and the action takes its listener off it,
    // so the selector goes last.
    disposeAndReset(_slotAction);
    if (_slotSelectorView) {
        std::exchange(_slotSelectorView, nullptr)->removeAndDispose();
    }
    disposeAndReset(_slotSelector);
    if (_padlock) {
        _padlock->offAll(this);
    }
}

// Takes down what initScreen and setLayout made, in reverse dependence, and runs both again with
// the box in hand.
void PageScreen::reset() {
    tearDown();
    for (const Ref<DisplayObject>& piece : std::exchange(_decor, {})) {
        piece->removeAndDispose();
    }
    for (const Ref<SPButton>& button : {_goToButton, _goToButtonDisabled}) {
        if (button) {
            button->removeAndDispose();
        }
    }
    // The layout, the counters and the padlock go before the classic container, which the first
    // two were built with.
    disposeAndReset(_counterLayout);
    for (const auto& counter : {Ref<Sprite>(_pageStarCounter), Ref<Sprite>(_globalStarCounter)}) {
        if (counter) {
            counter->removeAndDispose();
        }
    }
    if (_padlock) {
        std::exchange(_padlock, nullptr)->removeAndDispose();
    }
    // The spots container itself is kept; it is only emptied, and the next layout fills it again.
    _spotsContainer->removeChildren();
    _spotButtons.clear();
    _spotLabels.clear();
    updateTitles(nullptr);
    disposeClassicContainer();
    initScreen();
    // Before the first setLayout there is no box, and only the fixed parts are rebuilt.
    if (_box) {
        setLayout(_box);
    }
}

void PageScreen::dispose() {
    // The screen's own listeners and timers end before the base class takes its parts down.
    tearDown();
    ScreenCommon::dispose();
}

}
