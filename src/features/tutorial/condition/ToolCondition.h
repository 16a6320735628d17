#pragma once

#include "domain/player/PlayerInfo.h"
#include "features/tutorial/condition/TutorialCondition.h"

#include <optional>

namespace quarrow::inline features {

/// The fill or the cross tool of the grid screen: complete once the player holds it.
class ToolCondition : public TutorialCondition {
public:
    explicit ToolCondition(ToolMode mode, bool showArrow = true, bool autoSwitch = false)
        : _mode(mode), _showArrow(showArrow), _autoSwitch(autoSwitch) {}

    void start(TutorialController& engine) override;
    bool isComplete() const override;
    Primitives maskBounds() const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;

    ToolMode mode() const { return _mode; }

private:
    std::optional<Rect> toolRectangle() const;

    ToolMode _mode;
    bool _showArrow;
    bool _autoSwitch;
};

}
