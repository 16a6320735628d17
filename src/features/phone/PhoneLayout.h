#pragma once

namespace quarrow::inline features {

/// Switches the portrait phone layout on for the whole run. It has to happen before the main object builds the A/B
/// tables, which read the switch.
class PhoneLayout {
public:
    /// The stage is 640 wide and as high as the window allows, from 960 to 1136.
    static void switchOn(int windowWidth, int windowHeight);
    /// The stage height that a window of that shape calls for.
    static int stageHeightFor(int windowWidth, int windowHeight);
    /// Gives the stage the height that a window of that shape calls for; true when it changed.
    static bool fitStage(int windowWidth, int windowHeight);
};

}
