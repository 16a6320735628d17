#pragma once

#include "drive/Look.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline drive {

/// "name "text" is covered by the lesson "message"", for each text of the look that a lesson's dialog hides.
std::vector<std::string> coveredTexts(const Look& look);

/// "the hand at (x, y) points at no button", for each tutorial hand of the look whose point lies on no button and
/// off the grid in play.
std::vector<std::string> strayHands(const Look& look);

/// "name "text" is faint on its background", for each text meant to be read whose letters, somewhere along it, differ
/// too little in brightness from what lies behind them. It draws the frame three times: as it is, with the texts
/// tinted, and without them.
std::vector<std::string> faintTexts(const Look& look);

/// "is all of one colour" or "is black", for a frame that shows nothing to judge: one that a wipe covers, that a
/// screen fades in over, or where nothing was drawn. None for a frame that shows something.
std::optional<std::string> blankness();

}
