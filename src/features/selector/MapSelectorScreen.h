#pragma once

#include "features/map/IMessageCenterScreen.h"
#include "features/selector/CardContainer.h"
#include "features/selector/MapSelectorScreenParams.h"
#include "platform/inject/Injected.h"
#include "ui/screens/ScreenCommon.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline domain {
class BonusContentFactory;
class GameModel;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class BarCounterLayout;
class BaseBarCounter;
class MenuSettingsGroup;
class SelectorBook;

/// The episodes of one season as a deck of cards on a book. Its mediator fills the deck, and turns "change_map",
/// "change_bonus" and "change_season" into routes.
class MapSelectorScreen final : public ScreenCommon, public IMessageCenterScreen {
public:
    using Params = MapSelectorScreenParams;

    static constexpr EventType<> EVENT_BONUS_CARD_ADDED{"evBonusCardAdded"};
    /// The sideways travel that makes a swipe.
    static constexpr double SWIPE_SENSIBILITY = 33;

    explicit MapSelectorScreen(const Ref<Params>& params);

    void wire(Wiring& wiring) override;
    void initScreen() override;
    void directTransitionStart(const Callback<>& done) override;
    void transitionStartLoading(const Callback<>& done) override;
    void dispose() override;

    // Filling the deck, in this order

    void addBonusCard(int sagaId, int seasonOrder);
    void addMap(const Ref<BoMap>& map, const Ref<BoMap>& previous, int sagaId, bool unlocked, bool hasProgress);
    /// The deck of the next season, a card that says more is coming, or none.
    Ref<BaseCard> addExtraEndCard(int sagaId, const Ref<BoMap>& lastMap, bool allComplete);
    void initSelector();
    void updateSagaTitle(std::string_view text);

    // Moving

    void goToMap(int mapId, double seconds = CardContainer::MOVE_SECONDS, bool firstPlacement = false);
    void goToNextMap() { _cards->next(); }
    void goToPreviousMap() { _cards->prev(); }
    /// Takes no touches while it slides to the card and unlocks it.
    void goToUnlockMap(int mapId, const Callback<>& done, bool unlock = true);
    /// Plays the answer of the launched card, or of the one named, again. Without a completion the launch is cancelled.
    void resumeActivate(const Callback<>& done = {}, std::optional<int> mapId = std::nullopt);
    void setFreeze(bool frozen) { _freeze = frozen; }
    void setFreezeScrolling(bool frozen) { _freezeScrolling = frozen; }

    const Ref<Params>& params() const { return _params; }
    int sagaId() const;
    bool launching() const { return _launching; }
    Ref<BaseCard> getCard(int mapId) const { return _cards->mapIdToCard(mapId); }
    const Ref<BaseCard>& currentCard() const { return _currentCard; }
    const Ref<BaseCard>& firstCard() const { return _firstCard; }
    const Ref<BaseCard>& tutoBonusCard() const { return _tutoBonusCard; }
    int currentMapIndex() const { return _cards->currentIndex(); }
    const Ref<SlotSelectorView>& slotSelectorView() const { return _slotSelectorView; }
    const Ref<PictoButton>& backButton() const { return _backButton; }
    const Ref<PictoButton>& sagaButton() const { return _sagaButton; }
    const Ref<PictoButton>& seasonButton() const { return _seasonButton; }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }

    Ref<PictoButton> mcEmptyButton() const override { return _mcEmptyButton; }
    Ref<PictoButton> mcFullButton() const override { return _mcFullButton; }
    void addMsgCounter(const Ref<DisplayObject>& counter) override;
    void removeMsgCounter() override;
    void refreshLayout() override {}

private:
    void onInjected();
    void createButtons();
    Ref<PictoButton> addButton(std::string id, Point position);
    Ref<Sprite> addLabel(const std::string& text, const Rect& box);
    void createCounters();
    Ref<BaseCard> addCard(const Ref<BaseCard>& card);
    void onCardUpdate(const Ref<BaseCard>& card);

    /// The card is empty for the screen itself.
    void handleTouch(const TouchData& data, const Ref<BaseCard>& card);
    void onCardTapped(const Ref<BaseCard>& card);
    void launch(const Ref<BaseCard>& card);
    void validateLaunchedCard();
    void cancelLaunch();
    void openLaunchedCard();

    Injected<EventDispatcher> _dispatcher;
    Injected<ProgressController> _progressController;
    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;

    Ref<Params> _params;
    Ref<SelectorBook> _book;
    Ref<CardContainer> _cards;
    Ref<BaseCard> _currentCard;
    Ref<BaseCard> _firstCard;
    Ref<BaseCard> _tutoBonusCard;
    Ref<BaseCard> _launchedCard;
    Ref<SlotSelectorView> _slotSelectorView;
    Ref<PictoButton> _backButton;
    Ref<PictoButton> _sagaButton;
    Ref<PictoButton> _seasonButton;
    Ref<PictoButton> _mcEmptyButton;
    Ref<PictoButton> _mcFullButton;
    Ref<MenuSettingsGroup> _menuSettingsGroup;
    Ref<Sprite> _sagaLabel;
    Ref<Sprite> _sagaTitle;
    Ref<DisplayObject> _msgCounter;
    Ref<BarCounterLayout> _counterLayout;
    Ref<BaseBarCounter> _starCounter;
    Ref<BaseBarCounter> _globalStarCounter;

    std::optional<Point> _onTouchPoint;
    bool _touchHandlerLock = true;
    bool _freeze = false;
    bool _freezeScrolling = false;
    bool _launching = false;
};

}
