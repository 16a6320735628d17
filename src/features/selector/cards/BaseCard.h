#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/AnimationClock.h"

namespace quarrow::inline lumo {
class MessageBox;
}

namespace quarrow::inline domain {
class BoMap;
}

namespace quarrow::inline features {

/// A card of the episode selector's deck: a background, a state, and what a tap on it leads to.
class BaseCard : public Sprite {
public:
    enum State { LOCKED, UNLOCKED };
    enum Operation { OP_NONE, OP_OPEN_MAP, OP_OPEN_SEASON, OP_OPEN_BONUS };

    virtual Operation cardOpType() const { return OP_NONE; }
    virtual int seasonId() const = 0;
    int sagaId() const { return _sagaId; }
    /// "normal" or "hardcore".
    const std::string& sagaType() const { return _sagaType; }
    /// The map that the card shows, if it shows one.
    const Ref<BoMap>& tag() const { return _tag; }
    const Ref<BoMap>& prevMap() const { return _prevMap; }
    virtual State state() const { return _state; }
    virtual void setState(State state);
    virtual std::string lockedNotifWording() const { return {}; }

    /// What a press scales.
    virtual Ref<DisplayObject> content() { return this; }
    /// Added to the card's place in the strip.
    virtual Point customOffset() const { return {}; }
    /// The size is the background's. Setting it stretches the pictures, and does not scale the card.
    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    void setWidth(double width) override { resize({width, _size.height}); }
    void setHeight(double height) override { resize({_size.width, height}); }

    /// The card's answer to a launch in its present state.
    virtual void playValidateAnimation(const Callback<>& done) = 0;
    void playSoftDisapear();
    virtual bool allowFadeAllCardOnValidate() const { return true; }
    virtual void unlock(const Callback<>& done) { done(); }
    /// Opens what was bought.
    virtual void decoratorUnlock(const Callback<>& done) { done(); }
    /// Lays the badges of the player's friends out in the tab's box. No card is given any friends.
    virtual void displayUserBadges(const Rect& /*tab*/) {}
    virtual double friendTabYDelta() const { return 0; }
    virtual void hideBadges(const Callback<>& done) { done(); }

protected:
    BaseCard(int sagaId, const Ref<AnimationClock>& juggler, State state, const Ref<BoMap>& prevMap = nullptr);

    /// Makes the background, or gives it another texture.
    void createBgFromTexture(const std::string& name);
    virtual Ref<Sprite> bgParent() { return this; }
    /// Such as "cards/bg_normal_locked".
    std::string stateTexture(std::string_view prefix) const;
    virtual void onStateUpdated() {}
    virtual void resize(Size size);

    /// These two call back when the popup has hidden.
    static void showPopup(const Ref<MessageBox>& popup, const Callback<>& done);
    static void showNotice(const std::string& text, double durationMs, const Callback<>& done);

    State _state;
    Ref<BoMap> _tag;
    Ref<Image> _bg;
    Ref<AnimationClock> _juggler;

private:
    int _sagaId;
    std::string _sagaType;
    Ref<BoMap> _prevMap;
    Size _size;
};

}
