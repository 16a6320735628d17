#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline lumo {

/// How the start-up guard reaches the screens, of which it knows nothing else.
struct LowLevelContext {
    static LowLevelContext& instance() { return Runtime::get<LowLevelContext>(); }

    /// Rebuilds the current screens. The screen controller installs it.
    Callback<> refreshScreen;
};

}
