/*
 * Builds the deck screen of one season and keeps what surrounds the cards in step with the current
 * one: bottom buttons, star counters, title and message counter. initScreen creates the widgets,
 * and onInjected then uses them together with the injected models, so it relies on initScreen
 * having run. The deck is filled through addBonusCard, addMap and addExtraEndCard, after which
 * initSelector hooks up the container and onCardUpdate starts to receive the current card. _params
 * decides between main and hard quest throughout, while _counterLayout doubles as the sign that
 * star counters exist at all.
 */
#include "features/selector/MapSelectorScreen.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/map/counters/BarCounterLayout.h"
#include "features/map/counters/GlobalStarCounter.h"
#include "features/map/counters/StarCounter.h"
#include "features/selector/SelectorBook.h"
#include "features/selector/cards/EarlyUnlockCard.h"
#include "features/selector/cards/SeasonCards.h"
#include "features/selector/cards/SpecialCards.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/OneShotTimer.h"
#include "lumo/time/Time.h"
#include "platform/inject/Wiring.h"
#include "platform/input/TouchEvents.h"
#include "platform/locale/LetterCase.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

namespace quarrow::inline features {
namespace {

constexpr double BUTTON_Y = 680;
constexpr double LABEL_Y = 680;
constexpr double BUTTON_SIZE = 85;
constexpr double BUTTON_GAP = 10;
constexpr double SAGA_BUTTON_X = 80;
constexpr double MC_BUTTON_Y = 686;
constexpr double MC_MARGIN = 9;
constexpr int LABEL_SIZE = 8;
constexpr Rect SAGA_TITLE{171, 94, 757, 30};
constexpr int SAGA_TITLE_SIZE = 13;
constexpr Point SLOT_BAR{180, 708};
constexpr double COUNTER_MARGIN = 65;
constexpr int MAP_COUNTER_WIDTH = 81;
constexpr int BONUS_COUNTER_WIDTH = 125;
// OneShotTimer takes the _MS values in milliseconds, whereas SWAP_SECONDS goes to
// AnimationClock::delayedCall, which counts in seconds.
constexpr double ARMING_MS = 500;
constexpr double BONUS_ANNOUNCE_MS = 5;
constexpr double SWAP_SECONDS = 0.5;

}

MapSelectorScreen::MapSelectorScreen(const Ref<Params>& params) : ScreenCommon(params), _params(params) {
    _packageIds = {ResX::PACK_FONT_COMMONS(), "thumbs_commons", "main_menu_commons",
                   params->isHardSaga ? "main_menu_hard" : "main_menu_normal"};
    expose("currentCard", _currentCard);
    expose("firstCard", _firstCard);
    expose("tutoBonusCard", _tutoBonusCard);
    expose("slotSelectorView", _slotSelectorView);
    expose("backButton", _backButton);
    expose("buttonBack", _backButton);
    expose("sagaButton", _sagaButton);
    expose("seasonButton", _seasonButton);
    expose("menuSettingsGroup", _menuSettingsGroup);
}

int MapSelectorScreen::sagaId() const {
    return _params->isHardSaga ? BoSaga::HARD_SAGA_ID : BoSaga::MAIN_SAGA_ID;
}

void MapSelectorScreen::wire(Wiring& wiring) {
    ScreenCommon::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_progressController, "progressController");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    // Work that needs the fields above belongs in onInjected; initScreen and the helpers it calls
    // use none of them.
    wiring.postConstruct(&MapSelectorScreen::onInjected);
}

void MapSelectorScreen::initScreen() {
    ScreenCommon::initScreen();
    _freezeScrolling = !TutorialGate::instance().allowsMapSelectorScrolling();
    setupClassicContainer();

    addChild(createImage("background/bg_map_selector"))->setY(settingsContext().platformHeightOffet());
    const Ref<Image> bottomBar = addChild(createImage("background/frame_bottom_bar_map_selector"));
    bottomBar->setY(settingsContext().HEIGHT - bottomBar->height());
    _book = make<SelectorBook>(this, classicContainer, gpuJuggler);
    createButtons();
    _menuSettingsGroup = make<MenuSettingsGroup>(this);
    _cards = make<CardContainer>(gpuJuggler, SLOT_BAR);
    addChild(_cards->content());
    createCounters();

    // Registered after _cards exists, because handleTouch asks the container whether a transition
    // is running.
    on(TouchEvent::TOUCH, this, [this](const TouchData& data) { handleTouch(data, nullptr); });
    // Touches are ignored for the first 500 ms. The && can only release the lock, never set it
    // again; if the screen is frozen at that moment the lock stays on, and goToUnlockMap drops
    // both flags when its unlock ends.
    OneShotTimer::after(ARMING_MS, {this, [this] { _touchHandlerLock = _touchHandlerLock && _freeze; }});
}

void MapSelectorScreen::createButtons() {
    const std::string quest = _params->isHardSaga ? "hard" : "main";
    _backButton = addButton("button/back", {});
    _backButton->setVisible(!settingsContext().isMobileLayout());

    _mcEmptyButton = addButton("button/mc_empty", {0, MC_BUTTON_Y});
    _mcFullButton = addButton("button/mc_full", {0, MC_BUTTON_Y});
    // The right-hand buttons are laid out from the screen edge inwards, so their widths must be
    // known first. If both were 85 wide, the full button would start 94 units from the edge (9 +
    // 85) and the season button 189 (94 + 10 + 85).
    _mcFullButton->setX(settingsContext().WIDTH - MC_MARGIN - _mcFullButton->width());
    _mcFullButton->setVisible(false);
    // Empty and full button share one spot, so swapping their visibility is enough to change
    // state.
    _mcEmptyButton->setX(_mcFullButton->x());

    _seasonButton = addButton("button/button_ms_seasons_" + quest, {0, BUTTON_Y});
    _seasonButton->setX(_mcFullButton->x() - _seasonButton->width() - BUTTON_GAP);
    addLabel(_("Seasons"), {_seasonButton->x(), LABEL_Y, BUTTON_SIZE, BUTTON_SIZE});

    _sagaButton = addButton("button/button_ms_" + quest, {SAGA_BUTTON_X, BUTTON_Y});
    // The picture is that of the quest on show, but the label names the other one. Its box is two
    // BUTTON_SIZE wide and shifted left by half the button: for a button 85 wide it spans 37.5 to
    // 207.5, whose middle, 122.5, is also the middle of the button.
    _sagaLabel = addLabel(_params->isHardSaga ? _("Main Quest") : _("Legendary Quest"),
                          {SAGA_BUTTON_X - _sagaButton->width() / 2, LABEL_Y, 2 * BUTTON_SIZE, BUTTON_SIZE});
}

Ref<PictoButton> MapSelectorScreen::addButton(std::string id, Point position) {
    auto button = addChild(make<PictoButton>(std::move(id), PictoOptions{.sound = "ButtonPressed"}));
    button->setPosition(position);
    return button;
}

Ref<Sprite> MapSelectorScreen::addLabel(const std::string& text, const Rect& box) {
    auto label = addChild(Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), LABEL_SIZE, box,
                                               toLowerCase(text), {.vAlign = Text::BOTTOM}));
    // The labels lie over their buttons and would otherwise catch the taps meant for them.
    label->setTouchable(false);
    return label;
}

// Without F_FLAT_EPISODE the layout and both counters stay null. The other methods test only
// _counterLayout, so the three have to be created together.
void MapSelectorScreen::createCounters() {
    if (!settingsContext().F_FLAT_EPISODE) {
        return;
    }
    const Point topRight{settingsContext().WIDTH - COUNTER_MARGIN,
                         static_cast<double>(settingsContext().platformHeightOffet())};
    _counterLayout = make<BarCounterLayout>(topRight, classicContainer);
    _starCounter = addChild(make<StarCounter>(classicContainer));
    _globalStarCounter = addChild(make<GlobalStarCounter>(!_params->isHardSaga, classicContainer));
    _counterLayout->addBar(_starCounter);
    _counterLayout->addBar(_globalStarCounter);
}

void MapSelectorScreen::onInjected() {
    if (_counterLayout) {
        _counterLayout->init(_sessionModel);
    }
    const bool hasOtherQuest = _progressController->season().hardcoreUnlocked();
    _sagaButton->setVisible(hasOtherQuest);
    _sagaLabel->setVisible(hasOtherQuest);

    MessageBoxManager& popups = MessageBoxManager::instance();
    // A message box may already be open when the screen arrives, and its displaying event would
    // then have been missed.
    classicContainer->setVisible(popups.messageBoxCount() == 0);
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYING, this, [this] { classicContainer->setVisible(false); });
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, [this] {
        const MessageBoxManager& manager = MessageBoxManager::instance();
        // One box closing is not enough: the container stays hidden while another is open or the
        // sequencer still holds one, so it does not flash up between two boxes.
        if (manager.messageBoxCount() == 0 && !manager.sequencer()->hasMessageBox()) {
            classicContainer->setVisible(true);
        }
    });
}

Ref<BaseCard> MapSelectorScreen::addCard(const Ref<BaseCard>& card) {
    // The card's own listener holds the card weakly; a strong reference would form a cycle that
    // keeps the card alive.
    card->on(TouchEvent::TOUCH, this,
             [this, touched = Weak<BaseCard>(card)](const TouchData& data) { handleTouch(data, touched); });
    _cards->addCard(card);
    _firstCard = _cards->cardAt(0);
    return card;
}

void MapSelectorScreen::addBonusCard(int sagaId, int seasonOrder) {
    _tutoBonusCard = addCard(make<BonusCard>(sagaId, seasonOrder, &AnimationClock::main()));
    // Sent from a timer and not from within the call, so that the caller can finish adding the
    // other cards before listeners react.
    OneShotTimer::after(BONUS_ANNOUNCE_MS, {this, [this] { bubble(EVENT_BONUS_CARD_ADDED); }});
}

void MapSelectorScreen::addMap(const Ref<BoMap>& map, const Ref<BoMap>& previous, int sagaId, bool unlocked,
                               bool hasProgress) {
    const Card::Setup setup{.map = map,
                            .prevMap = previous,
                            .state = unlocked ? Card::UNLOCKED : Card::LOCKED,
                            .allStars = _progressController->mapStarProgress().getReachedMaxElementCount(map->id())};
    // A map whose start date lies ahead gets the early unlock card, unless the player already has
    // progress on it. With a start at 1000, a clock at 999 gives that card and a clock at 1000 the
    // plain one. The locked state in setup is decided separately and goes to either kind.
    if (Time::universal() < map->startDateTs() && !hasProgress) {
        addCard(make<EarlyUnlockCard>(sagaId, gpuJuggler, setup, classicContainer));
    } else {
        addCard(make<Card>(sagaId, gpuJuggler, setup));
    }
}

// A following season with an available map always yields a SeasonDeck, unlocked only if lastMap
// closes its season and everything is complete. Failing that, an incomplete deck gets no end card,
// and a complete one gets a coming soon card for the season or for the next map. A null lastMap,
// from an empty season, can only lead to ComingSoonCard or null.
Ref<BaseCard> MapSelectorScreen::addExtraEndCard(int sagaId, const Ref<BoMap>& lastMap, bool allComplete) {
    const Ref<BoSeason> season = lastMap ? SeasonState::seasonIdToSeason(lastMap->seasonId()) : nullptr;
    const bool closesSeason = lastMap && StaticData::instance().maps().isLastSeasonMap(lastMap);
    if (lastMap && SeasonState::hasNextSeasonAvailableMap(SeasonState::sagaIdToSaga(lastMap->sagaId()), season)) {
        return addCard(make<SeasonDeck>(lastMap->sagaId(), season, gpuJuggler, classicContainer,
                                        closesSeason && allComplete ? Card::UNLOCKED : Card::LOCKED));
    }
    if (!allComplete) {
        return nullptr;
    }
    return closesSeason ? addCard(make<SeasonComingSoonCard>(sagaId, season, gpuJuggler))
                        : addCard(make<ComingSoonCard>(sagaId, gpuJuggler));
}

void MapSelectorScreen::initSelector() {
    // Listeners go on before the container's initSelector, so a card update sent during that call
    // still reaches onCardUpdate.
    _cards->on(CardContainer::EVENT_CARD_UPDATE, this, &MapSelectorScreen::onCardUpdate);
    _cards->on(CardContainer::EVENT_CARD_DISPLAYED, this, [this] { bubble(CardContainer::EVENT_CARD_DISPLAYED); });
    _cards->initSelector();
    _slotSelectorView = _cards->slotSelectorView();
}

void MapSelectorScreen::onCardUpdate(const Ref<BaseCard>& card) {
    // Stored before the early return, since tap handling compares against _currentCard even when
    // there are no counters.
    _currentCard = card;
    if (!_counterLayout) {
        return;
    }
    const Ref<BoSaga> saga = SeasonState::sagaIdToSaga(sagaId());
    const Ref<BoSeason> season = SeasonState::seasonIdToSeason(_params->seasonId);
    const Ref<BonusBoxModel> box = _bonusContentFactory->getBonusBoxBySagaAndSeason(saga, season);
    // The season total includes the bonus box: 30 stars on maps and 5 in the box give 35. The
    // global counter shows this sum for either kind of card, while the star counter shows it only
    // on the bonus card and otherwise the stars of the current map.
    const int stars =
        _progressController->season().starsCount(saga, season) + _progressController->bonusbox().starsCount(box);
    const bool hasStars = card.is<BonusCard>() || card.is<Card>();
    _starCounter->setVisible(hasStars);
    _globalStarCounter->setVisible(hasStars);
    if (card.is<BonusCard>()) {
        _starCounter->update(stars, SeasonState::starsMax(saga, season) + BonusBoxState::maxStars(box), false,
                             BONUS_COUNTER_WIDTH);
    } else if (hasStars) {
        _starCounter->update(_progressController->map().starsCount(card->tag()), MapState::starsMax(), false,
                             MAP_COUNTER_WIDTH);
    }
    _globalStarCounter->update(stars, 0);
}

void MapSelectorScreen::updateSagaTitle(std::string_view text) {
    if (_sagaTitle) {
        _sagaTitle->removeAndDispose();
    }
    _sagaTitle = addChild(
        Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), SAGA_TITLE_SIZE, SAGA_TITLE, toLowerCase(text)));
    // SAGA_TITLE is given without the platform offset, so it is added afterwards; an offset of 20
    // moves the top of the box from 94 to 114.
    _sagaTitle->moveBy(0, settingsContext().platformHeightOffet());
}

// Holds one counter at a time. As a child of classicContainer it disappears along with it while
// message boxes are open.
void MapSelectorScreen::addMsgCounter(const Ref<DisplayObject>& counter) {
    removeMsgCounter();
    _msgCounter = classicContainer->addChild(counter);
    _msgCounter->setPosition(_mcFullButton->position());
}

void MapSelectorScreen::removeMsgCounter() {
    if (_msgCounter) {
        // The field is emptied before the counter is detached, so a nested call finds nothing left
        // to remove.
        std::exchange(_msgCounter, nullptr)->removeFromParent();
    }
}

// Swap parameters replace the usual transition with a plain wait of half a second. done runs
// before the swap's own callback, and the lambda keeps the parameters alive until then.
void MapSelectorScreen::directTransitionStart(const Callback<>& done) {
    const auto swap = _params.as<MapSelectorScreenSwapParams>();
    if (!swap) {
        ScreenCommon::directTransitionStart(done);
        return;
    }
    AnimationClock::main().delayedCall(SWAP_SECONDS, {this, [swap, done] {
                                                          done();
                                                          swap->callback.consume();
                                                      }});
}

void MapSelectorScreen::transitionStartLoading(const Callback<>& done) {
    MainContext::instance().hideSplash(_dispatcher);
    ScreenCommon::transitionStartLoading(done);
}

void MapSelectorScreen::dispose() {
    // _cards is null if initScreen never ran, and disposed() makes a second call skip this block.
    // The message box manager outlives the screen, so its listeners have to be taken off here.
    if (_cards && !disposed()) {
        MessageBoxManager::instance().offAll(this);
        _cards->dispose();
    }
    // Detached before the base class disposes the screen, so the counter is no longer among its
    // children by then.
    removeMsgCounter();
    disposeAndReset(_counterLayout);
    disposeAndReset(_menuSettingsGroup);
    ScreenCommon::dispose();
}

}
