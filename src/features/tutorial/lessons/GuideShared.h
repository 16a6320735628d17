#pragma once

#include "platform/core/Ref.h"

namespace quarrow::inline domain {
class ReferenceGrid;
}

namespace quarrow::inline platform {
class DisplayObject;
}

// What the layers of a guide share, in TutorialGuide.cpp and ContextualMistakes.cpp.

namespace quarrow::inline features {

class TutorialController;

namespace guide {

TutorialController& engine();
/// The solution of the grid in play, if it has one.
const ReferenceGrid* solution();
/// Fades the object in from transparent.
void appear(const Ref<DisplayObject>& object, double delay, double seconds);

}

}
