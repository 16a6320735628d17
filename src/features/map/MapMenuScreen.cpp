/*
 * Builds the menu bar in one of two forms, a bottom bar for the mobile layout and a top bar
 * otherwise. initScreen() creates the widgets, setLayout() then settles the frame and the
 * container, and applyLayout() stores three flags from which refreshLayout() works out visibility
 * and positions, so it can be repeated at any time. The message counter lives outside the buttons'
 * container, in the classic container, and has to be moved along by hand. That container is hidden
 * while popups are open.
 */
#include "features/map/MapMenuScreen.h"

#include "domain/gamedata/StaticData.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/offers/IconBarController.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/display/Image.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/counters/MenuHpCounter.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow::inline features {
namespace {

constexpr double BAR_HEIGHT = 90;
constexpr double GEMS_MARGIN = 21;
/// Clears the handle of the settings panel.
constexpr double TABLET_INDENT = 97;
constexpr double COUNTER_GAP = 34;
constexpr double TABLET_BUTTON_Y = 7;
constexpr double WEB_BUTTON_Y = 5;
constexpr double WEB_ROW_GAP = 35;
constexpr int WEB_BUTTON_GAP = 30;
/// The first slot of the side offers.
constexpr double ICON_BAR_Y = 96;

Ref<PictoButton> createButton(std::string id, bool localized = false) {
    return make<PictoButton>(std::move(id), PictoOptions{.sound = "ButtonPressed", .localized = localized});
}

double rightOf(const DisplayObject& object) {
    return object.x() + object.width();
}

bool isTablet() {
    return settingsContext().isMobileLayout();
}

}

MapMenuScreen::MapMenuScreen(const Ref<Params>& params) : Screen(params), _params(params) {
    _packageIds = {ResX::PACK_MAP_COMMONS(), ResX::PACK_FONT_COMMONS()};
    if (!params->packageId.empty()) {
        // The caller's own package goes to the front of the list; without one, the two common
        // packages are enough.
        _packageIds.insert(_packageIds.begin(), params->packageId);
    }
    // The fields are still empty at this point; initScreen() creates the objects.
    expose("_menuPpCounter", _menuPpCounter);
    expose("menuHpCounter", _menuHpCounter);
    expose("mapButton", _mapButton);
    expose("treasureButton", _treasureButton);
    expose("backButton", _backButton);
    expose("menuSettingsGroup", _menuSettingsGroup);
}

MapMenuScreen::~MapMenuScreen() = default;

void MapMenuScreen::construct() {
    Screen::construct();
    MessageBoxManager& popups = MessageBoxManager::instance();
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYING, this, &MapMenuScreen::onPopupShowing);
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &MapMenuScreen::onNoMorePopups);
}

void MapMenuScreen::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.handle(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT, [this] {
        // The event can arrive before the bar is made or after dispose() has taken it away.
        if (_iconBar) {
            _iconBar->refreshOffers(true);
        }
    });
    // createIconBar() needs the injected dispatcher and session model, so it waits until the
    // injection is done.
    wiring.postConstruct(&MapMenuScreen::createIconBar);
}

void MapMenuScreen::createIconBar() {
    _iconBar = make<IconBarController>(Ref<Sprite>(this), _dispatcher, ICON_BAR_Y);
    _iconBar->init(_sessionModel);
}

void MapMenuScreen::dispose() {
    // Emptied before it is disposed of, so a refresh event that comes in meanwhile finds no bar.
    if (const auto bar = std::exchange(_iconBar, nullptr)) {
        bar->dispose();
    }
    // Takes back the listeners that construct() put on the shared popup manager.
    MessageBoxManager::instance().offAll(this);
    removeMsgCounter();
    Screen::dispose();
}

void MapMenuScreen::initScreen() {
    Screen::initScreen();
    if (isTablet()) {
        _bottomFrame = addChild(createImage("frame_bottom_bar_mobile_current_map"));
    } else {
        _topFrame = addChild(createImage("frame_top_bar_current_map"));
    }
    _menuHpCounter = make<MenuHpCounter>();
    _menuPpCounter = make<MenuPpCounter>();
    createButtons();
    _menuSettingsGroup = make<MenuSettingsGroup>(this);
    _buttonsContainer = addChild(make<Sprite>());
    // The counters join the container only when the screen reaches the stage, and so lie above the
    // buttons added just below.
    once(DisplayEvent::ADDED_TO_STAGE, this, &MapMenuScreen::addCounters);
    fillButtonsContainer();
    // In the mobile layout the group isn't added here, as it lives outside the bar.
    if (!isTablet()) {
        addChild(_menuSettingsGroup);
    }

    // Without a back button the gems start at 21 on the web and at 21 + 97 = 118 in the mobile
    // layout. A back button that ends at 60 moves the web start to 81. The lives follow from the
    // right edge of the gems, so this order matters.
    _menuPpCounter->setX((_backButton ? rightOf(*_backButton) : 0) + GEMS_MARGIN + (isTablet() ? TABLET_INDENT : 0));
    _menuHpCounter->setX(rightOf(*_menuPpCounter) + COUNTER_GAP);
    setupClassicContainer();
}

void MapMenuScreen::createButtons() {
    if (!TamselConfig::instance().isMobile()) {
        _backButton = createButton("button_start_menu");
    }
    const Ref<BoSaga> saga = StaticData::instance().sagas().getSagaFromId(_params->sagaId);
    _mcEmptyButton = createButton("button_mc_empty");
    _mcFullButton = createButton("button_mc_full");
    // The saga's type picks the picture: a type "ABC" gives the id "button_map_selector_abc".
    _mapButton = createButton("button_map_selector_" + toLowerCase(saga->type()));
    _treasureButton = createButton("button_treasures_gallery");
    _giftButton = createButton("button_free_gift");
    _inviteButton = createButton("button_invite", true);
    _likeButton = createButton("button_canvas_like", true);
    _communityButton = createButton("button_community");
    _shopButton = createButton("button_shop", true);
}

void MapMenuScreen::fillButtonsContainer() {
    // An empty reference stands for a button to be left out. Such a button still exists, so the
    // layout code can set its visibility and position without a check.
    const Ref<PictoButton> absent;
    for (const Ref<PictoButton>& button :
         {_mcFullButton, _mcEmptyButton, _mapButton, _params->hasTreasureGallery ? _treasureButton : absent,
          _likeButton, TutorialState::EoFUE() ? _communityButton : absent, _giftButton, _inviteButton}) {
        if (button) {
            _buttonsContainer->addChild(button);
        }
    }
    _inviteButton->setEnabled(false);
    _inviteButton->setVisible(false);
}

void MapMenuScreen::addCounters() {
    _buttonsContainer->addChild(_menuHpCounter);
    _buttonsContainer->addChild(_menuPpCounter);
}

void MapMenuScreen::setLayout(Layout layout) {
    if (layout == CANVAS_LAYOUT) {
        // The back button is added here and not in initScreen(), so it appears in this layout
        // alone.
        removeChild(_bottomFrame);
        if (_backButton) {
            addChild(_backButton);
        }
        return;
    }
    removeChild(_topFrame);
    // Everything in the container is placed relative to the bar, 90 above the lower edge: with
    // HEIGHT 768 it starts at 678.
    _buttonsContainer->setPosition(0, settingsContext().HEIGHT - BAR_HEIGHT);
    if (_bottomFrame) {
        _bottomFrame->setY(settingsContext().HEIGHT - _bottomFrame->height());
    }
}

void MapMenuScreen::applyLayout(bool hasMessage, bool hasLike, bool hasStuckFriends) {
    _hasMessage = hasMessage;
    _hasLike = hasLike;
    _hasStuckFriends = hasStuckFriends;
    // The flags are stored first, so that later calls of refreshLayout() without arguments give
    // the same result.
    refreshLayout();
}

void MapMenuScreen::refreshLayout() {
    // Full and empty share one slot and exactly one of them shows. Like and community share
    // another, where the mobile layout shows neither.
    _mcFullButton->setVisible(_hasMessage);
    _mcEmptyButton->setVisible(!_hasMessage);
    _likeButton->setVisible(!_hasLike && !isTablet());
    _communityButton->setVisible(_hasLike && !isTablet());
    _giftButton->setVisible(_hasStuckFriends);
    _inviteButton->setVisible(false);

    const std::array buttons{_mcEmptyButton, _mcFullButton, _mapButton,       _treasureButton, _giftButton,
                             _inviteButton,  _likeButton,   _communityButton, _shopButton};
    for (const Ref<PictoButton>& button : buttons) {
        // Clears the positions of an earlier layout, so that each pass starts from the same state.
        button->setX(0);
    }
    arrangeRow();
    for (const Ref<PictoButton>& button : buttons) {
        // Comes after the row is arranged, so this height holds whatever the arranging did to it.
        button->setY(isTablet() ? TABLET_BUTTON_Y : WEB_BUTTON_Y);
    }
    // The row contains just one button of each pair, so its partner takes over the position. This
    // has to follow arrangeRow(), before which all buttons stand at 0.
    _mcFullButton->setX(_mcEmptyButton->x());
    _giftButton->setX(_inviteButton->x());
    _likeButton->setX(_communityButton->x());
    _shopButton->setX(rightOf(*_likeButton) + WEB_BUTTON_GAP);
    // Comes last because it reads the final place of the full message button.
    placeMsgCounter();
}

void MapMenuScreen::arrangeRow() {
    Children row = isTablet() ? Children{_menuPpCounter,  _menuHpCounter, _mapButton,
                                         _treasureButton, _inviteButton,  _mcEmptyButton}
                              : Children{_mcEmptyButton, _mapButton, _treasureButton, _inviteButton, _communityButton};
    if (!_params->hasTreasureGallery) {
        // A button that isn't shown must leave the row, or it would keep a gap open. The cast
        // gives erase() the element type of the row to compare with.
        std::erase(row, Ref<DisplayObject>(_treasureButton));
    }
    if (isTablet()) {
        // Shares out the width from the gems to the right edge: with the gems at 118 and WIDTH
        // 1024, that is 906.
        BuiltInGraphics::spread(row,
                                {_menuPpCounter->x(), 0, settingsContext().WIDTH - _menuPpCounter->x(), BAR_HEIGHT});
    } else {
        // The row starts 35 to the right of the lives. Without the gallery the gap doubles from 30
        // to 60, which makes up for the missing button.
        BuiltInGraphics::group(row, {.hSpacing = _params->hasTreasureGallery ? WEB_BUTTON_GAP : 2 * WEB_BUTTON_GAP,
                                     .offset = {rightOf(*_menuHpCounter) + WEB_ROW_GAP, 0}});
    }
}

void MapMenuScreen::addMsgCounter(const Ref<DisplayObject>& counter) {
    // Takes the previous counter off the screen, so that two never show at once.
    removeMsgCounter();
    _msgCounter = classicContainer->addChild(counter);
    placeMsgCounter();
    // A counter that arrives while a popup is open has missed the event that hides the container,
    // so it is hidden here.
    if (MessageBoxManager::instance().messageBoxCount() > 0) {
        classicContainer->setVisible(false);
    }
}

void MapMenuScreen::removeMsgCounter() {
    if (_msgCounter) {
        _msgCounter->removeFromParent();
    }
}

void MapMenuScreen::placeMsgCounter() {
    if (_msgCounter) {
        // The button's position is relative to its container and the counter's is not, so the two
        // are added: a button at (200, 7) in a container at (0, 678) puts the counter at (200,
        // 685).
        _msgCounter->setPosition(_mcFullButton->position() + _buttonsContainer->position());
    }
}

void MapMenuScreen::onPopupShowing() {
    // Popups can open before initScreen() has set up the container.
    if (classicContainer) {
        classicContainer->setVisible(false);
    }
}

void MapMenuScreen::onNoMorePopups() {
    const MessageBoxManager& popups = MessageBoxManager::instance();
    // The event alone isn't enough: a popup may still be queued in the sequencer or be open
    // already, and showing the counter between two popups would make it flicker.
    if (classicContainer && !popups.sequencer()->hasMessageBox() && popups.messageBoxCount() == 0) {
        classicContainer->setVisible(true);
    }
}

void MapMenuScreen::setHp(int lives) {
    _menuHpCounter->setValue(lives);
}

void MapMenuScreen::setHpMax(int lives) {
    _menuHpCounter->setValueMax(lives);
}

void MapMenuScreen::setNextHpText(std::string text) {
    _menuHpCounter->setInfoText(std::move(text));
}

void MapMenuScreen::setAddHpButtonVisibility(bool visible) {
    // Passes the wish on to the counter's refill button; the mediator asks for it only while lives
    // are missing.
    _menuHpCounter->setRefillButtonEnabled(visible);
}

void MapMenuScreen::setPp(int gems) {
    _menuPpCounter->setValue(gems);
}

}
