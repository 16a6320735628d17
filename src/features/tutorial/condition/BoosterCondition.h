#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

#include <optional>

namespace quarrow::inline features {

/// The booster of the grid's booster lesson: it gives the player one, and ends its step once one has been used.
class BoosterCondition : public TutorialCondition {
public:
    explicit BoosterCondition(int boosterId, bool clickable = true) : _boosterId(boosterId), _clickable(clickable) {}

    void start(TutorialController& engine) override;
    bool isComplete() const override;
    Primitives maskBounds() const override;
    Primitives visibleBounds() const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;

private:
    int count() const;

    int _boosterId;
    bool _clickable;
    int _countAtStart = 0;
    std::optional<Rect> _bounds;
    std::optional<Rect> _grown;
};

}
