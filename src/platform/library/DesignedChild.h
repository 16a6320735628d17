#pragma once

#include "platform/library/LibraryDescription.h"

namespace quarrow::inline platform {

class AssetLibrary;
class DisplayObject;

/// Builds one child of a symbol with its name, placement and looks, but not its mask or keyframes.
Ref<DisplayObject> makeDesignedChild(const ChildDescription& design, AssetLibrary& library);

/// Sets the properties that the child has keyframes for.
void applyKeyframes(DisplayObject& object, const ChildDescription& design, int frame);

}
