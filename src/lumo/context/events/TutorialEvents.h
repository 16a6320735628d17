/*
 * Declares the tutorial's events, which carry no data: a listener learns only that one occurred.
 */
#pragma once

#include "platform/events/Event.h"

/// The tutorial.
namespace quarrow::GameEvent {

inline constexpr EventType<> TUTO_SETUP{"tutoSetup"};
inline constexpr EventType<> TUTO_START{"tutoStart"};
inline constexpr EventType<> TUTO_CLOSE{"tutoClose"};
inline constexpr EventType<> CHEAT_NO_TUTO_EVENT{"no_tuto_event"};

}
