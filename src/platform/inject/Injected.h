#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline platform {

/// A field that Wiring::inject fills. The context owns the beans, so they may point at each other freely.
template <class T>
using Injected = Weak<T>;

}
