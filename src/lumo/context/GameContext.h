#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Runtime.h"
#include "platform/events/Event.h"

#include <optional>

namespace quarrow::inline lumo {

class ExtendedLoader;

/// What the GPU root shares with the layers below it. The root fills it in.
struct GameContext {
    /// Sent on the root once a resize has been applied.
    static constexpr EventType<> REDIM{"redim"};
    /// Sent on the root, at once, when a resize has given the phone's stage a new height: what was laid out for the
    /// old height lays itself out again, as a launch at the new one would.
    static constexpr EventType<> RELAYOUT{"relayout"};

    static GameContext& instance() { return Runtime::get<GameContext>(); }

    /// The GPU root itself, which is also the injection context's dispatcher. Empty until it exists.
    Weak<EventDispatcher> root;
    /// The width of the left bar, in device pixels.
    double offset = 0;
    /// The classic layer's clip, from the first resize on.
    std::optional<Rect> clipbox;
    /// Set while the per-language asset library is loading.
    Ref<ExtendedLoader> localeLoader;
};

}
