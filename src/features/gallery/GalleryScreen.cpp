/*
 * Builds the gallery's fixed parts and moves between its states. initScreen stacks background, top
 * bar, content and cover, and makes the controls without laying them out. A caller then gives it a
 * selector through init and a quest through setHardMode before playIntro slides the cover away;
 * finishIntro puts the controls in place and bubbles COMPLETE, the cue to send the first slot.
 * After that each change of quest goes through refreshLayout, and each change of slot through
 * updateTreasures.
 */
#include "features/gallery/GalleryScreen.h"

#include "domain/session/SessionModel.h"
#include "features/map/counters/BarCounterLayout.h"
#include "features/map/counters/TreasureCounter.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/events/CommonEvents.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {
namespace {

constexpr double COVER_DELAY = 1;
constexpr double INTRO_SECONDS = 0.5;

constexpr Point MAP_BUTTON{9, 8};
constexpr Point SWITCH_BUTTON{176, 5};
constexpr Point SEASON_BUTTON{940, 5};
constexpr double LABEL_HEIGHT = 16;
constexpr double LABEL_OVERLAP = 4;
constexpr double SELECTOR_Y = 27;
constexpr double SWITCH_TO_SELECTOR = 13;
constexpr double BIG_ARROW_Y = 450;
constexpr Point COUNTER_TOP_RIGHT{1007, 137};
constexpr Rect SAGA_TITLE{0, 738, 1024, 28};

/// A small label across the foot of a button.
Ref<Sprite> labelFor(const DisplayObject& button, const std::string& text) {
    const Rect area = button.bounds();
    // The text box is twice as wide as the button and centred on it, so that longer translations
    // fit. A button at x 100 and 60 wide gets a box from 70 to 190.
    auto label = Text::autoSizeCreate(
        FontDefs::toFontName(FontDefs::BDCS_WLB), 10,
        {area.x - area.width / 2, area.bottom() - LABEL_OVERLAP, 2 * area.width, LABEL_HEIGHT}, text);
    label->setTouchable(false);
    return label;
}

}

GalleryScreen::GalleryScreen() {
    _packageIds = {"gallery", ResX::PACK_FONT_COMMONS()};
}

void GalleryScreen::construct() {
    ScreenCommon::construct();
    if (!TamselConfig::instance().isMobile()) {
        return;
    }
    // The overlay would stand unblurred beside a popup.
    const auto showOverlay = [this] {
        // The container is made in initScreen, and a popup may open or close before that.
        if (classicContainer) {
            classicContainer->setVisible(MessageBoxManager::instance().messageBoxCount() == 0);
        }
    };
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this, showOverlay);
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, showOverlay);
}

void GalleryScreen::wire(Wiring& wiring) {
    ScreenCommon::wire(wiring);
    wiring.inject(_sessionModel, "sessionModel");
}

void GalleryScreen::dispose() {
    // The manager is a shared instance whose callbacks capture this screen, so they must be
    // removed before it goes.
    MessageBoxManager::instance().offAll(this);
    disposeAndReset(page);
    disposeAndReset(_counterLayout);
    ScreenCommon::dispose();
}

void GalleryScreen::initScreen() {
    ScreenCommon::initScreen();
    setupClassicContainer();
    addChild(createImage("background_treasure_gallery"));
    _topBar = addChild(createImage("frame_top_bar_treasure_gallery"));
    addChild(_content);

    // The cover is added last, to lie over everything else. Its upper half must stay child 0,
    // because playIntro measures it there.
    const auto upperHalf = addChild(_cover)->addChild(createImage("background_treasure_gallery_cover"));
    _cover->addChild(createImage("background_treasure_gallery_cover_bottom"))->setY(upperHalf->height());
    buildControls();
}

void GalleryScreen::buildControls() {
    page = make<GalleryPage>(classicContainer);
    mapButton = make<ClassicMbButton>(Mb::S_SMALLEST, Mb::T_ORANGE, _("Map"));
    mapButton->setPosition(MAP_BUTTON);
    // The button for the other quest carries the current quest's picture, while its label names
    // the quest it leads to.
    buildSwitch(switchToH, "button_tg_main", _("Legendary Quest"));
    buildSwitch(switchToN, "button_tg_hard", _("Main Quest"));

    seasonButtonMain = make<PictoButton>("button_tg_season_main");
    seasonButtonHard = make<PictoButton>("button_tg_season_hard");
    seasonButtonMain->setPosition(SEASON_BUTTON);
    seasonButtonHard->setPosition(SEASON_BUTTON);
    // Both season buttons stand at the same point, so one label, measured on the main one, serves
    // them both.
    _seasonLabel = labelFor(*seasonButtonMain, _("Seasons"));

    _leftBigArrow = make<PictoButton>("Icon_nav_arrow_left_large");
    _rightBigArrow = make<PictoButton>("Icon_nav_arrow_right_large");
    _leftBigArrow->setPosition(0, BIG_ARROW_Y);
    _rightBigArrow->setPosition(screenWidth - _rightBigArrow->width(), BIG_ARROW_Y);
    // The callbacks look slots up when the arrow is released. init replaces the selector, so a
    // copy taken here would go stale.
    MultiButtonSelector::onRelease(*_leftBigArrow, {this, [this] { slots->onLeft(); }});
    MultiButtonSelector::onRelease(*_rightBigArrow, {this, [this] { slots->onRight(); }});

    _counter = make<TreasureCounter>(classicContainer);
    _counterLayout = make<BarCounterLayout>(COUNTER_TOP_RIGHT, classicContainer);
    _counterLayout->addBar(_counter);
    menuSettingsGroup = make<MenuSettingsGroup>(this);
}

void GalleryScreen::buildSwitch(QuestSwitch& questSwitch, const char* id, const std::string& label) {
    questSwitch.button = questSwitch.group->addChild(make<PictoButton>(id));
    questSwitch.button->setPosition(SWITCH_BUTTON);
    questSwitch.group->addChild(labelFor(*questSwitch.button, label));
}

void GalleryScreen::init(int maxAvailableMaps, int currentMap) {
    // init runs again for each change of quest or season, and the former selector is disposed of
    // then.
    if (slots) {
        slots->removeAndDispose();
    }
    slots =
        make<MultiButtonSelector>(maxAvailableMaps, MultiButtonLook{.slot = "button_position_round_mark",
                                                                    .currentMark = "button_position_round_mark_current",
                                                                    .leftArrow = "Icon_nav_arrow_left",
                                                                    .rightArrow = "Icon_nav_arrow_right",
                                                                    .spacing = 12,
                                                                    .arrowOffset = -2});
    // Centred, unless that would come too close to the switch button. On a screen 1024 wide with
    // the button ending at 230, a selector of 400 is centred at 312, while one of 600 would start
    // at 212 and is pushed to 243.
    slots->setPosition(
        std::max(switchToH.button->bounds().right() + SWITCH_TO_SELECTOR, (screenWidth - slots->width()) / 2),
        SELECTOR_Y);
    slots->selectSlot(currentMap);
}

void GalleryScreen::playIntro() {
    _topBar->setAlpha(0);
    tween(_cover)
        .to(prop::y, 2 * _topBar->height() - _cover->childAt(0)->height())
        .delay(COVER_DELAY)
        .over(INTRO_SECONDS)
        .onComplete({this, &GalleryScreen::finishIntro});
}

void GalleryScreen::finishIntro() {
    // The tween may finish after the screen has been closed.
    if (disposed()) {
        return;
    }
    _counterLayout->init(_sessionModel);
    tween(_topBar).to(prop::alpha, 1).over(INTRO_SECONDS);
    // Also tells setHardMode that the intro is over and the layout may be rebuilt.
    _cover->setVisible(false);
    refreshLayout();
    // Sent last, since the answer to it is updateTreasures, which uses the counter layout
    // initialised above and the pieces just laid out.
    bubble(CommonEvent::COMPLETE);
}

void GalleryScreen::setHardMode(bool hard) {
    _hardMode = hard;
    // While the cover is up the flag is merely stored; finishIntro lays the screen out with
    // whatever quest is set by then.
    if (!_cover->visible()) {
        refreshLayout();
    }
}

void GalleryScreen::refreshLayout() {
    _content->removeChildren();
    classicContainer->addChild(mapButton);
    // The order is the drawing order, with the page at the bottom. Of the switches and season
    // buttons just the current quest's are added. The Map button hangs in the classic container,
    // so emptying _content does not touch it.
    for (const auto& piece :
         Children{page, (_hardMode ? switchToN : switchToH).group, slots, _leftBigArrow, _rightBigArrow,
                  _hardMode ? seasonButtonHard : seasonButtonMain, _seasonLabel, _counter, menuSettingsGroup}) {
        _content->addChild(piece);
    }
}

void GalleryScreen::updateTreasures(const GallerySlot& slot) {
    page->show(slot, _hardMode, shownSeason());
    // The large arrows follow the selector's own limits, so they vanish at either end.
    _leftBigArrow->setVisible(slots->isLeftEnabled());
    _rightBigArrow->setVisible(slots->isRightEnabled());
    const auto* map = std::get_if<MapSlot>(&slot);
    // The totals come with a map slot; the other kinds of slot have none to show.
    _counter->setVisible(map != nullptr);
    if (map) {
        _counter->update(map->owned, map->total);
        _counterLayout->update();
    }
}

void GalleryScreen::updateSagaTitle(const std::string& text) {
    // The old title is taken off in every layout, but a new one is made in the canvas layout
    // alone; elsewhere the text is ignored.
    removeChild(std::exchange(_sagaTitle, nullptr));
    if (settingsContext().isCanvasLayout()) {
        _sagaTitle = addChild(Text::autoSizeCreate("bdcs_black", 18, SAGA_TITLE, text));
    }
}

}
