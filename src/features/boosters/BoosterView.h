#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "platform/events/Event.h"
#include "platform/inject/Injected.h"
#include "ui/widgets/SpritePictoButton.h"

namespace quarrow::inline features {

/// The button of one booster, with the number owned. It announces its activations; the panel's mediator acts on them.
class BoosterView final : public SpritePictoButton {
public:
    static constexpr double COOLDOWN_BOOSTER_USE = 1000;

    BoosterView(const Ref<BoBooster>& booster, int amount)
        : SpritePictoButton(booster->name(), {}), _booster(booster), _amount(amount) {}

    void wire(Wiring& wiring) override;

    const Ref<BoBooster>& boBooster() const { return _booster; }
    int sortId() const { return _booster->id(); }
    int amount() const { return _amount; }
    void setAmount(int amount);
    const Ref<Sprite>& amountBg() const { return _amountBg; }
    /// The booster's picture without its button.
    Ref<Texture> getImgTexture() const;

    /// For good.
    void disable();
    bool disabled() const { return _disabled; }

    /// Activates whatever the cooldown and the tutorial say.
    void doClick();
    /// The second activation of a selector, which applies the validated selection.
    void forceActivate() { activate(true); }
    bool isForceActivate() const { return _forced; }
    /// Floats a short text up from the button.
    void displayText(std::string_view text);

    /// The prompter has just shown this booster, or has launched it.
    bool prompterDuringContext = false;
    bool prompterFromContext = false;
    bool isFullDps = true;

private:
    void construct() override;
    void setCurrentDisplayedState(const Ref<Object>& picture) override;
    void onTap();
    void activate(bool forced);
    bool actsAtOnce() const;
    void animate();
    void announceClick();

    Injected<EventDispatcher> _dispatcher;
    Ref<BoBooster> _booster;
    int _amount;
    Ref<Sprite> _amountBg;
    Ref<Image> _plus;
    std::optional<std::int64_t> _lastUse;
    bool _disabled = false;
    bool _forced = false;
    bool _activating = false;
};

}

/// Boosters: the booster's view that was used.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BoosterView>> BOOSTER_CLICKED_EVENT{"booster_clicked_event"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ANIMATE_EVENT{"booster_animate_event"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SOLVE{"booster_action_solve"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SELECTOR{"booster_action_selector"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SELECTOR_OK{"booster_action_selector_ok"};

}
