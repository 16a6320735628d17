#pragma once

#include "features/tutorial/condition/TutorialCondition.h"
#include "platform/events/EventMap.h"

#include <optional>

namespace quarrow::inline features {

/// The booster of the grid's booster lesson: it gives the player one, and ends its step once one has been used.
class BoosterCondition : public TutorialCondition {
public:
    explicit BoosterCondition(int boosterId, bool clickable = true) : _boosterId(boosterId), _clickable(clickable) {}

    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override;
    Primitives maskBounds() const override;
    Primitives visibleBounds() const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;

private:
    int count() const;
    /// The phone spends a booster that aims only once its aim is validated, which the lesson leaves to the player.
    bool aiming() const;

    int _boosterId;
    bool _clickable;
    int _countAtStart = 0;
    std::optional<Rect> _bounds;
    std::optional<Rect> _grown;
    EventMap _listeners;
};

}
