#pragma once

#include "platform/display/DisplayObject.h"

/// Fades objects together, skipping empty entries. Both return the list.
namespace quarrow::inline ui::FadeElementsHelper {

using Elements = std::vector<Ref<DisplayObject>>;

Elements In(Elements elements, double duration = 0.3, bool killPreviousTweens = true);
Elements Out(Elements elements, double duration = 0.3, bool killPreviousTweens = true);

}
