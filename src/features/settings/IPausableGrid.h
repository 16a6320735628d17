#pragma once

#include "platform/display/DisplayObject.h"

#include <string>

namespace quarrow::inline features {

/// What the pause screen says about the grid in play. The texts are translated.
struct PauseMission {
    std::string mainTitle;
    std::string mainSubtitle;
    std::string missionTitle;
    std::string missionDescription;
    /// May be empty.
    Ref<DisplayObject> picture;
};

/// A display object that makes the settings panel a pause screen when it is the context of a MenuSettingsGroup: the
/// grid's heads-up display.
class IPausableGrid {
public:
    virtual ~IPausableGrid() = default;

    virtual bool running() const = 0;
    /// Asked once the object is on the stage.
    virtual PauseMission pauseMission() const = 0;
    /// The player has confirmed "Retry" or "Quit".
    virtual void retryGrid() = 0;
    virtual void quitGrid() = 0;
};

}
