#pragma once

#include "platform/display/DisplayObject.h"

#include <array>

/// Keeps the side panel, the popups and their blurred backdrop out of a capture of the screen: saveAll, setAll(false),
/// capture, restoreAll. Layers that do not exist are passed over.
namespace quarrow::inline ui::TamselViewsStateHelper {

inline constexpr std::size_t LAYER_COUNT = 3;
using Visibilities = std::array<bool, LAYER_COUNT>;

/// The root of the settings side panel, which sets it.
Ref<DisplayObject>& sidePanelRoot();
Ref<DisplayObject> mbScreenShot();
Ref<DisplayObject> mbRoot();
std::array<Ref<DisplayObject>, LAYER_COUNT> allContainers();

Visibilities saveAll();
void setAll(bool visible);
void restoreAll(const Visibilities& saved);

}
