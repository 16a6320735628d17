#pragma once

#include "platform/inject/Bindable.h"

namespace quarrow::inline domain {

/// The two tools: fill and cross.
enum class ToolMode { Selection, Flag };

/// The tool that the player holds. It is not saved.
class PlayerInfo : public Object {
public:
    static constexpr ToolMode MODE_SELECTION = ToolMode::Selection;
    static constexpr ToolMode MODE_FLAG = ToolMode::Flag;

    ToolMode currentMode() const { return _mode.get(); }
    const Bindable<ToolMode>& currentModeBinding() const { return _mode; }
    void setCurrentMode(ToolMode mode) { _mode.set(mode); }
    void switchMode() { setCurrentMode(currentMode() == MODE_FLAG ? MODE_SELECTION : MODE_FLAG); }

private:
    Bindable<ToolMode> _mode{MODE_SELECTION};
};

}
