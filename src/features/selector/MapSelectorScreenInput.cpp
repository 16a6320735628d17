/*
 * Turns touches into swipes, slides and launches, and moves the deck on behalf of callers. A
 * launch runs as a chain of callbacks: onCardTapped, launch, validateLaunchedCard, resumeActivate,
 * then cancelLaunch for a locked card or openLaunchedCard, which ends in a bubbled game event.
 * _launchedCard carries the card through that chain. resumeActivate, cancelLaunch and
 * openLaunchedCard check disposed() because an animation may end after the screen has gone.
 */
#include "features/selector/MapSelectorScreen.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/player/GameModel.h"
#include "domain/progress/SeasonState.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/selector/SelectorBook.h"
#include "features/selector/cards/Card.h"
#include "features/selector/cards/SeasonCards.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/input/TouchEvents.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double BUTTON_BAR_HEIGHT = 85;
constexpr double UNLOCK_SLIDE_SECONDS = 1.5;
// Longer than the slide, so the unlock starts 0.3 seconds after the card has arrived.
constexpr double UNLOCK_DELAY_SECONDS = 1.8;

}

void MapSelectorScreen::goToMap(int mapId, double seconds, bool firstPlacement) {
    // The container gets a refresh only for the first, immediate placement of a screen opened with
    // swap parameters; any later move passes false.
    const bool swapped = seconds == 0 && firstPlacement && _params.is<MapSelectorScreenSwapParams>();
    _cards->setCurrentFromMapId(mapId, seconds, swapped && _params->isRefresh);
}

void MapSelectorScreen::goToUnlockMap(int mapId, const Callback<>& done, bool unlock) {
    if (disposed()) {
        return;
    }
    _freeze = true;
    goToMap(mapId, UNLOCK_SLIDE_SECONDS);
    const Callback<> finish{this, [this, done] {
                                if (!disposed()) {
                                    // Clears the start-up lock too, which its timer leaves on if
                                    // it fires during the freeze. Both go before done, so done
                                    // finds the screen responsive. On a disposed screen done is
                                    // not called.
                                    _freeze = _touchHandlerLock = false;
                                    done();
                                }
                            }};
    AnimationClock::main().delayedCall(UNLOCK_DELAY_SECONDS, {this, [this, mapId, unlock, finish] {
                                                                  if (unlock && !disposed()) {
                                                                      getCard(mapId)->unlock(finish);
                                                                  } else {
                                                                      finish();
                                                                  }
                                                              }});
}

// A card hears a touch before the screen does. Whichever uses it forgets its start, which leaves nothing to the other.
void MapSelectorScreen::handleTouch(const TouchData& data, const Ref<BaseCard>& card) {
    const std::optional<Touch> touch = getTouch(data);
    if (!touch || _touchHandlerLock || _freeze || _cards->hasActiveTransition() ||
        MessageBoxManager::instance().messageBoxCount() > 0) {
        return;
    }
    const Point point = touch->locationIn(this);
    if (touch->phase == TouchPhase::Began) {
        // A touch that begins in the bottom 85 units leaves no start point, so it can become
        // neither swipe nor tap. On a screen 768 high, y = 683 still counts as deck and 684 does
        // not.
        const bool onDeck = point.y <= settingsContext().HEIGHT - BUTTON_BAR_HEIGHT;
        _onTouchPoint = onDeck ? std::optional(point) : std::nullopt;
    } else if (touch->phase == TouchPhase::Moved && _onTouchPoint && !_freezeScrolling) {
        // From a start at x = 400, reaching 433 goes to the previous card and 367 to the next,
        // while 432 does nothing and can still end as a tap. Forgetting the start first limits a
        // touch to one swipe.
        if (const double travel = point.x - _onTouchPoint->x; std::abs(travel) >= SWIPE_SENSIBILITY) {
            _onTouchPoint.reset();
            travel > 0 ? goToPreviousMap() : goToNextMap();
        }
    } else if (touch->phase == TouchPhase::Ended && std::exchange(_onTouchPoint, std::nullopt) && card) {
        onCardTapped(card);
    }
}

void MapSelectorScreen::onCardTapped(const Ref<BaseCard>& card) {
    // A Card launches only when it is the current one. A card of another kind launches when the
    // current card is not a Card either; with a Card in front, the tap slides to it instead.
    if (card.is<Card>() ? card == _currentCard : !_currentCard.is<Card>()) {
        launch(card);
    } else if (TutorialGate::instance().allowsMapSelectorScrolling()) {
        goToMap(CardContainer::cardToMapId(card));
    }
}

void MapSelectorScreen::launch(const Ref<BaseCard>& card) {
    // While the tutorial holds scrolling back, launches are refused in the main saga only.
    if (!TutorialGate::instance().allowsMapSelectorScrolling() && _gameModel->currentSaga()->isMain()) {
        return;
    }
    // Touch stays off for the rest of the launch; cancelLaunch turns it back on.
    setTouchable(false);
    _launchedCard = card;
    _launching = true;
    _cards->hideBadges({this, &MapSelectorScreen::validateLaunchedCard});
}

void MapSelectorScreen::validateLaunchedCard() {
    if (_launchedCard->state() == BaseCard::LOCKED) {
        // No completion is passed, so the card plays its answer and the launch ends in
        // cancelLaunch.
        resumeActivate();
        return;
    }
    if (_launchedCard->allowFadeAllCardOnValidate()) {
        _cards->fadeAllCardsExcept(_launchedCard);
    }
    resumeActivate({this, &MapSelectorScreen::openLaunchedCard});
}

void MapSelectorScreen::resumeActivate(const Callback<>& done, std::optional<int> mapId) {
    if (!_cards || disposed()) {
        return;
    }
    if (mapId) {
        // An id without a card leaves _launchedCard null, and then neither the animation nor done
        // runs.
        _launchedCard = getCard(*mapId);
    }
    if (_launchedCard) {
        _launchedCard->playValidateAnimation(done ? done : Callback<>(this, &MapSelectorScreen::cancelLaunch));
    }
}

// _launchedCard is kept, so a later resumeActivate without an id can replay the same card.
void MapSelectorScreen::cancelLaunch() {
    _freeze = false;
    if (parent() && !disposed()) {
        setTouchable(true);
        _launching = false;
        _cards->displayBadges();
    }
}

void MapSelectorScreen::openLaunchedCard() {
    if (disposed()) {
        return;
    }
    // A season deck leads to another selector, so it skips the book and asks for the season after
    // its own.
    if (const auto deck = _launchedCard.as<SeasonDeck>()) {
        _dispatcher->bubble(GameEvent::CHANGE_SEASON, {deck->sagaId(), SeasonState::nextSeason(deck->season())->id()});
        return;
    }
    _book->open(_launchedCard, _sagaTitle, {this, [this] {
                                                if (disposed()) {
                                                    return;
                                                }
                                                if (_launchedCard->cardOpType() == BaseCard::OP_OPEN_BONUS) {
                                                    _dispatcher->bubble(GameEvent::CHANGE_BONUS);
                                                } else {
                                                    _dispatcher->bubble(GameEvent::CHANGE_MAP, _launchedCard->tag());
                                                }
                                            }});
}

}
