#pragma once

#include "features/gridflow/endstep/StepEndFormater.h"
#include "lumo/messagebox/IMessageBox.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class GameModel;
class MobileBuyableItemInfo;
}

namespace quarrow::inline ui {
class ClassicButtonHelper;
}

namespace quarrow::inline features {

/// Offers to continue a lost grid for gems. It dims the grid screen from within, so that the gem counter can stand
/// above the shade and lead to the bank.
class ContinueOffer final : public Sprite {
public:
    struct Actions {
        /// The purchase is being asked for, and has been made.
        Callback<> onBuying;
        Callback<> onBought;
        Callback<> onGiveUp;
    };

    ContinueOffer(const Ref<StepEndFormater>& formater, const Ref<BoContinue>& item, Actions actions)
        : _formater(formater), _item(item), _actions(std::move(actions)) {}

    void wire(Wiring& wiring) override;
    /// Due once it is on the stage.
    void open(double shadeAlpha);
    /// Fades the button in beside the one that buys.
    void showVideoButton(const Ref<Sprite>& button) const;
    /// Also gives the grid screen its counter back.
    void dispose() override;

private:
    /// Where the gem counter came from.
    struct CounterHome {
        Weak<Sprite> parent;
        Point position;
        double alpha = 1;
    };

    Ref<Sprite> createContinueButton() const;
    void liftCounter();
    void buy();
    void giveUp();
    void onPopupAdded(const Ref<IMessageBox>& popup);
    void showShade(bool visible);

    Ref<StepEndFormater> _formater;
    Ref<BoContinue> _item;
    Actions _actions;
    Injected<EventDispatcher> _dispatcher;
    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Ref<MobileBuyableItemInfo> _good;
    Ref<ClassicButtonHelper> _buttons;
    Ref<Sprite> _continueButton;
    Ref<Sprite> _giveUpButton;
    Ref<DisplayObject> _shade;
    std::optional<CounterHome> _counterHome;
    bool _buying = false;
};

}
