/*
 * Runs a carousel in which the strip of cards moves and the current card comes to rest at a fixed
 * place. The slot selector holds the cards and the current index, so a change of slot, whatever
 * caused it, reaches onSlotChanged(), which starts the slide and the title fade. When the slide
 * ends, onSlideComplete() shows the card's badges. next() and prev() are refused while badges are
 * being hidden, and for good once fadeAllCardsExcept() has run.
 */
#include "features/selector/CardContainer.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/selector/MapSelectorSlotSelectorView.h"
#include "features/selector/cards/SeasonCards.h"
#include "features/selector/cards/SpecialCards.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/utils/Strings.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

namespace quarrow::inline features {
namespace {

constexpr double CURRENT_CARD_X = 338;
constexpr double CONTAINER_Y = 164;
constexpr double FRIEND_TAB_Y = 543;
constexpr double FRIEND_TAB_INSET = 36;
constexpr double FRIEND_TAB_MIDDLE = 189;
constexpr double FRIEND_TAB_HEIGHT = 84;
constexpr Rect TITLE_RECT{171, 69, 757, 32};
constexpr double TITLE_FADE_SECONDS = 0.5;

std::string titleOf(const Ref<BaseCard>& card) {
    if (card.is<BonusCard>()) {
        return _("Bonus episodes");
    }
    if (const auto deck = card.as<BaseSeasonCard>()) {
        // A season card shows order() + 1 as its number. From FIRST_UNANNOUNCED_SEASON on there is
        // no number to announce, so the title invites a tap or click instead.
        if (const int next = deck->season()->order() + 1; next < SeasonComingSoonCard::FIRST_UNANNOUNCED_SEASON) {
            return Z_("Season\u00A0%1 episodes", next);
        }
        return settingsContext().isMobileLayout() ? _("Tap here!") : _("Click here!");
    }
    // A card without a tag gives an empty text, which changeTitle() takes as no title.
    return card->tag() ? card->tag()->label() : "";
}

}

void CardContainer::construct() {
    EventDispatcher::construct();
    createFriendTab();
    // The strip starts one WIDTH to the right, and the first selection moves it to its resting
    // place.
    _content->addChild(_strip)->setX(settingsContext().WIDTH);
    _content->addChild(_title)->setY(settingsContext().platformHeightOffet());
    _slots->on(SlotSelector::SLOT_CHANGED, this, &CardContainer::onSlotChanged);
}

// Builds the tab from a left end, a middle stretched to a fixed width and a right end. It is
// transparent and has no height, yet its position and width still give displayBadges() the area
// for the badges.
void CardContainer::createFriendTab() {
    const Ref<Image> left = _friendTab->addChild(createImage("cards/friend_frame_l"));
    const Ref<Image> middle = _friendTab->addChild(createImage("cards/frame_friend_m"));
    middle->setX(left->width());
    middle->setWidth(FRIEND_TAB_MIDDLE);
    _friendTab->addChild(createImage("cards/friend_frame_r"))->setX(middle->x() + FRIEND_TAB_MIDDLE);
    _friendTab->setAlpha(0);
    _friendTab->setScaleY(0);
    _content->addChild(_friendTab)->setTouchable(false);
}

void CardContainer::addCard(const Ref<BaseCard>& card) {
    const Point offset = card->customOffset();
    // length() is the new card's index only until addElement() runs, so the position is set first.
    // The third card has index 2 and lies at 2 * 508 = 1016, plus its own offset.
    card->setPosition(CARD_GAP * length() + offset.x, CONTAINER_Y + settingsContext().platformHeightOffet() + offset.y);
    _slots->addElement(_strip->addChild(card));
}

void CardContainer::initSelector() {
    _slotBar = _content->addChild(make<MapSelectorSlotSelectorView>(_slots, _slotBarPosition));
}

void CardContainer::setCurrentFromMapId(int mapId, double seconds, bool instantTitle) {
    // Both settings are stored before the selection because onSlotChanged() and changeTitle() read
    // them from the fields.
    _moveSeconds = seconds;
    _instantTitle = instantTitle;
    // The bonus card is looked up by place, not by id, so it has to be the first card added.
    if (const Ref<BaseCard> card = mapId == BonusCard::FAKE_MAP_ID ? cardAt(0) : mapIdToCard(mapId)) {
        _slots->selectElement(_slots->getIndexOfSlotItem(card));
    }
}

void CardContainer::next() {
    if (!hasActiveTransition()) {
        _slots->gotoNextItem();
    }
}

void CardContainer::prev() {
    if (!hasActiveTransition()) {
        _slots->gotoPreviousItem();
    }
}

Ref<BaseCard> CardContainer::cardAt(int index) const {
    const Ref<SlotModel> slot = _slots->getSlotAt(index);
    return slot ? slot->item().as<BaseCard>() : nullptr;
}

// An empty card and a card without a tag both give LAST_CARD, so that id does not tell such cards
// apart.
int CardContainer::cardToMapId(const Ref<BaseCard>& card) {
    if (card.is<BonusCard>()) {
        return BonusCard::FAKE_MAP_ID;
    }
    return card && card->tag() ? card->tag()->id() : LAST_CARD;
}

// Any negative id except the bonus card's stands for the last card. For other ids the first match
// wins, and the result is empty if there is none.
Ref<BaseCard> CardContainer::mapIdToCard(int mapId) const {
    if (mapId < 0 && mapId != BonusCard::FAKE_MAP_ID) {
        return cardAt(length() - 1);
    }
    for (int index = 0; index < length(); ++index) {
        if (cardToMapId(cardAt(index)) == mapId) {
            return cardAt(index);
        }
    }
    return nullptr;
}

// The strip moves left by one gap per index, which cancels the card's own place on it. For index 2
// this gives 338 - 1016 = -678, and the card at 1016 appears at 338.
double CardContainer::restingX() const {
    return CURRENT_CARD_X - CARD_GAP * currentIndex();
}

void CardContainer::onSlotChanged() {
    // A move without duration is a jump and makes no sound.
    if (_moveSeconds > 0) {
        SoundManager::instance().PlaySound("CardSwitch");
    }
    // A hide that was under way belonged to the card just left. With the flag still set,
    // displayBadges() would refuse the new card.
    _hidingBadges = false;
    _juggler->killTweensOf(_strip);
    _juggler->tween(_strip)
        .to(prop::x, restingX())
        .over(_moveSeconds)
        .ease(Ease::CubicInOut)
        .onComplete({this, &CardContainer::onSlideComplete});
    changeTitle();
    bubble(EVENT_CARD_UPDATE, currentCard());
}

void CardContainer::onSlideComplete() {
    // The tab must be in place before displayBadges(), which passes its x on to the card.
    _friendTab->setX(CURRENT_CARD_X + FRIEND_TAB_INSET);
    displayBadges();
    // A duration given to setCurrentFromMapId() ends with its slide; later moves use the default
    // again.
    _moveSeconds = MOVE_SECONDS;
    bubble(EVENT_CARD_DISPLAYED);
}

void CardContainer::changeTitle() {
    const double seconds = _instantTitle ? 0 : TITLE_FADE_SECONDS;
    _juggler->killTweensOf(_title);
    _juggler->tween(_title)
        .to(prop::alpha, 0)
        .over(_title->alpha() * seconds)
        .ease(Ease::Linear)
        .onComplete({this, [this, seconds] {
                         _title->removeAndDisposeChildren();
                         // The card is read when the fade-out ends, not when it starts, so the
                         // text belongs to the card that is current by then. Without a text the
                         // title stays transparent.
                         if (const std::string text = titleOf(currentCard()); !text.empty()) {
                             _title->addChild(Text::create(FontDefs::toFontName(FontDefs::BDCS_WLB) + "_20", TITLE_RECT,
                                                           Algo::removeEndOfStringDot(text)));
                             _juggler->tween(_title).to(prop::alpha, 1).over(seconds).ease(Ease::Linear);
                         }
                     }});
}

void CardContainer::fadeAllCardsExcept(const Ref<BaseCard>& card) {
    // Nothing in this class clears the flag again, so hasActiveTransition() stays true from here
    // on.
    _validated = true;
    for (int index = 0; index < length(); ++index) {
        if (cardAt(index) != card) {
            cardAt(index)->playSoftDisapear();
        }
    }
}

void CardContainer::hideBadges(const Callback<>& done) {
    // The slide is stopped and the strip put at its end position, so the badges leave from a card
    // that is at rest.
    _juggler->killTweensOf(_strip);
    _strip->setX(restingX());
    hideBadgesOfCurrentCard(done);
}

void CardContainer::displayBadges() {
    const Ref<BaseCard> card = currentCard();
    if (_hidingBadges || !card) {
        return;
    }
    // While the tutorial blocks scrolling, the badges are hidden instead of shown.
    if (!TutorialGate::instance().allowsMapSelectorScrolling()) {
        hideBadgesOfCurrentCard({});
        return;
    }
    _friendTab->setY(FRIEND_TAB_Y + settingsContext().platformHeightOffet() + card->friendTabYDelta());
    card->displayUserBadges({_friendTab->x(), _friendTab->y(), _friendTab->width(), FRIEND_TAB_HEIGHT});
}

void CardContainer::hideBadgesOfCurrentCard(const Callback<>& done) {
    const Ref<BaseCard> card = currentCard();
    if (!card) {
        done();
        return;
    }
    // Set before the call, so that a callback that runs at once still leaves the flag cleared.
    _hidingBadges = true;
    card->hideBadges({this, [this, done] {
                          _hidingBadges = false;
                          // The hide may end after the carousel is disposed, and done is then
                          // dropped.
                          if (!disposed()) {
                              done();
                          }
                      }});
}

void CardContainer::dispose() {
    // The tweens go first because they move objects that the next lines dispose.
    _juggler->killTweensOf(_strip);
    _juggler->killTweensOf(_title);
    _content->removeAndDispose();
    _slots->dispose();
    EventDispatcher::dispose();
}

}
