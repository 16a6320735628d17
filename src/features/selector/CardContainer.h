#pragma once

#include "features/selector/HSlide.h"
#include "features/selector/cards/BaseCard.h"
#include "ui/widgets/slots/SlotSelectorView.h"

namespace quarrow::inline features {

/// The carousel: a strip of cards that slides to the current one, with its title above and a row of slots below.
/// A card is named by its map's id, the bonus card by BonusCard::FAKE_MAP_ID and any other by LAST_CARD.
class CardContainer final : public EventDispatcher {
public:
    /// Sent as a move starts, with the card that is now current.
    static constexpr EventType<Ref<BaseCard>> EVENT_CARD_UPDATE{"evCardUpdate"};
    /// Sent when it has ended.
    static constexpr EventType<> EVENT_CARD_DISPLAYED{"evCardDisplayed"};
    static constexpr int LAST_CARD = -1;
    static constexpr double CARD_GAP = 508;
    static constexpr double MOVE_SECONDS = 0.5;

    CardContainer(const Ref<AnimationClock>& juggler, Point slotBarPosition)
        : _juggler(juggler), _slotBarPosition(slotBarPosition) {}

    void addCard(const Ref<BaseCard>& card);
    /// Builds the slot bar, after the last card.
    void initSelector();

    /// Does nothing for the current card, or for a map without a card.
    void setCurrentFromMapId(int mapId, double seconds = MOVE_SECONDS, bool instantTitle = false);
    void next();
    void prev();

    Ref<BaseCard> mapIdToCard(int mapId) const;
    static int cardToMapId(const Ref<BaseCard>& card);
    /// Empty for an index out of range.
    Ref<BaseCard> cardAt(int index) const;
    int currentIndex() const { return _slots->currentIndex(); }
    Ref<BaseCard> currentCard() const { return cardAt(currentIndex()); }
    int length() const { return _slots->slotCount(); }
    const Ref<Sprite>& content() const { return _content; }
    const Ref<HSlide>& cardsContainer() const { return _strip; }
    const Ref<SlotSelectorView>& slotSelectorView() const { return _slotBar; }

    bool hasActiveTransition() const { return _hidingBadges || _validated; }
    /// The carousel takes no more moves after this.
    void fadeAllCardsExcept(const Ref<BaseCard>& card);
    /// Also ends the slide at once.
    void hideBadges(const Callback<>& done = {});
    void displayBadges();
    void dispose() override;

private:
    void construct() override;
    void createFriendTab();
    void onSlotChanged();
    void onSlideComplete();
    void hideBadgesOfCurrentCard(const Callback<>& done);
    void changeTitle();
    double restingX() const;

    Ref<AnimationClock> _juggler;
    Point _slotBarPosition;
    const Ref<Sprite> _content = make<Sprite>();
    /// Holds the badges of friends, and so stays folded away.
    const Ref<Sprite> _friendTab = make<Sprite>();
    const Ref<HSlide> _strip = make<HSlide>();
    const Ref<Sprite> _title = make<Sprite>();
    const Ref<SlotSelector> _slots = make<SlotSelector>();
    Ref<SlotSelectorView> _slotBar;
    double _moveSeconds = MOVE_SECONDS;
    bool _instantTitle = false;
    bool _hidingBadges = false;
    bool _validated = false;
};

}
