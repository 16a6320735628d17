#pragma once

#include "platform/events/Event.h"

/// The events of the display tree.
namespace quarrow::inline platform::DisplayEvent {

/// Bubbles from a child that has just been added, also when it was only added again to the same parent.
inline constexpr EventType<> ADDED{"added"};
/// Bubbles from a child that is about to be removed.
inline constexpr EventType<> REMOVED{"removed"};
/// Sent to an object that has come under either stage, and then to its descendants.
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
/// Sent to an object that is about to leave its stage, and then to its descendants.
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

/// The frame event of the classic layer, with the seconds since the frame before. Any object gets it, displayed or not.
inline constexpr EventType<double> ENTER_FRAME{"enterFrame"};
/// The frame event of the GPU scene: an object gets it only while it is under the GPU stage and that is running.
inline constexpr EventType<double> GPU_FRAME{"gpuFrame"};

/// Sent on both stages when the window has changed size.
inline constexpr EventType<> RESIZE{"resize"};
/// Sent on the GPU stage when the graphics context first exists, and again after each loss.
inline constexpr EventType<> CONTEXT_CREATED{"contextCreated"};

}
