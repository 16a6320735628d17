#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline domain {
class TutorialGate;
}

namespace quarrow::inline ui {
class CheckboxHelper;
}

namespace quarrow::inline features {

/// "Show tips": the check box with which a player would turn grid tips off. The grid screen offers it only where the
/// engine says so (`gridHasShowTips`), which this layout never does.
class TutorialSwitch final : public Sprite {
public:
    static constexpr double H_MARGIN = 15;
    static constexpr double V_MARGIN = 4;

    explicit TutorialSwitch(bool checked) : _checked(checked) {}

    /// Through which the owner sets the state and listens for its changes.
    const Ref<CheckboxHelper>& checkboxHelper() const { return _checkboxHelper; }
    /// Becomes the tutorial's switch: each change turns its tips on or off.
    void followTutorial(TutorialGate& tutorial);

    void dispose() override;

private:
    void construct() override;

    bool _checked;
    Ref<CheckboxHelper> _checkboxHelper;
};

}
