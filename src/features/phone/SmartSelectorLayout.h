#pragma once

#include "features/phone/ShapeTransition.h"
#include "platform/display/Sprite.h"

#include <array>

/// The numbers of the phone's episode selector, shared by the files of SmartSelectorScreen.
namespace quarrow::inline features::selector {

inline constexpr double STAGE_WIDTH = 640;
inline constexpr double DESIGN_HEIGHT = 960;
inline constexpr int PHONE_SEASON_ID = 1;
inline constexpr int GROUP_SIZE = 12;
inline constexpr int SPOTS_A_PAGE = 15;
inline constexpr int SPOTS_A_ROW = 4;
/// The levels of the first page that are steps of the phone's map.
inline constexpr int MAP_SPOTS = 16;
inline constexpr double FADE = 0.4;
inline constexpr double SLIDE_SECONDS = 0.4;
inline constexpr double SLIDE_IN_SECONDS = 0.2;
inline constexpr double SLIDE_DISTANCE = 800;
inline constexpr double SWIPE_STEP = 33;
inline constexpr double WIPE_LEAD = 50;
inline constexpr int DEFER_SELECTION_MS = 15;
inline constexpr double NEXT_LEVEL_DELAY = 0.5;
inline constexpr double PULSE_SECONDS = 2;
inline constexpr double OVERLAY_SECONDS = 1;
inline constexpr double BAND_FADE = 0.3;
inline constexpr Rgb WIPE_STAGE_COLOR = 0xFFFFFF;

// Positions in the 640 by 960 design, before the design is centred in the stage.
inline constexpr Point FRAME_AT{52, 90};
inline constexpr Rect TITLE_BOX{20, -5, 600, 60};
/// Accented capitals reach 5 units above the title's box: on a stage no higher than the design, the box comes down
/// from the stage's top edge to keep them on the stage.
inline constexpr double TITLE_LEAST_TOP = 10;
inline constexpr double FRAME_MIDDLE_WIDTH = 535;
inline constexpr Point FIRST_BUTTON{57, 95};
inline constexpr Size BUTTON_STEP{132, 147};
inline constexpr Point PADLOCK{320, 350};
inline constexpr Rect DOT_AREA{161, 787, 310, 40};
inline constexpr double NAV_OFFSET = 150;
inline constexpr double GRADIENT_HEIGHT = 150;
// Measured from the bottom of the stage.
inline constexpr double BARS_ABOVE_BOTTOM = 110;
inline constexpr std::array BAR_X{90.0, 270.0, 450.0};
inline constexpr double BAND_ABOVE_BOTTOM = 109;
inline constexpr double BAND_HEIGHT = 111;
inline constexpr double BAND_ALPHA = 0.45;

double stageHeight();
void setSettingsShown(bool shown);
/// Pieces side by side from x, each starting at the right edge of the one before, rounded down; returns their bottom.
double placeRow(Sprite& parent, const std::array<const char*, 3>& names, double x, double y);

}
