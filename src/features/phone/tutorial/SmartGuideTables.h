#pragma once

#include "features/tutorial/lessons/TutorialGuide.h"

namespace quarrow::inline features {

/// The guides of the phone's tutorial map, steps 1131 to 1139: drawn from each grid's solution, a line or two at a
/// time, each waiting for the cells that the one before it settles.
void addSmartGuides(TutorialGuide::Tables& tables);

}
