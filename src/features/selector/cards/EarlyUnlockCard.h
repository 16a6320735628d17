#pragma once

#include "features/selector/cards/Card.h"

namespace quarrow::inline features {

/// What holds a decorated card shut.
class BasePadlock : public Sprite {
public:
    explicit BasePadlock(const Ref<Sprite>& classicContainer) : _classicContainer(classicContainer) {}

    virtual void playUnlock(const Callback<>& done) { done(); }

protected:
    Ref<Sprite> _classicContainer;
};

/// A calendar in rays.
class EarlyUnlockPadlock final : public BasePadlock {
public:
    using BasePadlock::BasePadlock;

    void playUnlock(const Callback<>& done) override;

private:
    void construct() override;
};

/// A map card that reads as locked until a purchase has opened its padlock.
class BaseDecoratedCard : public Card {
public:
    State state() const override { return _extraUnlocked ? _state : LOCKED; }
    void playValidateAnimation(const Callback<>& done) override;
    void decoratorUnlock(const Callback<>& done) override;

protected:
    BaseDecoratedCard(int sagaId, const Ref<AnimationClock>& juggler, const Setup& setup,
                      const Ref<BasePadlock>& padlock)
        : Card(sagaId, juggler, setup), _padlock(padlock) {}

    void construct() override;
    /// What follows the shake of a card that is still shut.
    virtual void handleLockedAnimationCompleteSpecificDisplay(const Callback<>& done) { done(); }
    /// Shown before the padlock opens; may be empty.
    virtual Ref<MessageBox> instanciateUnlockConditionMb() const = 0;

private:
    void openPadlock(const Callback<>& done);

    Ref<BasePadlock> _padlock;
    bool _extraUnlocked = false;
};

/// The card of a map whose start date lies ahead.
class EarlyUnlockCard final : public BaseDecoratedCard {
public:
    EarlyUnlockCard(int sagaId, const Ref<AnimationClock>& juggler, const Setup& setup,
                    const Ref<Sprite>& classicContainer)
        : BaseDecoratedCard(sagaId, juggler, setup, make<EarlyUnlockPadlock>(classicContainer)) {}

private:
    void handleLockedAnimationCompleteSpecificDisplay(const Callback<>& done) override;
    Ref<MessageBox> instanciateUnlockConditionMb() const override;
};

}
