/*
 * Declares the menu as both a Screen and an IMessageCenterScreen, so message code can reach the
 * two mc buttons and the message counter without knowing the rest of the menu. Lives, gems and
 * layout choices are pushed in through setters, and the getters hand the buttons and counters out
 * to callers. The three layout flags are passed in by applyLayout, while refreshLayout takes no
 * arguments and so depends on what the object already holds.
 */
#pragma once

#include "features/map/IMessageCenterScreen.h"
#include "features/map/MapScreenParams.h"
#include "platform/inject/Injected.h"
#include "ui/screens/Screen.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline ui {
class MenuHpCounter;
class MenuPpCounter;
}

namespace quarrow::inline features {

class IconBarController;
class MenuSettingsGroup;

/// The menu bar that lies over a map or a bonus page: gems, lives and the ways onward.
class MapMenuScreen final : public Screen, public IMessageCenterScreen {
public:
    using Params = MapMenuParams;
    // Numbering starts at 1, so CANVAS_LAYOUT is 2 and a zero value matches neither layout.
    enum Layout { MOBILE_LAYOUT = 1, CANVAS_LAYOUT };

    explicit MapMenuScreen(const Ref<Params>& params);
    ~MapMenuScreen() override;

    void wire(Wiring& wiring) override;
    void initScreen() override;
    void dispose() override;

    void setLayout(Layout layout);
    void applyLayout(bool hasMessage, bool hasLike, bool hasStuckFriends);
    void refreshLayout() override;
    // The counter is made by the caller and handed in, which is why it is a plain DisplayObject
    // here.
    void addMsgCounter(const Ref<DisplayObject>& counter) override;
    void removeMsgCounter() override;

    void setHp(int lives);
    void setHpMax(int lives);
    void setNextHpText(std::string text);
    void setAddHpButtonVisibility(bool visible);
    void setPp(int gems);

    // These two return a new Ref because they override the interface. The getters below return a
    // reference to the member itself, so a caller that must outlive this screen should copy the
    // Ref.
    Ref<PictoButton> mcEmptyButton() const override { return _mcEmptyButton; }
    Ref<PictoButton> mcFullButton() const override { return _mcFullButton; }
    /// Web edition only.
    const Ref<PictoButton>& backButton() const { return _backButton; }
    const Ref<PictoButton>& mapButton() const { return _mapButton; }
    const Ref<PictoButton>& treasureButton() const { return _treasureButton; }
    const Ref<PictoButton>& communityButton() const { return _communityButton; }
    const Ref<PictoButton>& likeButton() const { return _likeButton; }
    const Ref<PictoButton>& giftButton() const { return _giftButton; }
    const Ref<PictoButton>& inviteButton() const { return _inviteButton; }
    const Ref<Sprite>& buttonsContainer() const { return _buttonsContainer; }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }
    const Ref<MenuHpCounter>& menuHpCounter() const { return _menuHpCounter; }
    const Ref<MenuPpCounter>& menuPpCounter() const { return _menuPpCounter; }

private:
    void construct() override;
    void createIconBar();
    void createButtons();
    void fillButtonsContainer();
    void addCounters();
    void arrangeRow();
    void placeMsgCounter();
    void onPopupShowing();
    void onNoMorePopups();

    Ref<Params> _params;
    Ref<Image> _topFrame;
    Ref<Image> _bottomFrame;
    Ref<Sprite> _buttonsContainer;
    Ref<MenuHpCounter> _menuHpCounter;
    Ref<MenuPpCounter> _menuPpCounter;
    Ref<PictoButton> _backButton;
    Ref<PictoButton> _mcEmptyButton;
    Ref<PictoButton> _mcFullButton;
    Ref<PictoButton> _mapButton;
    Ref<PictoButton> _treasureButton;
    Ref<PictoButton> _giftButton;
    Ref<PictoButton> _inviteButton;
    Ref<PictoButton> _likeButton;
    Ref<PictoButton> _communityButton;
    Ref<PictoButton> _shopButton;
    Ref<MenuSettingsGroup> _menuSettingsGroup;
    Ref<DisplayObject> _msgCounter;
    Ref<IconBarController> _iconBar;
    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;

    // Same three facts as the arguments of applyLayout; all start false, so a new menu assumes no
    // message, like or stuck friend.
    bool _hasMessage = false;
    bool _hasLike = false;
    bool _hasStuckFriends = false;
};

}
