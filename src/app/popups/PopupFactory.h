#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline app {

/// Gives the popup manager its factory, which answers the context's dispatcher, with the popups of all features.
void installPopupFactory(const Ref<EventDispatcher>& dispatcher);

}
