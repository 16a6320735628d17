#pragma once

#include "platform/core/Callback.h"
#include "platform/events/Event.h"

namespace quarrow::inline platform {

using Listener = Callback<Event&>;

/// How to listen, as in `on(CLICK, this, &Popup::close, {.priority = 10})`.
struct ListenOptions {
    /// Higher runs first.
    int priority = 0;
    /// Listen to a bubbling event on its way down to the target, instead of at the target and on its way up.
    bool capture = false;
    /// Stop listening just before the first call.
    bool once = false;
    /// Keep the owner alive while it listens, for an object that lives by nothing else.
    bool retain = false;
};

/// Adapts a method or lambda that takes (payload, event), (payload), (event) or nothing.
template <class Payload, class T, class Function>
Listener makeListener(Owner<T> owner, Function function) {
    const MethodId method(function);
    auto adapter = [self = owner.pointer, function = std::move(function)]([[maybe_unused]] Event& event) {
        if constexpr (detail::TakesArguments<Function, T>) {
            detail::callOn(function, self);
        } else if constexpr (detail::TakesArguments<Function, T, const Payload&>) {
            detail::callOn(function, self, event.data<Payload>());
        } else if constexpr (detail::TakesArguments<Function, T, Event&>) {
            detail::callOn(function, self, event);
        } else {
            static_assert(detail::TakesArguments<Function, T, const Payload&, Event&>,
                          "A listener takes (const Payload&, Event&), (const Payload&), (Event&) or nothing");
            detail::callOn(function, self, event.data<Payload>(), event);
        }
    };
    return Listener(owner, std::move(adapter), method);
}

}
